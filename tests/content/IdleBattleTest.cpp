// The idle battle behind the home page, in the booted game: how many enemies it keeps (also while
// their loads are slow), which enemies a chapter sends, the chest's look, the camera per page, a
// second enable, its units keeping to their own conductor, and that it writes nothing to the save.
// The home picture with the idle battle is drawn headless (build/.../gallery/Home_idle_battle.png).

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "battle/anim/HeroAnimBase.h"
#include "battle/manager/BattleManager.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/HeroBase.h"
#include "battle/unit/IBattleField.h"
#include "content/home/IdleHomeParts.h"
#include "data/DatabaseHelper.h"
#include "data/db/DbConnection.h"
#include "data/records/FightHeroInfo.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "data/records/OfflineRewardsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/AsyncLoad.h"
#include "engine/ui/FrameDrawing.h"
#include "meta/idle/IdleBattleController.h"
#include "tests/content/TimedRewardsScreen.h"

namespace fs = std::filesystem;

namespace {

using namespace timedrewards;

// Steps the booted home page frame by frame and reads the idle controller's state, its scene tree
// and the save behind it. A test sets up its inputs first, such as the fight list or the chapter,
// then calls Reenable() so that a new run starts from them, then plays Frames() to let loads,
// walks and timers happen. Deaths are mostly forced with a huge hit through Injured() rather than
// awaited. Counts are taken both from the controller's lists and from the scene tree, so that a
// unit known to one but not the other shows up.
class IdleBattleTest : public TimedRewardsScreen {
protected:
    static IdleBattleController* Idle() { return IdleBattleController::Instance(); }
    static engine::SceneObject* Field() { return Idle()->GetSceneObject(); }
    // Enables the idle field again, as an arrival at home does.
    static void Reenable() {
        // The field goes off first so that switching it on is a real change, which is what begins
        // a new run.
        Field()->SetActive(false);
        Field()->SetActive(true);
    }
    // Every idle unit under the container, by side.
    static int UnitsOnSide(bool enemy) {
        // Counts from the scene tree and not from the controller's lists, so a surplus unit that
        // no list holds is still found. Objects already destroyed are left out.
        int n = 0;
        for (HeroBase* unit : Idle()->container->GetSceneObject()->GetComponentsInChildren<HeroBase>()) {
            if (unit->IsEnemy() == enemy && unit->GetSceneObject()->IsAlive()) ++n;
        }
        return n;
    }
    // A fight list of `n` entries naming the first collected hero (memory only).
    static void FightList(int n) {
        HeroStore& store = AccountRecord::Instance().GetHeroStore();
        ASSERT_FALSE(store.collectedHeroes.empty());
        store.fightHeroInfos.clear();
        for (int i = 0; i < n; ++i) {
            // Every entry names the same hero record and differs in its index, so one collected
            // hero is enough for a list of any length. With n = 0 the list stays empty.
            store.fightHeroInfos.push_back(std::make_shared<FightHeroInfo>(store.collectedHeroes.front()->Id, i));
        }
    }
    // Every row of every table, as text.
    static std::map<std::string, std::vector<std::string>> SaveRows() {
        std::map<std::string, std::vector<std::string>> out;
        DbConnection* db = DatabaseHelper::Instance().Connection();
        // An empty map means that the tables could not be read, which is why the caller asserts
        // that its first snapshot is not empty.
        if (db == nullptr) return out;
        const auto tables = db->QueryRows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        if (!tables) return out;
        for (const auto& row : *tables) {
            const std::string table = sqlvalue_detail::AsText(row[0]);
            const auto rows = db->QueryRows("SELECT * FROM \"" + table + "\"");
            if (!rows) continue;
            for (const auto& r : *rows) {
                std::string line;
                // Each value is followed by a bar, so a row holding 1 and abc becomes "1|abc|".
                for (const SqlValue& v : r) line += sqlvalue_detail::AsText(v) + "|";
                out[table].push_back(line);
            }
            // A SELECT without ORDER BY promises no order, so the lines are sorted to make two
            // snapshots comparable. Indexing the map here also creates the entry of a table
            // without rows, so empty tables take part in the comparison.
            std::sort(out[table].begin(), out[table].end());
        }
        return out;
    }
};

TEST_F(IdleBattleTest, AtMostOneToThreeEnemiesAliveOrLoadingEvenWhileLoadsAreSlow) {
    struct Row {
        int fightHeroes;
        // The limit follows the fight list but stays between 1 and 3: an empty list still gets one
        // enemy, and five heroes get three.
        int enemies;
    } rows[] = {{0, 1}, {1, 1}, {3, 3}, {5, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fightHeroes);
        FightList(row.fightHeroes);
        Reenable();
        EXPECT_EQ(Idle()->maxEnemyCount, row.enemies);
        // Slow loads: no request finishes for a while, yet no more routines start than places.
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            // Dropping the pending requests after every frame keeps each load from completing, so
            // its routine goes on waiting.
            engine::AsyncLoad::Clear();
            EXPECT_LE(Idle()->curEnemyCount, row.enemies);
        }
        // The counter covers loads in progress as well as units. For three heroes it reads 3 here
        // although no enemy stands on the field yet.
        EXPECT_EQ(Idle()->curEnemyCount, row.enemies) << "every place waits on a load";
        EXPECT_EQ(UnitsOnSide(true), 0);
        // The stuck loads hold their places; a fresh enable frees them and the loads go through.
        Reenable();
        Frames(5);
        EXPECT_EQ(static_cast<int>(Idle()->EnemyList.size()), row.enemies);
        // A routine started beyond the limit would leave an extra unit in the tree even if the
        // counter looked right.
        EXPECT_EQ(UnitsOnSide(true), row.enemies) << "no extra routine was started while loads were slow";
        EXPECT_EQ(Idle()->curEnemyCount, row.enemies);
    }
}

