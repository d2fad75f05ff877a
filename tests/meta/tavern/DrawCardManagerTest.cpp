#include "meta/tavern/DrawCardManager.h"

#include "tests/meta/tavern/TavernFixture.h"

namespace {

class DrawCardManagerTest : public TavernFixture {
protected:
    // A new run over the same database: the keeper reads the table again.
    void Reopen() {
        engine::ProcessState::ResetAll();
        Restart();
        engine::Services::InstallBorrowed<IServerTimestampSource>(&clock);
        ReloadChapters();
    }
    std::optional<DrawCardAnalytic> Stored(CardPoolType type) {
        for (const DrawCardAnalytic& row : DatabaseHelper::Instance().List<DrawCardAnalytic>())
            if (row.cardPoolType == type) return row;
        return std::nullopt;
    }
};

constexpr int kDay = 86400;
constexpr int kMonday = 1767571200;  // 2026-01-05 00:00 UTC

TEST_F(DrawCardManagerTest, TheDailyGrantFollowsTheUtcDayOnAFixedClock) {
    struct Step {
        const char* what;
        int stamp;
        bool granted;
        int freeChance;
        int storedTime;
    };
    const Step steps[] = {
        {"no server time on a fresh record", -1, false, 0, 0},
        {"first check", kMonday + 3600, true, 1, kMonday + 3600},
        {"same UTC day, later", kMonday + kDay - 1, false, 1, kMonday + 3600},
        {"next day, unspent", kMonday + kDay, true, 2, kMonday + kDay},
        {"no server time again", -1, false, 2, kMonday + kDay},
        {"a day skipped", kMonday + 3 * kDay + 10, true, 3, kMonday + 3 * kDay + 10},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        DrawCardAnalytic& row = DrawCardManager::Instance().GetAnalytic(CardPoolType::Common);
        EXPECT_EQ(DrawCardRecord::TryAutoFreeChance(row, step.stamp), step.granted);
        EXPECT_EQ(row.freeChance, step.freeChance);
        auto stored = Stored(CardPoolType::Common);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->freeChance, step.freeChance);
        EXPECT_EQ(stored->autoFreeChanceTime, step.storedTime);
        Reopen();
    }
}

TEST_F(DrawCardManagerTest, ARefusedGrantWriteChangesNeitherField) {
    DrawCardAnalytic& row = DrawCardManager::Instance().GetAnalytic(CardPoolType::Common);
    ASSERT_TRUE(db.Execute("CREATE TRIGGER refuse BEFORE UPDATE ON \"DrawCardAnalytic\" BEGIN SELECT RAISE(ABORT, 'no'); END"));
    EXPECT_FALSE(DrawCardRecord::TryAutoFreeChance(row, kMonday));
    EXPECT_EQ(row.freeChance, 0);
    EXPECT_EQ(row.autoFreeChanceTime, 0);
    ASSERT_TRUE(db.Execute("DROP TRIGGER refuse"));
    EXPECT_TRUE(DrawCardRecord::TryAutoFreeChance(row, kMonday));
    EXPECT_EQ(Stored(CardPoolType::Common)->freeChance, 1);
}

TEST_F(DrawCardManagerTest, CountsAndFreeChancesSurviveAReopen) {
    DrawCardManager& keeper = DrawCardManager::Instance();
    EXPECT_FALSE(keeper.IsHasFreeChance(CardPoolType::Super));
    EXPECT_TRUE(keeper.ReduceFreeCount(CardPoolType::Super, 1));
    EXPECT_EQ(keeper.GetAnalytic(CardPoolType::Super).freeChance, 0);  // never below 0
    EXPECT_TRUE(keeper.AddFreeCount(CardPoolType::Super, 3));
    EXPECT_TRUE(keeper.ReduceFreeCount(CardPoolType::Super, 1));
    EXPECT_TRUE(keeper.CommonDrawCard(CardPoolType::Super));
    EXPECT_TRUE(keeper.ConnectDrawCard(CardPoolType::Super));
    EXPECT_TRUE(keeper.ConnectDrawCard(CardPoolType::Common));
    Reopen();
    DrawCardManager& again = DrawCardManager::Instance();
    const DrawCardAnalytic& super = again.GetAnalytic(CardPoolType::Super);
    EXPECT_EQ(super.freeChance, 2);
    EXPECT_EQ(super.connectDrawCardCount, 1);
    EXPECT_EQ(super.totalDrawCardCount, 11);
    EXPECT_EQ(again.GetAnalytic(CardPoolType::Common).connectDrawCardCount, 1);
    EXPECT_EQ(again.GetAnalytic(CardPoolType::Common).totalDrawCardCount, 10);
    EXPECT_EQ(Count("DrawCardAnalytic"), 2);  // one row per pool, none added by the reopen
}

}  // namespace
