/*
 * Runs the guide rules through GuideManager's static calls and through the GuideRecruitTable and
 * BoardGuides objects, which share the same stored preferences. A typical test sets a preference
 * or the account's hero lists, asks for a guide step, then reads the preference back. Reopening
 * CPlayerPrefs between the steps stands for a restart, so a value that was changed but not saved
 * shows up as a failure. The free-hero tests also put a fake behind IFreeHeroGuide, because that
 * guide weighs the preference against a level kept elsewhere.
 */
#include "battle/guide/GuideManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/guide/GuideKeys.h"
#include "battle/guide/GuideSeams.h"
#include "battle/guide/GuideServices.h"
#include "battle/unit/BattleProgress.h"
#include "data/records/FightHeroInfo.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Services.h"
#include "tests/data/records/GameDbFixture.h"

namespace {

class GuideManagerTest : public GameDbFixture {
protected:
    // The process state is reset before the base fixture builds on it, and TearDown runs the same
    // two steps in the opposite order. Swapping them here would wipe what the base fixture has
    // just set up.
    void SetUp() override {
        engine::ProcessState::ResetAll();
        GameDbFixture::SetUp();
    }
    void TearDown() override {
        GameDbFixture::TearDown();
        engine::ProcessState::ResetAll();
    }
    // The collection and fight list hold the given counts (placeholder records).
    static void Holding(std::size_t heroes, std::size_t onBoard) {
        // The store belongs to the account singleton, so both lists are emptied first. Otherwise
        // the counts of one table row would add to those of the next.
        HeroStore& store = AccountRecord::Instance().GetHeroStore();
        store.collectedHeroes.clear();
        store.fightHeroInfos.clear();
        for (std::size_t i = 0; i < heroes; ++i) store.collectedHeroes.push_back(std::make_shared<HeroData>());
        for (std::size_t i = 0; i < onBoard; ++i) store.fightHeroInfos.push_back(std::make_shared<FightHeroInfo>());
    }
};

TEST_F(GuideManagerTest, TheGuidedRecruitsFollowTheTableThenGiveNoHeroForEverAndTheCountIsSavedEachTime) {
    // The stored count is the index of the next entry: counts 0 to 3 give hero 34, 4 and 5 give 9,
    // 6 and 7 give 13.
    const std::vector<int> expected = {34, 34, 34, 34, 9, 9, 13, 13};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("recruit " + std::to_string(i));
        // Starting from -1 shows that the call writes the id itself; on a refusal it must come
        // back as 0.
        int heroId = -1;
        ASSERT_TRUE(GuideManager::GuideForRecruitHero(heroId));
        EXPECT_EQ(heroId, expected[i]);
        CPlayerPrefs::Open();  // a new run reads the count from the file
        EXPECT_EQ(CPlayerPrefs::GetInt(GuideKeys::CommonRecruit, 0), static_cast<int>(i) + 1);
    }
    // The count is now 8, one past the last index. Further calls must neither start the table
    // again nor raise the count.
    for (int extra = 0; extra < 3; ++extra) {
        int heroId = -1;
        EXPECT_FALSE(GuideManager::GuideForRecruitHero(heroId));
        EXPECT_EQ(heroId, 0);
    }
    EXPECT_EQ(CPlayerPrefs::GetInt(GuideKeys::CommonRecruit, 0), 8);
}

TEST_F(GuideManagerTest, AStoredCountOutsideTheTableGivesNoHeroAndIsLeftAsItIs) {
    // Two values lie below the table, 8 is the first index past its eight entries, and 99 is far
    // beyond it.
    for (int stored : {-1, -100, 8, 99}) {
        SCOPED_TRACE(stored);
        CPlayerPrefs::SetInt(GuideKeys::CommonRecruit, stored);
        int heroId = -1;
        EXPECT_FALSE(GuideManager::GuideForRecruitHero(heroId));
        EXPECT_EQ(heroId, 0);
        GuideRecruitTable table;
        heroId = -1;
        EXPECT_FALSE(table.NextGuideHero(heroId));
        EXPECT_EQ(heroId, 0);
        // Marking reports success although there is no entry to count. An out-of-range count is
        // not an error and is not pulled back into range.
        EXPECT_TRUE(table.MarkGuideHeroGiven());
        EXPECT_EQ(CPlayerPrefs::GetInt(GuideKeys::CommonRecruit, 0), stored);
    }
}