TEST_F(IdleBattleTest, AFailedLoadGivesItsPlaceBack) {
    // Kept so that the real ids can be put back into the same run further down.
    const std::vector<int> ids = Idle()->idleEnemiesIds;
    Idle()->idleEnemiesIds = {987654, 987655};  // no such hero rows
    {
        engine::LogCapture quiet;
        Reenable();
        Frames(10);
    }
    // If a failed load kept its place, the counter would stay up and no further enemy could come.
    EXPECT_EQ(Idle()->curEnemyCount, 0);
    EXPECT_TRUE(Idle()->EnemyList.empty());
    Idle()->idleEnemiesIds = ids;
    // The pool is replaced directly, without Reenable(), because a new run would reset the counter
    // and hide a place that was never given back.
    Idle()->enemyPool = IdleBattleController::EnemyPoolFor(ids, 1);
    Frames(5);
    EXPECT_EQ(static_cast<int>(Idle()->EnemyList.size()), Idle()->maxEnemyCount) << "the places were free again";
}

TEST_F(IdleBattleTest, TheChapterChoosesTheEnemies) {
    struct Row {
        int chapter;
        // The hero ids that may appear; chapters 2 and 5 share one pool, which differs from that
        // of chapter 1.
        std::set<int> pool;
    } rows[] = {{1, {31, 32}}, {2, {10, 29}}, {5, {10, 29}}};
    // Five fight heroes give the highest limit of three enemies, so six rounds make up to eighteen
    // picks from a pool of two.
    FightList(5);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chapter);
        // Set before the field is enabled again, so that the new run picks its enemies by this
        // chapter.
        AccountRecord::Instance().CurrentChapter = row.chapter;
        std::set<int> seen;
        for (int round = 0; round < 6; ++round) {
            Reenable();
            Frames(4);
            ASSERT_FALSE(Idle()->EnemyList.empty());
            for (const auto& ref : Idle()->EnemyList) {
                ASSERT_TRUE(ref);
                seen.insert(ref->heroData->HeroId);
                EXPECT_EQ(ref->GetBattleHeroType(), BattleHeroType::IdleHero);
                EXPECT_EQ(ref->heroData->Lv, 1);
            }
        }
        // std::includes needs sorted ranges, which std::set provides. This check fails on an id
        // from outside the pool, the next one also on an id that never came.
        EXPECT_TRUE(std::includes(row.pool.begin(), row.pool.end(), seen.begin(), seen.end()));
        EXPECT_EQ(seen, row.pool) << "both enemies of the pool come in six rounds of three";
    }
}

