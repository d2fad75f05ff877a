// The battle conductor: set-up of both sides, the outcome decided once, the payout, the level advance,
// the analytics events and the result shown 2.5 s of scaled time after the end.

#include <algorithm>

#include "battle/board/BoardGeometry.h"
#include "data/db/SaveWrites.h"
#include "engine/core/Log.h"
#include "tests/battle/manager/BattleTestScene.h"

namespace {

class BattleManagerTest : public BattleTestScene {
protected:
    // The usual fight: hero 34 (level 1) on slot 1 against hero 25 (level 1) on slot 0 and hero 23
    // (level 3) on slot 4.
    BattleManager* LoadOneAgainstTwo() {
        Own(34, 1, 1);
        Enemy(25, 1, 0);
        Enemy(23, 3, 4);
        return Load();
    }
};

// The enemy unit of a formation slot.
HeroBase* EnemyOn(BattleManager& manager, int slot) {
    HeroPlaceholder* placeholder = manager.Slot(BattleHeroCamp::Enemy, slot);
    return placeholder != nullptr ? placeholder->heroBase() : nullptr;
}

}  // namespace

TEST_F(BattleManagerTest, TheLastEnemyDyingWinsOncePaysOnceAdvancesAndShowsTheResultAfterScaledDelay) {
    BattleManager* manager = LoadOneAgainstTwo();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(Live(manager->heroes).size(), 1u);
    ASSERT_EQ(Live(manager->enemies).size(), 2u);
    AccountRecord& account = AccountRecord::Instance();
    const int coinsBefore = account.Coins;

    manager->DoBattleStart();
    EXPECT_EQ(manager->Status(), GameStatus::Playing);
    EXPECT_TRUE(manager->startBattle);
    EXPECT_EQ(analytics.events, std::vector<std::string>{"level_enter 1-1"});
    Run(0.5f);

    HeroBase* first = EnemyOn(*manager, 0);
    HeroBase* last = EnemyOn(*manager, 4);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    first->SetDieState();
    EXPECT_EQ(manager->Status(), GameStatus::Playing);
    EXPECT_EQ(account.Coins, coinsBefore);
    last->SetDieState();

    EXPECT_EQ(manager->Status(), GameStatus::Over);
    EXPECT_TRUE(manager->isGameEnd);
    EXPECT_FALSE(manager->startBattle);
    // Both formation units were killed: 30 coins for level 1, 34 for level 3.
    EXPECT_EQ(account.Coins, coinsBefore + 30 + 34);
    EXPECT_EQ(account.CurrentLevel, 2);
    EXPECT_EQ(analytics.events.back(), "level_finish 1-2");  // taken after the level advance
    for (HeroBase* unit : Live(manager->heroes)) {
        EXPECT_EQ(static_cast<TestUnit*>(unit)->wins, 1);
        EXPECT_EQ(static_cast<TestUnit*>(unit)->losses, 0);
    }

    // A later end changes nothing.
    manager->GameOver(false);
    for (HeroBase* unit : Live(manager->heroes)) EXPECT_EQ(static_cast<TestUnit*>(unit)->losses, 0);
    EXPECT_EQ(account.Coins, coinsBefore + 64);
    EXPECT_EQ(analytics.events.size(), 2u);

    // The result waits 2.5 s of scaled time: not at all while the game is paused.
    Run(2.0f);
    EXPECT_TRUE(view.shown.empty());
    engine::Time::SetTimeScale(0.f);
    Run(5.f);
    EXPECT_TRUE(view.shown.empty());
    engine::Time::SetTimeScale(1.f);
    Run(0.6f);
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_TRUE(view.shown[0].win);
    EXPECT_EQ(CoinsOf(view.shown[0].rewards), 64);
    Run(5.f);
    EXPECT_EQ(view.shown.size(), 1u);
}

TEST_F(BattleManagerTest, TimeOutIsALossThatPaysOnlyTheKilledAndALateDeathChangesNothing) {
    battleSeconds = 3.f;
    BattleManager* manager = LoadOneAgainstTwo();
    ASSERT_NE(manager, nullptr);
    AccountRecord& account = AccountRecord::Instance();
    const int coinsBefore = account.Coins;
    TimeManager::Instance().ChangeTimeSpeed(true);
    manager->DoBattleStart();
    Run(1.f);
    EnemyOn(*manager, 0)->SetDieState();
    HeroBase* survivor = EnemyOn(*manager, 4);
    ASSERT_NE(survivor, nullptr);
    engine::Ref<HeroBase> survivorRef(survivor);

    Run(3.f);  // 1.5x speed: the clock ran out after 2 s of real frames
    EXPECT_EQ(manager->Status(), GameStatus::Over);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);  // the end resets the speed, the switch stays
    EXPECT_TRUE(TimeManager::Instance().isSpeedUp);
    EXPECT_EQ(account.Coins, coinsBefore + 30);
    EXPECT_EQ(account.CurrentLevel, 1);
    EXPECT_EQ(analytics.events.back(), "level_fail 1-1");
    const std::vector<HeroBase*> own = Live(manager->heroes);
    ASSERT_EQ(own.size(), 1u);
    auto* ownUnit = static_cast<TestUnit*>(own[0]);
    EXPECT_EQ(ownUnit->losses, 1);
    EXPECT_EQ(static_cast<TestUnit*>(survivor)->wins, 1);

    // The last enemy dies late (a lasting effect): no second outcome, no winners on the own side.
    ASSERT_TRUE(survivorRef);
    survivor->SetDieState();
    EXPECT_TRUE(manager->enemies.empty());
    EXPECT_EQ(ownUnit->wins, 0);
    EXPECT_EQ(ownUnit->losses, 1);
    EXPECT_EQ(account.Coins, coinsBefore + 30);
    EXPECT_EQ(account.CurrentLevel, 1);
    EXPECT_EQ(analytics.events.size(), 2u);
    Run(3.f);
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_FALSE(view.shown[0].win);
    EXPECT_EQ(CoinsOf(view.shown[0].rewards), 30);
    TimeManager::Instance().ChangeTimeSpeed(false);
}