// Here asking and counting are two steps: NextGuideHero only reads the entry, and
// MarkGuideHeroGiven moves the count on and saves it. GuideForRecruitHero does both in one call.
TEST_F(GuideManagerTest, TheStoresGuideSeesAHeroOnlyMoveOnOnceItIsMarkedGiven) {
    GuideRecruitTable table;
    int heroId = 0;
    ASSERT_TRUE(table.NextGuideHero(heroId));
    EXPECT_EQ(heroId, 34);
    ASSERT_TRUE(table.NextGuideHero(heroId));  // asked again before the hero was stored: the same entry
    EXPECT_EQ(CPlayerPrefs::GetInt(GuideKeys::CommonRecruit, 0), 0);
    // Index 3 is the last 34. Marking makes the count 4, whose entry is 9, and the reopen proves
    // that the 4 was saved.
    CPlayerPrefs::SetInt(GuideKeys::CommonRecruit, 3);
    ASSERT_TRUE(table.MarkGuideHeroGiven());
    CPlayerPrefs::Open();
    ASSERT_TRUE(table.NextGuideHero(heroId));
    EXPECT_EQ(heroId, 9);
}

TEST_F(GuideManagerTest, TheChangingHeroGuideFiresOnceAtSixHeroesWithFiveOnTheBoard) {
    struct Row {
        std::size_t heroes, onBoard;
        bool expected;
    };
    // In order: the preference is consumed only by the true row.
    const Row rows[] = {{6, 4, false}, {5, 5, false}, {7, 5, false}, {6, 6, false},
                        {6, 5, true},  {6, 5, false}, {6, 4, false}};
    // Both counts must match exactly: 7 heroes or 6 on the board do not fire. The second 6/5 row
    // is false only because the first one used up the preference, so the rows can't be reordered.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.heroes) + "/" + std::to_string(row.onBoard));
        Holding(row.heroes, row.onBoard);
        EXPECT_EQ(GuideManager::IsGuideForChangingHero(), row.expected);
    }
    CPlayerPrefs::Open();
    // The fallback is true, so reading false proves that the key was really written.
    EXPECT_FALSE(CPlayerPrefs::GetBool(GuideKeys::First6Heroes, true));  // saved when consumed

    BoardGuides guides;
    // A deleted key counts as not fired yet, which arms the guide again for the same check through
    // BoardGuides.
    CPlayerPrefs::DeleteKey(GuideKeys::First6Heroes);
    Holding(6, 5);
    EXPECT_TRUE(guides.IsGuideForChangingHero());
    EXPECT_FALSE(guides.IsGuideForChangingHero());
}

TEST_F(GuideManagerTest, TheBigRecruitOpensFromChapterTwo) {
    const std::pair<int, bool> rows[] = {{0, false}, {1, false}, {2, true}, {5, true}};
    for (const auto& [chapter, expected] : rows) {
        SCOPED_TRACE(chapter);
        AccountRecord::Instance().CurrentChapter = chapter;
        EXPECT_EQ(GuideManager::EnableSuperRecruit(), expected);
    }
}

// The home layer's side of the free-hero guide: the level the database keeps with the given hero,
// a refusal on demand, and what was given and shown.
class FakeFreeHeroes : public IFreeHeroGuide {
public:
    // Handed out by GivenLevel and raised by GiveFreeHero, as a database would remember the last
    // gift.
    int stored = 0;
    bool refuse = false;
    std::vector<int> gaveAt;
    std::vector<int> shown;  // record ids
    int GivenLevel() override { return stored; }
    // A refusal returns before anything is recorded, so stored and gaveAt change only when a hero
    // is handed over. The id carries the level, for example 104 for level 4, which lets a test
    // match the shown hero to its gift.
    std::shared_ptr<HeroData> GiveFreeHero(int level) override {
        if (refuse) return nullptr;
        stored = level;
        gaveAt.push_back(level);
        auto hero = std::make_shared<HeroData>();
        hero->Id = 100 + level;
        return hero;
    }
    // A null hero is noted as -1 instead of being dropped, so showing one after a refusal would
    // still be counted.
    void ShowNewHero(std::shared_ptr<HeroData> hero) override { shown.push_back(hero ? hero->Id : -1); }
};

