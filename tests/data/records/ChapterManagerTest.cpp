// The chapter service: level counts of listed and unknown chapters, and the reward for finishing a
// chapter (rows past 9 read row 9; a missing row gives the fixed two entries).

#include "data/records/ChapterConfig.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

#include "tests/data/records/GameDbFixture.h"

namespace {

// Fills the reward table with rows 1 to 9, each paying 1000 coins times its number. Only row 9
// also pays gems, which makes it easy to recognise when a later chapter is sent to it.
class ChapterManagerTest : public GameDbFixture {
protected:
    void SetUp() override {
        GameDbFixture::SetUp();
        ASSERT_TRUE(db.CreateTable<ChapterRewards>());
        for (int chapter = 1; chapter <= 9; ++chapter) {
            ChapterRewards row;
            row.Coins = chapter * 1000;
            row.Gems = chapter == 9 ? 90 : 0;
            ASSERT_TRUE(db.Insert(row));
            // Insert writes the new id back into the row. Rewards are looked up by chapter number,
            // so the two have to match.
            ASSERT_EQ(row.Id, chapter);
        }
    }
    // Returns the first currency entry with this id, or 0 if there is none. The type is compared
    // as well, because heroes, equipment and items use the same small numbers as ids.
    static int Amount(const std::vector<RewardContext>& rewards, int itemId) {
        for (const RewardContext& r : rewards) {
            if (r.rewardItemId == itemId && r.storeType == StoreType::Currency) return r.rewardItemNum;
        }
        return 0;
    }
};

TEST_F(ChapterManagerTest, LevelCountsOfListedAndUnknownChapters) {
    // With two chapters listed, 3 is the first unknown one. 0 and -1 must be answered in the same
    // way, with a count of 0 and a null pointer.
    UseChapters({20, 3});
    const ChapterManager& manager = ChapterManager::Instance();
    struct Row {
        int chapter, levels;
        bool known;
    } rows[] = {{1, 20, true}, {2, 3, true}, {3, 0, false}, {0, 0, false}, {-1, 0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chapter);
        EXPECT_EQ(manager.CurrentChapterLevelCount(row.chapter), row.levels);
        EXPECT_EQ(manager.GetChapterById(row.chapter) != nullptr, row.known);
    }
    ASSERT_NE(manager.GetAllChapterData(), nullptr);
    EXPECT_EQ(manager.GetAllChapterData()->allChapterData.size(), 2u);
}

// The resource is read once: a changed file is seen only after the manager is reset; a missing, empty
// or malformed one leaves the configuration unset, and every lookup answers "not listed".
TEST_F(ChapterManagerTest, TheResourceIsReadOnceAndAMissingEmptyOrMalformedOneListsNothing) {
    UseChapters({20, 3});
    WriteResource("Config/ChapterConfig.json", R"({"allChapterData": [{"id": 1, "levelCount": 7}]})");
    EXPECT_EQ(ChapterManager::Instance().CurrentChapterLevelCount(1), 20) << "read when first used, not again";
    ReloadChapters();
    EXPECT_EQ(ChapterManager::Instance().CurrentChapterLevelCount(1), 7);

    struct Row {
        const char* what;
        // No value stands for a file that does not exist, an empty string for a file without
        // content. Both pass silently, while content that cannot be read as a configuration logs
        // an error.
        std::optional<std::string> text;
        bool logged;
    } rows[] = {{"missing", std::nullopt, false},
                {"empty", std::string(), false},
                {"not JSON", std::string("{\"allChapterData\": ["), true},
                {"a list that is not an array", std::string(R"({"allChapterData": 5})"), true},
                {"not an object", std::string("[1, 2]"), true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The capture opens before the text is put in place, so an error is seen whether the file
        // is read at once or at the first lookup.
        engine::LogCapture log;
        UseChapterConfigText(row.text);
        const ChapterManager& manager = ChapterManager::Instance();
        EXPECT_EQ(manager.GetAllChapterData(), nullptr);
        EXPECT_EQ(manager.GetChapterById(1), nullptr);
        EXPECT_EQ(manager.CurrentChapterLevelCount(1), 0);
        EXPECT_EQ(log.Contains("JSON text not read", engine::LogLevel::Error), row.logged);
    }

    // An empty list is a valid configuration, so the pointer is set although no chapter can be
    // found. Code that uses GetAllChapterData has to check for null first and then still expect an
    // empty list.
    UseChapterConfigText(R"({"allChapterData": []})");
    ASSERT_NE(ChapterManager::Instance().GetAllChapterData(), nullptr) << "a parsed configuration, with no chapter";
    EXPECT_TRUE(ChapterManager::Instance().GetAllChapterData()->allChapterData.empty());
    EXPECT_EQ(ChapterManager::Instance().GetChapterById(1), nullptr);
}

// ProcessState::ResetAll forgets the configuration like any other process state.
TEST_F(ChapterManagerTest, TheProcessResetMakesTheNextUseReadTheResourceAgain) {
    UseChapters({20, 3});
    WriteResource("Config/ChapterConfig.json", R"({"allChapterData": [{"id": 1, "levelCount": 4}]})");
    engine::ProcessState::ResetAll();
    EXPECT_EQ(ChapterManager::Instance().CurrentChapterLevelCount(1), 4);
    // Chapter 2 is not in the new text, so a count of 0 shows that the old list was replaced and
    // not merged with the new one.
    EXPECT_EQ(ChapterManager::Instance().CurrentChapterLevelCount(2), 0);
}

TEST_F(ChapterManagerTest, RewardsReadTheChaptersRowRowNineForLaterChaptersAndAFixedPairWithoutARow) {
    ChapterManager& manager = ChapterManager::Instance();
    // Chapter 12 is past the table and reads row 9, which gives 9000 coins and 90 gems. Chapters 0
    // and -3 are not moved up to row 1: they have no row, so they get the fixed 2000 coins and 200
    // experience.
    struct Row {
        int chapter, coins, gems, exp;
    } rows[] = {{1, 1000, 0, 0}, {8, 8000, 0, 0}, {9, 9000, 90, 0}, {12, 9000, 90, 0}, {0, 2000, 0, 200}, {-3, 2000, 0, 200}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chapter);
        const std::vector<RewardContext> rewards = manager.GetRewards(row.chapter);
        EXPECT_EQ(Amount(rewards, StoreItemKeys::Coins), row.coins);
        EXPECT_EQ(Amount(rewards, StoreItemKeys::Gems), row.gems);
        EXPECT_EQ(Amount(rewards, StoreItemKeys::Exp), row.exp);
    }
    // Compares the whole list, since Amount would not notice an extra entry or a different order.
    const std::vector<RewardContext> fallback = manager.GetRewards(0);
    EXPECT_EQ(fallback, (std::vector<RewardContext>{{StoreItemKeys::Coins, 2000, StoreType::Currency},
                                                    {StoreItemKeys::Exp, 200, StoreType::Currency}}));
}

}  // namespace