TEST_F(IdleBattleTest, TheChestShowsHowFullTheOfflineEarningsAre) {
    struct Row {
        int countDown;
        int state;
    } rows[] = {{43200, 0}, {38881, 0}, {38880, 1}, {32401, 1}, {32400, 2}, {21601, 2}, {21600, 3}, {0, 3}, {-5, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.countDown);
        EXPECT_EQ(IdleTreasure::StateForCountDown(row.countDown), row.state);
    }
    // Through the record: the chest as the enable finds the earnings.
    OfflineRewardsManager& record = OfflineRewardsManager::Instance();
    for (const Row& row : rows) {
        if (row.countDown < 0) continue;  // the record's countdown never goes below 0
        SCOPED_TRACE(row.countDown);
        // The countdown is what remains of maxCoinsTime since the last claim, so the claim is
        // moved into the past by the part already used up. A countdown of 0 puts it a whole
        // maxCoinsTime ago.
        record.lastClaimTimestamp = Now() - (OfflineRewardsManager::maxCoinsTime - row.countDown);
        Reenable();
        EXPECT_EQ(Idle()->GetIdleTreasureState(), row.state);
        const IdleTreasure& chest = *Idle()->idleTreasure;
        for (int pile = 1; pile <= IdleTreasure::MAX_STATE; ++pile) {
            // Piles count from 1 and the array from 0: state 2 shows coins[1] and hides the
            // others, while state 0 shows none.
            EXPECT_EQ(chest.coins[static_cast<std::size_t>(pile - 1)]->ActiveSelf(), pile == row.state) << pile;
        }
    }
}

TEST_F(IdleBattleTest, TheCameraSlidesWithTheHomePageAndTheFightPausesAwayFromIt) {
    FightList(3);
    Reenable();
    Frames(60);
    ASSERT_FALSE(Idle()->selfHeroes.empty());
    ASSERT_FALSE(Idle()->EnemyList.empty());
    struct Row {
        int tab;
        float x;
        bool frozen;
    } rows[] = {{3, -1.f, true}, {2, 0.f, false}, {0, 1.f, true}, {1, 1.f, true}, {4, -1.f, true}, {2, 0.f, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tab);
        engine::SceneObject* tab = SceneMag::CurrentRoot()->GetTransform().Find("Canvas/TabBar/Tabs/Tab" + std::to_string(row.tab))->GetSceneObject();
        Tap(tab);
        // Gives the camera slide time to finish before its position is compared.
        Frames(40);
        EXPECT_NEAR(Idle()->idleCamera->Rect().x, row.x, 1e-4f);
        EXPECT_EQ(Idle()->isBattleFreeze, row.frozen);
        // Frozen: no enemy is sent in and the gold timer stands.
        const float goldTime = Idle()->currentGoldTime;
        Frames(10);
        // Exact float equality is meant here: a timer that stands keeps the very same value, while
        // a running one has changed after ten frames.
        EXPECT_EQ(Idle()->currentGoldTime == goldTime, row.frozen);
    }
}

