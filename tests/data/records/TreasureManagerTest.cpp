#include "data/records/TreasureManager.h"

#include <gtest/gtest.h>

#include "data/records/DrawCardAnalytic.h"
#include "data/records/OfflineRewardsManager.h"
#include "tests/data/records/GameDbFixture.h"

namespace {

class TreasureManagerTest : public GameDbFixture {};

TEST_F(TreasureManagerTest, BoxListIsStoredAsJsonTextAndReadBack) {
    TreasureManager& record = TreasureManager::Instance();
    EXPECT_TRUE(record.TreasureList.empty());
    TreasureRewardModel hero{1, static_cast<int>(TreasureType::Super), CurrencyType::Gems, 50, 3600, 1700000000, TreasureState::LOCKING};
    TreasureRewardModel army{2, static_cast<int>(TreasureType::Common), CurrencyType::Coins, 10, 600, 0, TreasureState::UNLOCK};
    record.TreasureList = {army, hero, army};
    ASSERT_TRUE(record.Update());

    auto text = db.QueryScalar("SELECT TreasureList FROM TreasureManager WHERE Id=1");
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(std::get<std::string>(*text).find("\"UnlockBeginTime\":1700000000"), std::string::npos);

    Restart();
    TreasureManager& loaded = TreasureManager::Instance();
    ASSERT_EQ(loaded.TreasureList.size(), 3u);
    EXPECT_EQ(loaded.TreasureList[1], hero);
    EXPECT_EQ(loaded.GetTreasureCount(TreasureType::Common), 2);
    ASSERT_NE(loaded.GetFirstTreasure(TreasureType::Super), nullptr);
    EXPECT_EQ(loaded.GetFirstTreasure(TreasureType::Super)->ColdDownTime, 3600);
    EXPECT_EQ(loaded.commonBoxAdRewardCount, 0);
}

TEST_F(TreasureManagerTest, UnreadableBoxTextIsLoggedAndReadAsNoBoxes) {
    TreasureManager::Instance();
    ASSERT_TRUE(db.Execute("UPDATE TreasureManager SET TreasureList='[{\"id\": oops'"));
    Restart();
    engine::LogCapture log;
    EXPECT_TRUE(TreasureManager::Instance().TreasureList.empty());
    EXPECT_TRUE(log.Contains("treasure boxes", engine::LogLevel::Error));
    EXPECT_EQ(TreasureManager::Instance().GetFirstTreasure(TreasureType::Common), nullptr);
}

TEST_F(TreasureManagerTest, OtherPlayerRowsKeepTheirColumns) {
    OfflineRewardsManager& offline = OfflineRewardsManager::Instance();
    EXPECT_EQ(offline.Id, 1);
    offline.offlineEarnCoinRem = 0.25f;
    offline.lastClaimTimestamp = 1700000000;
    ASSERT_TRUE(offline.Update());
    DrawCardAnalytic common(CardPoolType::Super);
    common.freeChance = 2;
    ASSERT_TRUE(db.Insert(common));
    Restart();
    EXPECT_FLOAT_EQ(OfflineRewardsManager::Instance().offlineEarnCoinRem, 0.25f);
    EXPECT_EQ(OfflineRewardsManager::Instance().lastClaimTimestamp, 1700000000);
    const auto pools = db.List<DrawCardAnalytic>();
    ASSERT_EQ(pools.size(), 1u);
    EXPECT_EQ(pools[0].cardPoolType, CardPoolType::Super);
    EXPECT_TRUE(pools[0].IsHasFreeChance());
}

}  // namespace