TEST_F(BattleManagerTest, AFormationWithoutEnemiesEndsByTimeOutWithNoCoins) {
    battleSeconds = 1.f;
    Own(34, 1, 0);
    BattleManager* manager = Load();
    ASSERT_NE(manager, nullptr);
    const int coinsBefore = AccountRecord::Instance().Coins;
    manager->DoBattleStart();
    Run(1.5f);
    EXPECT_EQ(manager->Status(), GameStatus::Over);
    EXPECT_EQ(AccountRecord::Instance().Coins, coinsBefore);
    Run(3.f);
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_FALSE(view.shown[0].win);
    EXPECT_EQ(CoinsOf(view.shown[0].rewards), 0);
}

TEST_F(BattleManagerTest, SoldierHeroesFillTheirSlotGridByLevel) {
    struct Row {
        int lv;
        std::vector<int> cells;
    };
    const std::vector<Row> rows = {{1, {1, 4, 7}}, {2, {1, 3, 4, 5, 7}}, {3, {0, 2, 3, 4, 5, 6, 8}},
                                   {4, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, {9, {0, 1, 2, 3, 4, 5, 6, 7, 8}}};
    for (std::size_t i = 0; i < rows.size(); ++i) Own(12, rows[i].lv, static_cast<int>(i));
    Own(34, 5, 5);  // an ordinary hero: one unit in the centre cell
    BattleManager* manager = Load();
    ASSERT_NE(manager, nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(rows[i].lv));
        HeroPlaceholder* slot = manager->Slot(BattleHeroCamp::Self, static_cast<int>(i));
        ASSERT_NE(slot, nullptr);
        const glm::vec3 centre = slot->heroContainer->Position();
        ASSERT_EQ(slot->heroBaseList.size(), rows[i].cells.size());
        for (std::size_t u = 0; u < rows[i].cells.size(); ++u) {
            HeroBase* unit = slot->heroBaseList[u].Get();
            ASSERT_NE(unit, nullptr);
            const glm::vec3 expected = BoardGeometry::CellPosition(centre, rows[i].cells[u]);
            EXPECT_NEAR(unit->GetTransform().Position().x, expected.x, 1e-4f);
            EXPECT_NEAR(unit->GetTransform().Position().z, expected.z, 1e-4f);
            EXPECT_EQ(unit->GetTransform().Parent(), slot->heroContainer.Get());
        }
    }
    HeroPlaceholder* hero = manager->Slot(BattleHeroCamp::Self, 5);
    ASSERT_EQ(hero->heroBaseList.size(), 1u);
    const glm::vec3 offset = hero->heroBase()->GetTransform().Position() - hero->heroContainer->Position();
    EXPECT_NEAR(offset.x, 0.4f, 1e-4f);
    EXPECT_NEAR(offset.z, 0.4f, 1e-4f);
    // Every unit is one member of the conductor's list, in creation order (slot order here).
    EXPECT_EQ(Live(manager->heroes).size(), 3u + 5u + 7u + 9u + 9u + 1u);
}