TEST_F(IdleBattleTest, EnablingAgainStartsAfreshWithoutTheOldUnitsOrGolds) {
    FightList(3);
    Reenable();
    Frames(30);
    // A defeated enemy's golds lie on the field.
    ASSERT_FALSE(Idle()->EnemyList.empty());
    HeroBase* enemy = Idle()->EnemyList.front().Get();
    ASSERT_NE(enemy, nullptr);
    AttackInfo hit;
    hit.attacker = Idle()->selfHeroes.front();
    hit.defender = enemy;
    // The damage is far beyond any hero's health, so a single hit kills. No frame is played before
    // the next check, so the golds must appear within this call.
    enemy->Injured(hit, DamageResult{false, 1e9f});
    EXPECT_EQ(static_cast<int>(Idle()->golds.size()), IdleBattleController::GOLDS_PER_ENEMY);
    // The references are copied because the controller's own lists are renewed by the next run. A
    // copy turns false once its object is destroyed, which is what the checks below rely on.
    std::vector<engine::Ref<engine::Transform>> oldGolds = Idle()->golds;
    std::vector<engine::Ref<HeroBase>> oldUnits = Idle()->selfHeroes;
    oldUnits.insert(oldUnits.end(), Idle()->EnemyList.begin(), Idle()->EnemyList.end());

    Reenable();
    // No frame runs between the two calls, so loads begun by the first must not deliver units to
    // the second.
    Reenable();  // twice: still one run
    Frames(5);
    for (const auto& gold : oldGolds) EXPECT_FALSE(gold) << "an old gold icon survived";
    for (const auto& unit : oldUnits) EXPECT_FALSE(unit) << "an old unit survived";
    EXPECT_TRUE(Idle()->golds.empty());
    // Two runs side by side would show as more than three units on a side.
    EXPECT_EQ(UnitsOnSide(false), 3);
    EXPECT_EQ(UnitsOnSide(true), 3);
    EXPECT_EQ(static_cast<int>(Idle()->selfHeroes.size()), 3);
}

TEST_F(IdleBattleTest, GoldsAreSweptIntoTheChestEveryTenSeconds) {
    Frames(30);
    ASSERT_FALSE(Idle()->EnemyList.empty());
    HeroBase* enemy = Idle()->EnemyList.front().Get();
    // Copied before the hit, since the unit may be gone by the time the golds have landed.
    const glm::vec3 at = enemy->GetTransform().Position();
    AttackInfo hit;
    hit.defender = enemy;
    enemy->Injured(hit, DamageResult{false, 1e9f});
    ASSERT_EQ(static_cast<int>(Idle()->golds.size()), IdleBattleController::GOLDS_PER_ENEMY);
    std::vector<engine::Ref<engine::Transform>> golds = Idle()->golds;
    Frames(40);  // landed around the death point
    for (const auto& gold : golds) {
        ASSERT_TRUE(gold);
        EXPECT_NEAR(gold->Position().y, IdleBattleController::GOLD_REST_HEIGHT, 1e-3f);
        // Each axis is checked on its own, so the golds may lie anywhere in a square reaching 5
        // units to each side of the death point; the extra 0.01 allows for rounding.
        EXPECT_LE(std::abs(gold->Position().x - at.x), 5.01f);
        EXPECT_LE(std::abs(gold->Position().z - at.z), 5.01f);
    }
    // Puts the timer just short of the interval, so the sweep comes within the next two frames
    // instead of after the whole wait.
    Idle()->currentGoldTime = Idle()->collectGoldInterval - 0.01f;
    Frames(2);
    // The list empties as soon as the sweep begins, while the icons are still flying; their end is
    // checked through the copied references.
    EXPECT_TRUE(Idle()->golds.empty());
    EXPECT_LT(Idle()->currentGoldTime, 0.1f);
    Frames(70);  // one second of flight
    for (const auto& gold : golds) EXPECT_FALSE(gold) << "a gold icon is destroyed on arrival";
}

