/*
 * Checks how the treasure box record survives storage and how its timing rules behave. The tests
 * change the record in memory, write it, call Restart() and read it again through a new
 * Instance(), so an expectation after Restart() is about stored data. The box tests add a server
 * clock that the test sets by hand and a write watch that can refuse a save. Both are borrowed by
 * the service registry, so they must be uninstalled before they go out of scope.
 */
#include "data/records/TreasureManager.h"

#include <gtest/gtest.h>

#include "data/db/SaveWrites.h"
#include "data/records/BagStore.h"
#include "data/records/DrawCardAnalytic.h"
#include "data/tables/StoreItem.h"
#include "foundation/util/ServerTimestampSource.h"
#include "data/records/OfflineRewardsManager.h"
#include "tests/data/records/GameDbFixture.h"

namespace {

class TreasureManagerTest : public GameDbFixture {};

TEST_F(TreasureManagerTest, BoxListIsStoredAsJsonTextAndReadBack) {
    TreasureManager& record = TreasureManager::Instance();
    EXPECT_TRUE(record.TreasureList.empty());
    TreasureRewardModel hero{1, static_cast<int>(TreasureType::Super), CurrencyType::Gems, 50, 3600, 1700000000, TreasureState::LOCKING};
    TreasureRewardModel army{2, static_cast<int>(TreasureType::Common), CurrencyType::Coins, 10, 600, 0, TreasureState::UNLOCK};
    // The same box appears twice on purpose: the list keeps duplicates and their order, so the
    // hero stays at index 1 and the count for Common is 2.
    record.TreasureList = {army, hero, army};
    ASSERT_TRUE(record.Update());

    auto text = db.QueryScalar("SELECT TreasureList FROM TreasureManager WHERE Id=1");
    ASSERT_TRUE(text.has_value());
    // The field name inside the JSON is part of the saved format. Renaming it would make saved
    // lists unreadable, and this search would notice.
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
    // The first Instance() call has to come before the UPDATE, which changes nothing unless a row
    // with Id 1 exists.
    TreasureManager::Instance();
    ASSERT_TRUE(db.Execute("UPDATE TreasureManager SET TreasureList='[{\"id\": oops'"));
    Restart();
    // The text is decoded on the first Instance() after the restart, so the capture must already
    // be in place by then to see the error.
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
    // This row goes in through Insert and comes back through List, unlike the offline record
    // above, which is reached by Instance() and saved with Update().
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

namespace {

// One fixed instant for all the box tests. Starts are written as offsets from it, so the results
// don't depend on the clock of the machine.
constexpr int NOW = 1767225600;

class ServerAt : public IServerTimestampSource {
public:
    // A test sets this to -1 to stand for a server time that is not known yet.
    int now = NOW;
    int GetServerTimestamp() override { return now; }
};

class RefuseAll : public ISaveWriteWatch {
public:
    // Returning false vetoes the write that is about to happen, which lets a test see what a
    // failed save leaves behind.
    bool BeforeWrite(const std::string&) override { return false; }
};

class TreasureBoxTest : public GameDbFixture {
protected:
    void SetUp() override {
        GameDbFixture::SetUp();
        // The registry only borrows the pointer. The fixture owns the clock as a member, so it
        // lives until after TearDown has uninstalled it.
        engine::Services::InstallBorrowed<IServerTimestampSource>(&server);
        ASSERT_TRUE(db.CreateTable<StoreItem>());
        ASSERT_TRUE(db.Execute("INSERT INTO StoreItem(Id, Name) VALUES(?, 'Time card')", {ToSqlValue(StoreItemKeys::TimeCard)}));
    }
    void TearDown() override {
        // Removed here as well, so that a watch living on a test's stack is not left registered
        // for the next test.
        engine::Services::Uninstall<ISaveWriteWatch>();
        engine::Services::Uninstall<IServerTimestampSource>();
        GameDbFixture::TearDown();
    }
    // The arguments run start, then cool-down, while the model's fields run cool-down, then start.
    // Both are ints, so the compiler would not notice a swap.
    static TreasureRewardModel Box(int id, TreasureState state, int start, int coolDown) {
        return TreasureRewardModel{id, static_cast<int>(TreasureType::Super), CurrencyType::Gems, 40, coolDown, start, state};
    }
    static int Cards() {
        const auto row = AccountRecord::Instance().GetBagStore().GetBagItem(StoreItemKeys::TimeCard);
        // A card that was never held has no bag row, and that counts as 0.
        return row ? row->Count : 0;
    }
    ServerAt server;
};

TEST_F(TreasureBoxTest, RemainingTimeStaysWithinTheCoolDownAndClaimsFollowServerTime) {
    struct Case {
        const char* name;
        TreasureRewardModel box;
        int now;
        int remaining;
        bool claimable;
    };
    // Remaining time is the cool-down less the time passed, held between 0 and the cool-down: 3600
    // - 600 = 3000, while a start 5000 seconds ahead would give 8600 and is cut to 3600. The state
    // comes first, though: an UNLOCK box reports its full cool-down, and a LOCKED box is claimable
    // at once even though its start is only 10 seconds back.
    const Case cases[] = {
        {"counting down", Box(1, TreasureState::LOCKING, NOW - 600, 3600), NOW, 3000, false},
        {"cool-down over", Box(1, TreasureState::LOCKING, NOW - 3600, 3600), NOW, 0, true},
        {"long over", Box(1, TreasureState::LOCKING, NOW - 90000, 3600), NOW, 0, true},
        {"a start after now is never longer than the cool-down", Box(1, TreasureState::LOCKING, NOW + 5000, 3600), NOW, 3600, false},
        {"not begun", Box(1, TreasureState::UNLOCK, 0, 3600), NOW, 3600, false},
        {"locked", Box(1, TreasureState::LOCKED, NOW - 10, 3600), NOW, 0, true},
        {"a day and more left", Box(1, TreasureState::LOCKING, NOW, 90000), NOW, 90000, false},
        {"no server time", Box(1, TreasureState::LOCKING, NOW - 7200, 3600), -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Remaining time is compared only for a real server time. The -1 row tests just that
        // nothing can be claimed without one, although 7200 seconds have passed on a 3600 second
        // box.
        if (c.now > 0) {
            EXPECT_EQ(TreasureManager::RemainingSeconds(c.box, c.now), c.remaining);
        }
        EXPECT_EQ(TreasureManager::IsClaimable(c.box, c.now), c.claimable);
    }
}

TEST_F(TreasureBoxTest, ATimeCardMovesALockingBoxStartBackAndLeavesTheBagInOneWrite) {
    struct Case {
        const char* name;
        TreasureRewardModel box;
        int useOnId;
        int cards;
        bool synced;
        bool used;
        int startAfter;
    };
    // A card moves the start back by 3600 seconds but not past the point where the cool-down is
    // complete. From NOW - 600 it goes to NOW - 4200; from NOW - 6000 it would reach NOW - 9600
    // and stops at NOW - 7200. Where the use is refused, both the start and the number of cards
    // must stay as they were.
    const Case cases[] = {
        {"an hour off a counting box", Box(7, TreasureState::LOCKING, NOW - 600, 7200), 7, 2, true, true, NOW - 4200},
        {"no further than a finished cool-down", Box(7, TreasureState::LOCKING, NOW - 6000, 7200), 7, 1, true, true, NOW - 7200},
        {"a finished box takes no card", Box(7, TreasureState::LOCKING, NOW - 8000, 7200), 7, 1, true, false, NOW - 8000},
        {"a box waiting for its timing takes no card", Box(7, TreasureState::UNLOCK, 0, 7200), 7, 1, true, false, 0},
        {"a locked box takes no card", Box(7, TreasureState::LOCKED, NOW - 100, 7200), 7, 1, true, false, NOW - 100},
        {"no card held", Box(7, TreasureState::LOCKING, NOW - 600, 7200), 7, 0, true, false, NOW - 600},
        {"no server time", Box(7, TreasureState::LOCKING, NOW - 600, 7200), 7, 1, false, false, NOW - 600},
        {"a box not held", Box(7, TreasureState::LOCKING, NOW - 600, 7200), 8, 1, true, false, NOW - 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        server.now = NOW;
        TreasureManager& record = TreasureManager::Instance();
        // A second counting box stands first in the list, so a change applied to the wrong entry
        // shows up.
        record.TreasureList = {Box(3, TreasureState::LOCKING, NOW - 10, 7200), c.box};
        ASSERT_TRUE(record.Update());
        BagStore& bag = AccountRecord::Instance().GetBagStore();
        // The database outlives Restart(), so cards left by the previous row must go first. Row
        // one leaves one card, which would make row two end with 1 instead of 0.
        bag.ReduceItem(StoreItemKeys::TimeCard, 1000);
        if (c.cards > 0) {
            ASSERT_TRUE(bag.AddStoreItem(StoreItemKeys::TimeCard, c.cards));
        }
        // The time is taken away only after the setup is stored, and the next row puts it back.
        if (!c.synced) server.now = -1;

        TreasureRewardModel target = c.box;
        // The box is looked up by id: with id 8 the other fields match a held box, yet nothing may
        // change.
        target.id = c.useOnId;
        EXPECT_EQ(record.ReduceTime(target, 3600), c.used);
        Restart();
        const TreasureRewardModel* stored = TreasureManager::Instance().FindTreasure(7);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->UnlockBeginTime, c.startAfter);
        EXPECT_EQ(TreasureManager::Instance().FindTreasure(3)->UnlockBeginTime, NOW - 10) << "the other box is untouched";
        // Start and card count are both read after the restart, so a use that stored only one of
        // the two fails here.
        EXPECT_EQ(Cards(), c.cards - (c.used ? 1 : 0));
    }
}

TEST_F(TreasureBoxTest, ARefusedTimeCardWriteChangesNeitherTheBoxNorTheBag) {
    TreasureManager& record = TreasureManager::Instance();
    record.TreasureList = {Box(7, TreasureState::LOCKING, NOW - 600, 7200)};
    ASSERT_TRUE(record.Update());
    ASSERT_TRUE(AccountRecord::Instance().GetBagStore().AddStoreItem(StoreItemKeys::TimeCard, 1));
    RefuseAll refuse;
    engine::Services::InstallBorrowed<ISaveWriteWatch>(&refuse);
    EXPECT_FALSE(record.ReduceTime(record.TreasureList[0], 3600));
    // The record in memory is checked before the restart and the stored one after it, because a
    // refused write must leave both at the old start.
    EXPECT_EQ(record.TreasureList[0].UnlockBeginTime, NOW - 600);
    engine::Services::Uninstall<ISaveWriteWatch>();
    Restart();
    EXPECT_EQ(TreasureManager::Instance().TreasureList[0].UnlockBeginTime, NOW - 600);
    EXPECT_EQ(Cards(), 1);
}

TEST_F(TreasureBoxTest, RemovingABoxWritesTheListAndAnUnknownIdChangesNothing) {
    TreasureManager& record = TreasureManager::Instance();
    record.TreasureList = {Box(1, TreasureState::LOCKED, NOW - 10, 60), Box(2, TreasureState::LOCKING, NOW, 60)};
    ASSERT_TRUE(record.Update());
    EXPECT_FALSE(record.RemoveTreasure(5));
    EXPECT_TRUE(record.RemoveTreasure(1));
    EXPECT_FALSE(record.RemoveTreasure(1)) << "a box is removed once";
    // No Update() follows the removal, so finding one box after the restart shows that
    // RemoveTreasure wrote the list itself.
    Restart();
    ASSERT_EQ(TreasureManager::Instance().TreasureList.size(), 1u);
    EXPECT_EQ(TreasureManager::Instance().TreasureList[0].id, 2);
    TreasureManager::Instance().commonBoxAdRewardCount = 2;
    TreasureManager::Instance().superBoxAdRewardCount = 3;
    TreasureManager::Instance().TryResetAdsCache();
    EXPECT_EQ(TreasureManager::Instance().commonBoxAdRewardCount + TreasureManager::Instance().superBoxAdRewardCount, 0);
}

TEST_F(TreasureBoxTest, ABoxListThatDoesNotDecodeIsKeptAsideAcrossLaterWrites) {
    TreasureManager::Instance();
    const std::string bad = "[{\"id\": 4, \"TreasureType\": oops";
    // Binding the text as a parameter keeps its quotes out of the SQL, so exactly these bytes
    // reach the column.
    ASSERT_TRUE(db.Execute("UPDATE TreasureManager SET TreasureList=?", {ToSqlValue(bad)}));
    Restart();
    {
        engine::LogCapture quiet;
        EXPECT_TRUE(TreasureManager::Instance().TreasureList.empty());
    }
    EXPECT_EQ(TreasureManager::Instance().UnreadableListText(), bad);
    // Saving a new list is the moment the old text could be lost, since both belong to the same
    // row. It has to move to its own column, TreasureListAside.
    TreasureManager::Instance().TreasureList = {Box(9, TreasureState::LOCKING, NOW, 60)};
    ASSERT_TRUE(TreasureManager::Instance().Update());
    Restart();
    EXPECT_EQ(TreasureManager::Instance().TreasureList.size(), 1u) << "the new list is read";
    EXPECT_EQ(TreasureManager::Instance().UnreadableListText(), bad) << "and the old text is still kept";
    auto aside = db.QueryScalar("SELECT TreasureListAside FROM TreasureManager WHERE Id=1");
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(std::get<std::string>(*aside), bad);
}

}  // namespace