TEST_F(BattleManagerTest, UnplaceableEntriesAreSkippedWithALogLine) {
    engine::LogCapture log;
    Own(34, 1, 2);
    std::shared_ptr<HeroData> gone = Own(23, 1, 3);
    AccountRecord::Instance().GetHeroStore().fightHeroInfos.push_back(std::make_shared<FightHeroInfo>(9999, 4));
    AccountRecord::Instance().GetHeroStore().fightHeroInfos.push_back(std::make_shared<FightHeroInfo>(gone->Id, 12));
    Enemy(25, 1, 9);     // off the board
    Enemy(25, 1, -1);    // off the board
    Enemy(4242, 1, 1);   // no hero row
    Enemy(25, 2, 2);
    BattleManager* manager = Load();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Live(manager->heroes).size(), 2u);
    const std::vector<HeroBase*> enemies = Live(manager->enemies);
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->heroData->Lv, 2);
    EXPECT_TRUE(log.Contains("formation slot 9 is off the board", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("formation slot -1 is off the board", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("names hero 4242, which has no hero row", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("names record 9999, which is not owned", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("on position 12 is off the board", engine::LogLevel::Warning));
}

TEST_F(BattleManagerTest, ABoardWithoutMeasurableCellsCreatesNoUnit) {
    ownSlots = 1;  // no own slot 1: the grid cannot be measured
    Own(34, 1, 0);
    Enemy(25, 1, 0);
    engine::LogCapture log;
    BattleManager* manager = Load();
    ASSERT_NE(manager, nullptr);
    EXPECT_FLOAT_EQ(manager->gridSize, 0.f);
    EXPECT_TRUE(manager->heroes.empty());
    EXPECT_TRUE(manager->enemies.empty());
    EXPECT_TRUE(log.Contains("no measurable cell", engine::LogLevel::Error));
}

TEST_F(BattleManagerTest, StartingApproachesEveryUnitAndASkillNeedsALiveRecord) {
    std::shared_ptr<HeroData> record = Own(34, 1, 0);
    Enemy(25, 1, 0);
    BattleManager* manager = Load();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->UseHeroSkill(record->Id + 1000, true, nullptr));
    manager->DoBattleStart();
    for (HeroBase* unit : Live(manager->heroes)) EXPECT_EQ(unit->State(), ERoleState::Approach);
    for (HeroBase* unit : Live(manager->enemies)) EXPECT_EQ(unit->State(), ERoleState::Approach);
    EXPECT_EQ(manager->gridSize, 0.9f * SPACING);
    EXPECT_FALSE(manager->UseHeroSkill(record->Id + 1000, true, nullptr));
}

TEST_F(BattleManagerTest, ARefusedGrantShowsNoRewards) {
    Own(34, 1, 1);
    Enemy(25, 1, 0);
    BattleManager* manager = Load();
    ASSERT_NE(manager, nullptr);
    const int coinsBefore = AccountRecord::Instance().Coins;
    const int levelBefore = AccountRecord::Instance().CurrentLevel;
    manager->DoBattleStart();
    engine::LogCapture log;
    DatabaseHelper::UseConnection(nullptr);  // the database goes away: every write is refused
    EnemyOn(*manager, 0)->SetDieState();
    DatabaseHelper::UseConnection(&db);
    EXPECT_TRUE(log.Contains("battle's outcome could not be saved", engine::LogLevel::Error));
    EXPECT_EQ(AccountRecord::Instance().Coins, coinsBefore);
    EXPECT_EQ(AccountRecord::Instance().CurrentLevel, levelBefore);  // the win is not advanced either
    Run(3.f);
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_TRUE(view.shown[0].win);
    EXPECT_TRUE(view.shown[0].rewards.empty());
    SaveFailures::Clear();
}

// The payout and the level advance are one commit. With the level advance refused by the database
// (a trigger on the account row), a won battle leaves coins and level as they were, in memory and in
// the file; a lost battle, which advances nothing, still pays.
TEST_F(BattleManagerTest, ARefusedLevelAdvanceTakesThePayoutBackWithIt) {
    ASSERT_TRUE(db.Execute("CREATE TRIGGER refuse_advance BEFORE UPDATE OF CurrentLevel ON AccountRecord "
                           "WHEN NEW.CurrentLevel <> OLD.CurrentLevel BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    struct Case {
        const char* name;
        bool win;
        bool paid;
    };
    const Case cases[] = {{"win", true, false}, {"loss", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFailures::Clear();
        BattleManager* manager = LoadOneAgainstTwo();
        ASSERT_NE(manager, nullptr);
        AccountRecord& account = AccountRecord::Instance();
        const int coinsBefore = account.Coins, levelBefore = account.CurrentLevel;
        const int byChapterBefore = account.CurrentLevelByChapter;
        manager->DoBattleStart();
        engine::LogCapture log;
        EnemyOn(*manager, 0)->SetDieState();  // 30 coins
        if (c.win) EnemyOn(*manager, 4)->SetDieState();
        else manager->GameOver(false);
        const int paid = c.win ? 64 : 30;
        EXPECT_EQ(account.Coins, c.paid ? coinsBefore + paid : coinsBefore);
        EXPECT_EQ(account.CurrentLevel, levelBefore);
        EXPECT_EQ(account.CurrentLevelByChapter, byChapterBefore);
        EXPECT_EQ(SaveFailures::Any(), !c.paid);
        // What the file holds agrees with the memory.
        const std::vector<AccountRecord> rows = db.List<AccountRecord>();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Coins, account.Coins);
        EXPECT_EQ(rows[0].CurrentLevel, levelBefore);
        Run(3.f);
        ASSERT_FALSE(view.shown.empty());
        EXPECT_EQ(CoinsOf(view.shown.back().rewards), c.paid ? paid : 0);
        engine::Engine::Reset();
        BattleManager::ResetInstance();
        ResetRecords();
    }
    SaveFailures::Clear();
}