TEST_F(IdleBattleTest, TheIdleUnitsKeepToTheirOwnConductor) {
    FightList(3);
    Reenable();
    Frames(30);
    BattleManager* idleConductor = Idle()->battleManager.Get();
    ASSERT_NE(idleConductor, nullptr);
    // The idle field has a conductor of its own, yet it must not be the one that battle code finds
    // through CachedInstance().
    EXPECT_EQ(BattleManager::CachedInstance(), nullptr) << "home has no battle";

    // The battle scene's conductor takes over while the home scene still stands.
    struct Recording : IBattleField {
        HeroList heroes, enemies;
        SoldierGroups soldiers;
        std::vector<HeroBase*> deaths;
        HeroList& Heroes() override { return heroes; }
        HeroList& Enemies() override { return enemies; }
        SoldierGroups& HeroSoldiers() override { return soldiers; }
        SoldierGroups& EnemySoldiers() override { return soldiers; }
        void OnDie(HeroBase* unit, bool /*isEnemy*/) override { deaths.push_back(unit); }
        engine::Component* TimerOwner() override { return nullptr; }
    } battle;
    // From here on, a unit that asked for the current field instead of its own would reach this
    // one.
    IBattleField::SetCurrent(&battle);
    HeroBase* hero = Idle()->selfHeroes.front().Get();
    ASSERT_NE(hero, nullptr);
    battle.enemies.emplace_back(hero);  // a battle unit the idle heroes must not see
    EXPECT_EQ(hero->Field(), idleConductor);
    for (const auto& enemy : hero->GetAllEnemy()) {
        if (const HeroBase* e = enemy.Get()) {
            EXPECT_TRUE(e->IsIdleHero()) << "an idle hero took its enemies from the battle";
        }
    }

    const int coins = AccountRecord::Instance().Coins, level = AccountRecord::Instance().CurrentLevel;
    HeroBase* enemy = Idle()->EnemyList.front().Get();
    ASSERT_NE(enemy, nullptr);
    // The lists hold references that may have gone null, so the size alone would not tell how many
    // units still live.
    auto live = [](const HeroList& list) { return std::count_if(list.begin(), list.end(), [](const auto& r) { return r.Get() != nullptr; }); };
    // Taken before the hit, so that the drop by one can be put down to this death.
    const auto listed = live(idleConductor->enemies);
    AttackInfo hit;
    hit.attacker = hero;
    hit.defender = enemy;
    enemy->Injured(hit, DamageResult{false, 1e9f});
    EXPECT_TRUE(battle.deaths.empty()) << "the idle death reached the battle";
    EXPECT_EQ(live(idleConductor->enemies), listed - 1) << "the death went to the idle field's conductor";
    EXPECT_EQ(AccountRecord::Instance().Coins, coins);
    EXPECT_EQ(AccountRecord::Instance().CurrentLevel, level);
    // The battlefield is a local of this test, so a pointer left in place would dangle once the
    // test returns.
    IBattleField::SetCurrent(nullptr);

    // A conductor that does not list a unit is not moved by its death.
    engine::SceneObject* other = engine::SceneObject::Create("OtherConductor");
    BattleManager* stranger = nullptr;
    {
        engine::LogCapture quiet;  // no board beside it
        stranger = other->AddComponent<BattleManager>();
    }
    HeroBase* idleEnemy = Idle()->EnemyList.empty() ? nullptr : Idle()->EnemyList.front().Get();
    ASSERT_NE(idleEnemy, nullptr);
    // The death is reported by hand to a conductor that was never given this unit. Taking it for
    // the fall of a last enemy would end a game that has not begun.
    stranger->OnDie(idleEnemy, true);
    EXPECT_FALSE(stranger->isGameEnd);
    EXPECT_EQ(stranger->Status(), GameStatus::Ready);
    engine::SceneObject::Destroy(other);
    Frames(1);
}

TEST_F(IdleBattleTest, TenMinutesOfHomeChangeNoRowButTheLastServerTime) {
    const auto before = SaveRows();
    ASSERT_FALSE(before.empty());
    const int claim = OfflineRewardsManager::Instance().lastClaimTimestamp;
    engine::RandomGenerator battleStream = engine::Random::Battle();  // a copy: what the battle would draw next
    // Ten minutes at a coarser step (the rules follow the scaled time, not the frame count).
    engine::Engine::SetFixedStep(true, 0.1f);
    int kills = 0;
    for (int second = 0; second < 600; ++second) {
        const std::size_t enemiesBefore = Idle()->EnemyList.size();
        // Ten frames of 0.1 seconds make one second of game time, and the wall clock is moved by
        // the same second, so 600 rounds cover ten minutes on both clocks.
        Frames(10);
        wall->AdvanceSeconds(1);
        // Compares the list once per second, so a death whose replacement arrives within the same
        // second is not counted. The number is a lower bound, which is enough to show that
        // fighting took place.
        if (Idle()->EnemyList.size() < enemiesBefore) ++kills;
    }
    engine::Engine::SetFixedStep(true, STEP);
    EXPECT_GT(kills, 0) << "the idle battle fought";
    // Both generators draw once; the numbers match if the live stream still stands where the copy
    // was taken.
    EXPECT_EQ(engine::Random::Battle().NextU64(), battleStream.NextU64()) << "the idle battle drew from the battle stream";
    auto after = SaveRows();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [table, rows] : before) {
        SCOPED_TRACE(table);
        if (table == "OfflineRewardsManager") {
            EXPECT_EQ(after[table].size(), rows.size());  // its last server time may move on
            continue;
        }
        EXPECT_EQ(after[table], rows);
    }
    // The rows of this table were compared by number alone, so the claim time is checked here by
    // itself.
    EXPECT_EQ(OfflineRewardsManager::Instance().lastClaimTimestamp, claim);
}