class GuideFreeHeroesTest : public GuideManagerTest {
protected:
    void SetUp() override {
        GuideManagerTest::SetUp();
        // The registry only borrows the fake, which is a member of this fixture. It must be
        // uninstalled before the fixture is destroyed.
        engine::Services::InstallBorrowed<IFreeHeroGuide>(&fake);
    }
    void TearDown() override {
        engine::Services::Uninstall<IFreeHeroGuide>();
        GuideManagerTest::TearDown();
    }
    FakeFreeHeroes fake;
};

TEST_F(GuideFreeHeroesTest, AHeroIsGivenAndShownOnceAtEachOfTheLevelsTwoFourFiveAndTenAndTheLevelIsSaved) {
    // The levels rise as in play. Each gift raises the given level, and that is why the repeats of
    // 2, 5 and 10 further down give nothing.
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        const bool free = level == 2 || level == 4 || level == 5 || level == 10;
        EXPECT_EQ(GuideManager::GuideFreeHeroes(level), free);
        CPlayerPrefs::Open();  // a new run reads the level from the file
        if (free) {
            EXPECT_EQ(CPlayerPrefs::GetInt(GuideKeys::FreeHeroLevel, 0), level);
        }
    }
    EXPECT_EQ(fake.gaveAt, (std::vector<int>{2, 4, 5, 10}));
    EXPECT_EQ(fake.shown, (std::vector<int>{102, 104, 105, 110}));
    for (int again : {2, 5, 10}) {
        SCOPED_TRACE(again);
        EXPECT_FALSE(GuideManager::GuideFreeHeroes(again));
    }
    EXPECT_EQ(fake.gaveAt.size(), 4u);

    BattleProgress::SetOverride(AccountProgress{4, 1, 4});  // the account's own level
    // Both records have to be cleared. With either still at 10, level 4 would count as given
    // already.
    CPlayerPrefs::DeleteKey(GuideKeys::FreeHeroLevel);
    fake.stored = 0;
    EXPECT_TRUE(GuideManager::GuideFreeHeroes());
    EXPECT_EQ(fake.gaveAt.back(), 4);
}

TEST_F(GuideFreeHeroesTest, TheGivenLevelIsTheLaterOfThePreferenceAndTheDatabaseAndARefusedHeroSpendsNothing) {
    struct Row {
        const char* what;
        int pref, stored, level;
        bool refuse, gives;
        int prefAfter;
    };
    // A hero is given when the level is a free one and lies above the larger of pref and stored.
    // With pref 2, stored 4 and level 4 the larger is 4, so none is given, but the preference is
    // raised to 4.
    const Row rows[] = {
        {"first free level", 0, 0, 2, false, true, 2},
        {"given already", 2, 2, 2, false, false, 2},
        {"a later free level was given", 5, 5, 4, false, false, 5},
        {"hero stored, preference lost to a kill: caught up, none given", 2, 4, 4, false, false, 4},
        {"next free level after a kill", 2, 4, 5, false, true, 5},
        {"not a free level", 0, 0, 3, false, false, 0},
        {"the database refused the hero", 2, 2, 4, true, false, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CPlayerPrefs::SetInt(GuideKeys::FreeHeroLevel, row.pref);
        // Saved first, so that the reopen after the call finds the row's own starting value when
        // the guide writes nothing.
        ASSERT_TRUE(CPlayerPrefs::Save());
        fake.stored = row.stored;
        fake.refuse = row.refuse;
        fake.gaveAt.clear();
        fake.shown.clear();
        EXPECT_EQ(GuideManager::GuideFreeHeroes(row.level), row.gives);
        EXPECT_EQ(fake.gaveAt.size(), row.gives ? 1u : 0u);
        EXPECT_EQ(fake.shown.size(), row.gives ? 1u : 0u);
        CPlayerPrefs::Open();
        EXPECT_EQ(CPlayerPrefs::GetInt(GuideKeys::FreeHeroLevel, 0), row.prefAfter);
    }
    // The refused hero is offered again.
    fake.refuse = false;
    // The last row left pref and stored at 2, so level 4 is still open once the refusal is lifted.
    EXPECT_TRUE(GuideManager::GuideFreeHeroes(4));
    EXPECT_EQ(fake.gaveAt, (std::vector<int>{4}));
}

}  // namespace
