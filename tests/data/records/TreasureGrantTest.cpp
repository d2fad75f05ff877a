// What a treasure box is made of and what opening it grants: the shipped grant table's rules, the
// openings (claim, key, price) as one table of cases, a refused write, and a claim killed at each
// durable write of the save.
#include "data/records/TreasureGrant.h"

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "data/db/SaveWrites.h"
#include "data/records/BagStore.h"
#include "data/tables/StoreItem.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/events/GameEventsCenter.h"
#include "foundation/util/ServerTimestampSource.h"
#include "tests/data/records/GameDbFixture.h"
#include "tests/data/records/KillingWatch.h"

namespace {

// Server time in seconds. Box start times below are offsets from it, so NOW - 60 is a box that has
// counted for one minute.
constexpr int NOW = 1767225600;

// Server clock that a test sets by hand; setting now to -1 makes OpenBox answer NoServerTime.
class ServerAt : public IServerTimestampSource {
public:
    int now = NOW;
    int GetServerTimestamp() override { return now; }
};

// Turns down each save write while installed, so it must go in after a test has stored its
// starting state and come out before the next write that has to succeed.
class RefuseAll : public ISaveWriteWatch {
public:
    bool BeforeWrite(const std::string&) override { return false; }
};

class TreasureGrantTest : public GameDbFixture {
protected:
    void SetUp() override {
        GameDbFixture::SetUp();
        // The service is only borrowed: it points at this fixture's member, so TearDown has to
        // uninstall it before the fixture is destroyed.
        engine::Services::InstallBorrowed<IServerTimestampSource>(&server);
        ASSERT_TRUE(ImportShippedData());
    }
    void TearDown() override {
        // Done for each test, including those that install no watch, so that a watch left behind
        // by one test cannot refuse the writes of the next.
        engine::Services::Uninstall<ISaveWriteWatch>();
        engine::Services::Uninstall<IServerTimestampSource>();
        GameDbFixture::TearDown();
    }
    static TreasureRewardModel Box(int id, TreasureType type, TreasureState state, int start) {
        // The cool-down comes from the shipped grant row, so the data must be imported first and
        // the type must have a row: the optional is dereferenced directly.
        TreasureRewardModel box = *TreasureGrant::NewBox(type, id);
        box.RewardState = state;
        box.UnlockBeginTime = start;
        return box;
    }
    static int Bag(int id) {
        const auto row = AccountRecord::Instance().GetBagStore().GetBagItem(id);
        return row ? row->Count : 0;
    }
    static void SetBag(int id, int count) {
        BagStore& bag = AccountRecord::Instance().GetBagStore();
        // Clears the stack before adding, which makes the count absolute instead of relative. The
        // tests rely on a reduction larger than the holding leaving zero; a count of 0 then adds
        // nothing.
        bag.ReduceItem(id, 100000);
        if (count > 0) {
            ASSERT_TRUE(bag.AddStoreItem(id, count));
        }
    }

    ServerAt server;
};

TEST_F(TreasureGrantTest, TheShippedTableHasOneSoundRowPerKind) {
    const std::vector<TreasureGrant> rows = TreasureGrant::All();
    ASSERT_EQ(rows.size(), 2u);
    std::set<int> items;
    // Item rewards must name an id present in the store table. Currencies are exempt from that
    // lookup below.
    for (const StoreItem& item : db.List<StoreItem>()) items.insert(item.Id);
    for (TreasureType type : {TreasureType::Super, TreasureType::Common}) {
        SCOPED_TRACE(static_cast<int>(type));
        const std::optional<TreasureGrant> row = TreasureGrant::For(type);
        ASSERT_TRUE(row.has_value());
        EXPECT_GT(row->ColdDownTime, 0);
        EXPECT_TRUE(row->CurrencyType == static_cast<int>(CurrencyType::Coins) || row->CurrencyType == static_cast<int>(CurrencyType::Gems));
        EXPECT_EQ(row->ColdDownCost, TreasureManager::OpenNowPrice(type, row->ColdDownTime))
            << "the price shown before the countdown ticks is the dialog's price at the full cool-down";
        std::string error;
        const auto rewards = row->TryParseRewardContexts(error);
        ASSERT_TRUE(rewards.has_value()) << error;
        EXPECT_FALSE(rewards->empty());
        EXPECT_TRUE(row->Hero.empty() && row->Equipment.empty()) << "a box grants currencies and bag items only";
        for (const RewardContext& reward : *rewards) {
            EXPECT_GT(reward.rewardItemNum, 0);
            if (!StoreItemKeys::IsCurrency(reward.rewardItemId)) {
                EXPECT_TRUE(items.count(reward.rewardItemId)) << reward.rewardItemId;
            }
        }
        const auto box = TreasureGrant::NewBox(type, 9);
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->TreasureType, static_cast<int>(type));
        EXPECT_EQ(box->ColdDownTime, row->ColdDownTime);
        // A new box has not started counting. OpenBox answers NotReady for this state even when
        // the player could pay, as a later case shows.
        EXPECT_EQ(box->RewardState, TreasureState::UNLOCK);
    }
}