TEST_F(IdleBattleTest, TheHomePictureShowsTheIdleBattleOnTheArenaBehindThePage) {
    FightList(3);
    Reenable();
    Frames(240);  // the own heroes have walked up to the fight
    ASSERT_FALSE(Idle()->selfHeroes.empty());
    std::string error;
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    // The picture has the size of the screen, so the camera's screen points can be used as pixel
    // positions.
    auto renderer = engine::SdlRenderer::CreateOffscreen(w, h, &error);
    ASSERT_NE(renderer, nullptr) << error;
    engine::DrawFrame(*renderer);
    std::vector<unsigned char> rgba;
    int pw = 0, ph = 0;
    ASSERT_TRUE(renderer->ReadPixels(rgba, pw, ph));
    const fs::path out = fs::path(IDLEHERO_BINARY_DIR) / "gallery";
    fs::create_directories(out);
    EXPECT_TRUE(renderer->SavePng((out / "Home_idle_battle.png").string(), &error));
    auto pixel = [&](glm::vec2 p) {
        const int x = std::clamp(static_cast<int>(p.x), 0, pw - 1);
        // The pixel rows run from the top down while screen y runs up: in a picture 960 high, y 0
        // is row 959 and y 959 is row 0. Points outside are clamped to the nearest edge pixel.
        const int y = std::clamp(ph - 1 - static_cast<int>(p.y), 0, ph - 1);  // screen y is up
        const unsigned char* c = &rgba[static_cast<std::size_t>((y * pw + x) * 4)];
        return glm::ivec3(c[0], c[1], c[2]);
    };
    const engine::Camera& camera = *Idle()->idleCamera;
    // The arena: grass of the first chapter's theme between the lane and the camera's side edge.
    const glm::ivec3 grass(90, 160, 70);
    const glm::vec3 aside = camera.WorldToScreenPoint({-10.f, 0.f, 25.f});
    const glm::ivec3 ground = pixel(glm::vec2(aside));
    // The three channel differences are added up, with 40 allowed in all: (100, 170, 80) is off by
    // 30 and passes, (110, 180, 90) is off by 60 and does not.
    EXPECT_LE(std::abs(ground.r - grass.r) + std::abs(ground.g - grass.g) + std::abs(ground.b - grass.b), 40)
        << ground.r << "," << ground.g << "," << ground.b;
    // The idle units are drawn there, over the arena: their pictures are not the grass.
    auto drawnOf = [&](const std::vector<engine::Ref<HeroBase>>& units) {
        int drawn = 0;
        for (const auto& ref : units) {
            if (!ref) continue;
            const glm::vec3 s = camera.WorldToScreenPoint(ref->Center());
            // Units outside the picture are skipped, because pixel() would clamp them to the edge
            // and judge a spot where they are not drawn.
            if (s.x < 0.f || s.y < 0.f || s.x >= static_cast<float>(pw) || s.y >= static_cast<float>(ph)) continue;
            const glm::ivec3 c = pixel(glm::vec2(s));
            // One pixel at the unit's centre is sampled, with the same tolerance as for the ground
            // but the other way round: more than 40 away from grass counts as drawn.
            if (std::abs(c.r - grass.r) + std::abs(c.g - grass.g) + std::abs(c.b - grass.b) > 40) ++drawn;
        }
        return drawn;
    };
    // One visible unit per side is enough, since the page in front may cover the others.
    EXPECT_GT(drawnOf(Idle()->selfHeroes), 0) << "no own idle hero shows through the home page";
    EXPECT_GT(drawnOf(Idle()->EnemyList), 0) << "no idle enemy shows through the home page";
}

}  // namespace
