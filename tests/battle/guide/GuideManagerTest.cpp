#include "battle/guide/GuideManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/guide/GuideKeys.h"
#include "battle/guide/GuideServices.h"
#include "data/records/FightHeroInfo.h"
#include "engine/core/ProcessState.h"
#include "tests/data/records/GameDbFixture.h"

namespace {

class GuideManagerTest : public GameDbFixture {
protected:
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
        HeroStore& store = AccountRecord::Instance().GetHeroStore();
        store.collectedHeroes.clear();
        store.fightHeroInfos.clear();
        for (std::size_t i = 0; i < heroes; ++i) store.collectedHeroes.push_back(std::make_shared<HeroData>());
        for (std::size_t i = 0; i < onBoard; ++i) store.fightHeroInfos.push_back(std::make_shared<FightHeroInfo>());
    }
};

TEST_F(GuideManagerTest, TheGuidedRecruitsFollowTheTableThenGiveNoHeroForEverAndTheCountIsSavedEachTime) {
    const std::vector<int> expected = {34, 34, 34, 34, 9, 9, 13, 13};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("recruit " + std::to_string(i));
        int heroId = -1;
        ASSERT_TRUE(GuideManager::GuideForRecruitHero(heroId));
        EXPECT_EQ(heroId, expected[i]);
        CPlayerPrefs::Open();  // a new run reads the count from the file
        EXPECT_EQ(CPlayerPrefs::GetInt(GuideKeys::CommonRecruit, 0), static_cast<int>(i) + 1);
    }
    for (int extra = 0; extra < 3; ++extra) {
        int heroId = -1;
        EXPECT_FALSE(GuideManager::GuideForRecruitHero(heroId));
        EXPECT_EQ(heroId, 0);
    }
    EXPECT_EQ(CPlayerPrefs::GetInt(GuideKeys::CommonRecruit, 0), 8);
}

TEST_F(GuideManagerTest, AStoredCountOutsideTheTableGivesNoHeroAndIsLeftAsItIs) {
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
        EXPECT_TRUE(table.MarkGuideHeroGiven());
        EXPECT_EQ(CPlayerPrefs::GetInt(GuideKeys::CommonRecruit, 0), stored);
    }
}

TEST_F(GuideManagerTest, TheStoresGuideSeesAHeroOnlyMoveOnOnceItIsMarkedGiven) {
    GuideRecruitTable table;
    int heroId = 0;
    ASSERT_TRUE(table.NextGuideHero(heroId));
    EXPECT_EQ(heroId, 34);
    ASSERT_TRUE(table.NextGuideHero(heroId));  // asked again before the hero was stored: the same entry
    EXPECT_EQ(CPlayerPrefs::GetInt(GuideKeys::CommonRecruit, 0), 0);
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
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.heroes) + "/" + std::to_string(row.onBoard));
        Holding(row.heroes, row.onBoard);
        EXPECT_EQ(GuideManager::IsGuideForChangingHero(), row.expected);
    }
    CPlayerPrefs::Open();
    EXPECT_FALSE(CPlayerPrefs::GetBool(GuideKeys::First6Heroes, true));  // saved when consumed

    BoardGuides guides;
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

}  // namespace