TEST_F(TreasureGrantTest, KeysAndPricesFollowTheKind) {
    EXPECT_EQ(TreasureManager::KeyItemId(TreasureType::Super), 101);
    EXPECT_EQ(TreasureManager::KeyItemId(TreasureType::Common), 102);
    // A value outside the two kinds has no key, reported as item id 0.
    EXPECT_EQ(TreasureManager::KeyItemId(static_cast<TreasureType>(3)), 0);
    struct Case {
        TreasureType type;
        int secondsLeft, price;
    };
    // Time is charged per started block: 10 for each 360 seconds of a Super box, 1000 for each 720
    // of a Common one. So 360 costs 10, 361 costs 20, 1000 spans three blocks and costs 30, and
    // 1441 of a Common box costs 3000. Zero or negative time costs nothing.
    const Case cases[] = {{TreasureType::Super, 1000, 30}, {TreasureType::Super, 360, 10}, {TreasureType::Super, 361, 20},
                          {TreasureType::Super, 1, 10},    {TreasureType::Super, 0, 0},    {TreasureType::Common, 1441, 3000},
                          {TreasureType::Common, 720, 1000}, {TreasureType::Common, -5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " with " + std::to_string(c.secondsLeft) + " s left");
        EXPECT_EQ(TreasureManager::OpenNowPrice(c.type, c.secondsLeft), c.price);
    }
}

TEST_F(TreasureGrantTest, AnOpeningPaysTheRewardOnceAndTakesOnlyWhatItUses) {
    const TreasureGrant superGrant = *TreasureGrant::For(TreasureType::Super);
    const TreasureGrant commonGrant = *TreasureGrant::For(TreasureType::Common);
    struct Case {
        const char* name;
        TreasureRewardModel box;
        TreasureOpening way;
        int price;
        int keys;       // of the box's kind
        int gems;       // balance before
        TreasureOpenResult result;
        int keysAfter;
        // Leaves the grant out because the check adds it for opened boxes: paying 790 from 1000
        // gives 210 here, and the stored balance must be 210 plus the grant's gems.
        int gemsAfter;  // before the reward
    };
    // One second past the Super box's eight hours: 28801 seconds have gone by against a cool-down
    // of 28800, so nothing remains.
    const int ready = NOW - 8 * 3600 - 1;
    // The cases pin what decides the result. LOCKED can be claimed ten seconds after its start,
    // while LOCKING needs the cool-down to be over. A key is spent only on a box still counting. A
    // price needs the full balance, so 789 against 790 is refused with nothing taken, and a
    // negative price is refused instead of adding gems.
    const Case cases[] = {
        {"a claim after the cool-down", Box(5, TreasureType::Super, TreasureState::LOCKING, ready), TreasureOpening::Claim, 0, 1, 100,
         TreasureOpenResult::Opened, 1, 100},
        {"a claim of a LOCKED box", Box(5, TreasureType::Super, TreasureState::LOCKED, NOW - 10), TreasureOpening::Claim, 0, 0, 100,
         TreasureOpenResult::Opened, 0, 100},
        {"a claim before the cool-down", Box(5, TreasureType::Super, TreasureState::LOCKING, NOW - 60), TreasureOpening::Claim, 0, 1, 100,
         TreasureOpenResult::NotReady, 1, 100},
        {"a key opens a counting box", Box(5, TreasureType::Super, TreasureState::LOCKING, NOW - 60), TreasureOpening::Key, 0, 2, 100,
         TreasureOpenResult::Opened, 1, 100},
        {"no key", Box(5, TreasureType::Super, TreasureState::LOCKING, NOW - 60), TreasureOpening::Key, 0, 0, 100,
         TreasureOpenResult::NoKey, 0, 100},
        {"a finished box keeps the key", Box(5, TreasureType::Super, TreasureState::LOCKING, ready), TreasureOpening::Key, 0, 1, 100,
         TreasureOpenResult::Opened, 1, 100},
        {"the shown price is paid", Box(5, TreasureType::Super, TreasureState::LOCKING, NOW - 60), TreasureOpening::Price, 790, 0, 1000,
         TreasureOpenResult::Opened, 0, 210},
        {"too little for the price", Box(5, TreasureType::Super, TreasureState::LOCKING, NOW - 60), TreasureOpening::Price, 790, 0, 789,
         TreasureOpenResult::TooLittle, 0, 789},
        {"a box waiting for its timing", Box(5, TreasureType::Super, TreasureState::UNLOCK, 0), TreasureOpening::Price, 10, 1, 1000,
         TreasureOpenResult::NotReady, 1, 1000},
        {"a negative price", Box(5, TreasureType::Super, TreasureState::LOCKING, NOW - 60), TreasureOpening::Price, -5, 0, 100,
         TreasureOpenResult::TooLittle, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one database, so a reload alone does not undo the previous one. Gems,
        // coins, both key stacks and the box list are therefore written afresh below.
        Restart();
        server.now = NOW;
        AccountRecord& account = AccountRecord::Instance();
        account.Gems = c.gems;
        account.Coins = 0;
        ASSERT_TRUE(account.Update());
        SetBag(101, c.keys);
        SetBag(102, 3);  // the common box's keys never open a super box
        TreasureManager& record = TreasureManager::Instance();
        // Box 4 is a bystander: opening box 5 must remove that box alone and leave this one in the
        // stored list.
        record.TreasureList = {Box(4, TreasureType::Common, TreasureState::LOCKING, NOW - 60), c.box};
        ASSERT_TRUE(record.Update());
        int refreshes = 0;
        // The lambda holds refreshes by reference, so the listener must be removed before this
        // iteration ends, and with the same delegate that was added.
        const auto onRefresh = engine::Delegate<void()>::FromFunction([&] { ++refreshes; }, &refreshes);
        GameEventsCenter::TreasureRefresh.AddListener(onRefresh);

        EXPECT_EQ(record.OpenBox(5, c.way, c.price), c.result);
        const bool opened = c.result == TreasureOpenResult::Opened;
        EXPECT_EQ(refreshes, opened ? 1 : 0);
        // Repeating the call shows that a success cannot be repeated, since the box is gone, and
        // that a refusal changed nothing that would alter the next answer.
        EXPECT_EQ(record.OpenBox(5, c.way, c.price), opened ? TreasureOpenResult::NoBox : c.result) << "a second opening pays nothing";
        GameEventsCenter::TreasureRefresh.RemoveListener(onRefresh);

        // Reloading makes the checks below read what was saved, not what OpenBox left in memory.
        Restart();
        const AccountRecord& stored = AccountRecord::Instance();
        EXPECT_EQ(TreasureManager::Instance().FindTreasure(5) == nullptr, opened);
        EXPECT_NE(TreasureManager::Instance().FindTreasure(4), nullptr) << "the other box stays";
        EXPECT_EQ(stored.Gems, c.gemsAfter + (opened ? superGrant.Gems : 0));
        EXPECT_EQ(stored.Coins, opened ? superGrant.Coins : 0);
        EXPECT_EQ(Bag(101), c.keysAfter);
        EXPECT_EQ(Bag(102), 3 + (opened ? 1 : 0)) << "the super box grants one common key";
    }
    (void)commonGrant;
}

TEST_F(TreasureGrantTest, ACommonBoxOpensWithItemOneHundredTwoAndPaysInCoins) {
    TreasureManager& record = TreasureManager::Instance();
    record.TreasureList = {Box(8, TreasureType::Common, TreasureState::LOCKING, NOW - 60)};
    ASSERT_TRUE(record.Update());
    // Four keys of the other kind are held so that a NoKey answer proves they are not accepted;
    // the later count of 4 proves they are not spent either.
    SetBag(101, 4);
    SetBag(102, 0);
    EXPECT_EQ(record.OpenBox(8, TreasureOpening::Key), TreasureOpenResult::NoKey) << "item 101 is the super box's key";
    SetBag(102, 1);
    const int coins = AccountRecord::Instance().Coins;
    EXPECT_EQ(record.OpenBox(8, TreasureOpening::Key), TreasureOpenResult::Opened);
    EXPECT_EQ(Bag(102), 0);
    EXPECT_EQ(Bag(101), 4);
    EXPECT_EQ(AccountRecord::Instance().Coins, coins + TreasureGrant::For(TreasureType::Common)->Coins);
}

TEST_F(TreasureGrantTest, NoServerTimeOrARefusedWriteChangesNothing) {
    TreasureManager& record = TreasureManager::Instance();
    record.TreasureList = {Box(5, TreasureType::Super, TreasureState::LOCKED, NOW - 10)};
    ASSERT_TRUE(record.Update());
    AccountRecord& account = AccountRecord::Instance();
    const int gems = account.Gems, coins = account.Coins;
    server.now = -1;
    EXPECT_EQ(record.OpenBox(5, TreasureOpening::Claim), TreasureOpenResult::NoServerTime);
    server.now = NOW;
    RefuseAll refuse;
    // Installed only now, because the box list above had to be stored first. The claim itself
    // would succeed, as the box is LOCKED, so the refused write is the sole reason for
    // WriteFailed.
    engine::Services::InstallBorrowed<ISaveWriteWatch>(&refuse);
    {
        engine::LogCapture quiet;
        EXPECT_EQ(record.OpenBox(5, TreasureOpening::Claim), TreasureOpenResult::WriteFailed);
    }
    // Memory is checked before the reload and the stored save after it. A refused opening must
    // roll back the live records too, or the player would see a reward that was never saved.
    EXPECT_NE(record.FindTreasure(5), nullptr);
    EXPECT_EQ(account.Gems, gems);
    EXPECT_EQ(account.Coins, coins);
    engine::Services::Uninstall<ISaveWriteWatch>();
    Restart();
    EXPECT_NE(TreasureManager::Instance().FindTreasure(5), nullptr);
    EXPECT_EQ(AccountRecord::Instance().Gems, gems);
    EXPECT_EQ(Bag(102), 0);
}

// A real save across restarts on the desktop's server clock (the UTC wall clock), moved by hand: the
// box counts down by that clock, is never longer than its cool-down when the clock goes back, and is
// claimable once the cool-down has passed, once.
TEST_F(TreasureGrantTest, ASavedBoxFollowsTheServerClockAcrossRestarts) {
    // The fake clock counts milliseconds, and widening to 64 bits before multiplying keeps NOW *
    // 1000 from overflowing an int.
    auto wall = std::make_shared<engine::FakeWallClock>(int64_t{NOW} * 1000);
    engine::Clock::SetWall(wall);
    class WallServerTime : public IServerTimestampSource {
    public:
        int GetServerTimestamp() override { return static_cast<int>(engine::Clock::UnixSeconds()); }
    } clock;
    // Replaces the fixture's server with a local object, which must be swapped out again before
    // this test returns.
    engine::Services::InstallBorrowed<IServerTimestampSource>(&clock);
    const int coolDown = TreasureGrant::For(TreasureType::Super)->ColdDownTime;
    // The step table is written for eight hours, so a changed cool-down stops the test here
    // instead of giving puzzling differences below.
    ASSERT_EQ(coolDown, 8 * 3600);
    TreasureManager::Instance().TreasureList = {Box(5, TreasureType::Super, TreasureState::LOCKING, NOW)};
    ASSERT_TRUE(TreasureManager::Instance().Update());
    const int gems = AccountRecord::Instance().Gems;
    struct Step {
        const char* what;
        double moveHours;
        int remaining;
        TreasureOpenResult claim;
    };
    // Moves add up, so the hours since the start run 3, 1, -2, 11 and 12. Remaining time is 8
    // minus that, held between 0 and 8: five hours, seven, eight instead of ten, then none. A
    // remaining value of -1 means that the box must be gone.
    const Step steps[] = {
        {"three hours on", 3, 5 * 3600, TreasureOpenResult::NotReady},
        {"two hours back", -2, 7 * 3600, TreasureOpenResult::NotReady},
        {"back before the start: never longer than the cool-down", -3, 8 * 3600, TreasureOpenResult::NotReady},
        {"thirteen hours on", 13, 0, TreasureOpenResult::Opened},
        {"opened boxes stay opened", 1, -1, TreasureOpenResult::NoBox},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        wall->AdvanceSeconds(step.moveHours * 3600);
        Restart();
        TreasureManager& record = TreasureManager::Instance();
        const TreasureRewardModel* box = record.FindTreasure(5);
        if (step.remaining >= 0) {
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(TreasureManager::RemainingSeconds(*box, clock.GetServerTimestamp()), step.remaining);
        } else {
            EXPECT_EQ(box, nullptr);
        }
        // The claim is tried at each step, so an early refusal must also leave the box intact for
        // the steps that follow.
        EXPECT_EQ(record.OpenBox(5, TreasureOpening::Claim), step.claim);
    }
    Restart();
    EXPECT_EQ(AccountRecord::Instance().Gems, gems + TreasureGrant::For(TreasureType::Super)->Gems) << "paid once";
    engine::Services::Uninstall<IServerTimestampSource>();
    engine::Services::InstallBorrowed<IServerTimestampSource>(&server);
    engine::Clock::SetWall(nullptr);
}


TEST_F(TreasureGrantTest, ABoxOpeningKilledAtAnyWriteLeavesTheSavePaidWithTheBoxGoneOrUntouched) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    AccountRecord& account = AccountRecord::Instance();
    account.Gems = 1000;
    account.Coins = 0;
    ASSERT_TRUE(account.Update());
    SetBag(102, 0);
    TreasureManager::Instance().TreasureList = {Box(5, TreasureType::Super, TreasureState::LOCKING, NOW - 60),
                                                Box(6, TreasureType::Common, TreasureState::LOCKING, NOW - 60)};
    ASSERT_TRUE(TreasureManager::Instance().Update());
    const TreasureGrant grant = *TreasureGrant::For(TreasureType::Super);
    Restart();
    // The connection is closed so that the baseline is copied from a file not in use, and so that
    // the child runs do not share an open database with this process.
    db.Close();

    const std::string file = folder.File("fixture.db"), kept = folder.File("baseline.db");
    std::filesystem::copy_file(file, kept);
    // Runs one opening in a child process and returns its wait status. Each run must begin from
    // the baseline, since a box opened by an earlier run would no longer be there to open. The
    // first callback loads both records, leaving only the opening to the second.
    auto openInChild = [&](int killAt) {
        return RunKilledBeforeWrite(
            file, kept, killAt,
            [] {
                ResetRecords();
                TreasureManager::Instance();
                AccountRecord::Instance();
            },
            [] { return TreasureManager::Instance().OpenBox(5, TreasureOpening::Price, 790) == TreasureOpenResult::Opened; });
    };

    // With 0 nothing is killed, and the child's exit status gives the number of writes. An exit
    // status carries only eight bits, so the bound of 100 below keeps the count well inside what
    // it can report.
    const int reference = openInChild(0);
    ASSERT_TRUE(WIFEXITED(reference));
    const int writes = WEXITSTATUS(reference);
    ASSERT_GE(writes, 1);
    ASSERT_LT(writes, 100);

    bool sawPaid = false, sawUntouched = false;
    // The extra round past the last write is the one that runs to completion. With three writes,
    // rounds 1 to 3 must die by SIGKILL and round 4 must exit normally.
    for (int killAt = 1; killAt <= writes + 1; ++killAt) {
        SCOPED_TRACE("killed before write " + std::to_string(killAt));
        const int status = openInChild(killAt);
        EXPECT_EQ(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, killAt <= writes);
        ASSERT_TRUE(db.Open(file, "fixture-key"));
        DatabaseHelper::UseConnection(&db);
        Restart();
        const TreasureManager& record = TreasureManager::Instance();
        const AccountRecord& stored = AccountRecord::Instance();
        ASSERT_NE(record.FindTreasure(6), nullptr) << "the other box is never touched";
        // The box tells which of the two permitted outcomes happened, and the gems, coins and key
        // must all agree with it. A mix, such as gems taken while the box is still there, fails in
        // either branch.
        if (record.FindTreasure(5) == nullptr) {
            sawPaid = true;
            EXPECT_EQ(stored.Gems, 1000 - 790 + grant.Gems);
            EXPECT_EQ(stored.Coins, grant.Coins);
            EXPECT_EQ(Bag(102), 1);
        } else {
            sawUntouched = true;
            EXPECT_EQ(stored.Gems, 1000);
            EXPECT_EQ(stored.Coins, 0);
            EXPECT_EQ(Bag(102), 0);
        }
        // Records loaded in this round are dropped before their connection closes, so the next
        // round reads the file afresh.
        ResetRecords();
        db.Close();
    }
    // Both outcomes must turn up, otherwise the loop could pass without having tested one of the
    // branches.
    EXPECT_TRUE(sawPaid);
    EXPECT_TRUE(sawUntouched);
    // Opened again because the loop leaves the database closed, while the fixture had it open when
    // the test began.
    ASSERT_TRUE(db.Open(file, "fixture-key"));
    DatabaseHelper::UseConnection(&db);
    engine::Log::SetMinLevel(engine::LogLevel::Info);
}

}  // namespace
