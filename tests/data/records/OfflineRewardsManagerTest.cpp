/*
 * Tests what the player earns while away: the amount offered, the claim that pays it and the
 * countdown to the twelve-hour cap. A fake wall clock feeds the server time, so a test moves time
 * by hand and switches `synced` off to make it unknown. GetCollect shows an amount, ClaimAt pays
 * its whole part to the account and keeps the fraction, and the stamp of the last claim is where
 * the next earnings start. Restarts between steps make the expectations depend on stored values.
 * The last test repeats a claim in child processes killed at successive writes, to show that
 * payment and stamp are saved together.
 */
#include "data/records/OfflineRewardsManager.h"

#include <cmath>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "data/db/SaveWrites.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/util/ServerTimestampSource.h"
#include "tests/data/records/GameDbFixture.h"
#include "tests/data/records/KillingWatch.h"

namespace {

constexpr int T0 = 1767225600;  // 2026-01-01T00:00:00Z, the fake wall clock's start
constexpr int HOUR = 3600;

// The desktop's server time: the UTC wall clock, once synced.
class WallServerTime : public IServerTimestampSource {
public:
    bool synced = true;
    // -1 stands for a time that is not known yet.
    int GetServerTimestamp() override { return synced ? static_cast<int>(engine::Clock::UnixSeconds()) : -1; }
};

class OfflineRewardsManagerTest : public GameDbFixture {
protected:
    // The clock and the time source must be set before a test first touches OfflineRewardsManager,
    // because its first load stamps the current server time.
    void SetUp() override {
        GameDbFixture::SetUp();
        engine::Clock::SetWall(wall);
        engine::Services::InstallBorrowed<IServerTimestampSource>(&server);
        ASSERT_TRUE(db.CreateTable<OfflineRewards>());
    }
    // The service is only borrowed and `server` is a member of this fixture, so it is uninstalled
    // before the fixture goes away. The base comes last because it closes the database.
    void TearDown() override {
        engine::Services::Uninstall<IServerTimestampSource>();
        engine::Clock::SetWall(nullptr);
        GameDbFixture::TearDown();
    }
    // The row's Id is the chapter number, by which the manager finds the rate for CurrentChapter.
    void AddRate(int chapter, float coinsPerMinute, float heroExpPerMinute) {
        OfflineRewards row;
        row.Id = chapter;
        row.CoinCoefficient = coinsPerMinute;
        row.HeroExpCoefficient = heroExpPerMinute;
        ASSERT_TRUE(db.Insert(row));
    }
    int Now() const { return static_cast<int>(engine::Clock::UnixSeconds()); }

    std::shared_ptr<engine::FakeWallClock> wall = std::make_shared<engine::FakeWallClock>();
    WallServerTime server;
};

TEST_F(OfflineRewardsManagerTest, CollectAndClaimFollowTheRatesTheCapAndTheRemainders) {
    struct Case {
        const char* name;
        bool hasRow;
        float coinsPerMinute, heroExpPerMinute;
        float coinRem, heroExpRem;
        int elapsed;  // seconds from the last claim to the collect
        float coins, heroExp;
        // Seconds until the cap: 43200 less the elapsed time, kept between 0 and 43200.
        int countDown;
    };
    // Each amount is the elapsed time, limited to 0 to 43200 seconds, times the rate a minute /
    // 60, plus the old remainder. For 2 seconds at 30 and 6 with remainders 0.75 and 0.5 that is 1
    // + 0.75 = 1.75 coins and 0.2 + 0.5 = 0.7 experience. Thirteen hours count as 43200 seconds,
    // so 21600 coins.
    const Case cases[] = {
        {"30 and 6 a minute over 100 s", true, 30.f, 6.f, 0.f, 0.f, 100, 50.f, 10.f, 43100},
        {"2.5 a minute over 10 s keeps the fraction", true, 2.5f, 0.f, 0.f, 0.f, 10, 10.f * 2.5f / 60.f, 0.f, 43190},
        {"13 hours pay exactly twelve", true, 30.f, 6.f, 0.f, 0.f, 13 * HOUR, 21600.f, 4320.f, 0},
        {"exactly twelve hours", true, 30.f, 6.f, 0.f, 0.f, 12 * HOUR, 21600.f, 4320.f, 0},
        {"a clock before the claim pays the remainders only", true, 30.f, 6.f, 0.25f, 0.5f, -HOUR, 0.25f, 0.5f, 43200},
        {"remainders add to the time's earnings", true, 30.f, 6.f, 0.75f, 0.5f, 2, 1.75f, 0.7f, 43198},
        {"a chapter without a row earns 2 and 1 a second", false, 0.f, 0.f, 0.f, 0.f, 100, 200.f, 100.f, 43100},
        {"half a point a minute still accrues", true, 30.f, 0.5f, 0.f, 0.f, 600, 300.f, 5.f, 42600},
    };
    int chapter = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++chapter;  // a chapter of its own per case
        if (c.hasRow) AddRate(chapter, c.coinsPerMinute, c.heroExpPerMinute);
        Restart();
        // The restart has just read the account anew, so the chapter is set after it and before
        // the rates are used.
        AccountRecord::Instance().CurrentChapter = chapter;
        OfflineRewardsManager& record = OfflineRewardsManager::Instance();
        // The case before has moved the stamp and left remainders; each case starts from its own.
        record.lastClaimTimestamp = T0;
        record.offlineEarnCoinRem = c.coinRem;
        record.offlineEarnHeroExpRem = c.heroExpRem;
        const int ts = T0 + c.elapsed;

        // Starting from -1 shows that GetCollect really fills in each result, including those that
        // are 0.
        float coins = -1.f, heroExp = -1.f;
        int countDown = -1;
        record.GetCollect(coins, heroExp, countDown, ts);
        EXPECT_NEAR(coins, c.coins, 1e-3);
        EXPECT_NEAR(heroExp, c.heroExp, 1e-3);
        EXPECT_EQ(countDown, c.countDown);
        // Without a row the manager uses its fallback rates, so the zeros in the case are not the
        // rates to expect.
        if (c.hasRow) {
            EXPECT_EQ(std::lround(record.SecondsCoins() * 60.f), std::lround(c.coinsPerMinute));
            EXPECT_EQ(static_cast<int>(std::floor(record.SecondsHeroExp() * 60.f)), static_cast<int>(c.heroExpPerMinute));
        }

        // The database is shared by all cases and the balances add up, so the checks compare
        // differences.
        const int coinsBefore = AccountRecord::Instance().Coins, heroExpBefore = AccountRecord::Instance().HeroExp;
        const int counterBefore = GameCounter::Instance().AccumulateCoins;
        float paidCoins = 0.f, paidHeroExp = 0.f;
        ASSERT_TRUE(record.ClaimAt(ts, &paidCoins, &paidHeroExp));
        EXPECT_FLOAT_EQ(paidCoins, coins) << "the claim pays what was shown for its time";
        // The small addition keeps a float just below a whole number from losing a unit: 49.99999
        // has to count as 50. For 1.75 coins the whole part is 1, and 0.75 stays as the remainder.
        const int wholeCoins = static_cast<int>(c.coins + 1e-4f), wholeExp = static_cast<int>(c.heroExp + 1e-4f);
        // Once: a second claim at the same time finds nothing new.
        ASSERT_TRUE(record.ClaimAt(ts));

        Restart();
        EXPECT_EQ(AccountRecord::Instance().Coins - coinsBefore, wholeCoins);
        EXPECT_EQ(AccountRecord::Instance().HeroExp - heroExpBefore, wholeExp);
        EXPECT_EQ(GameCounter::Instance().AccumulateCoins - counterBefore, wholeCoins);
        // What the claim did not pay is stored for the next one: earnings of 0.7 experience pay
        // nothing now and keep 0.7.
        const OfflineRewardsManager& stored = OfflineRewardsManager::Instance();
        EXPECT_NEAR(stored.offlineEarnCoinRem, c.coins - static_cast<float>(wholeCoins), 1e-3);
        EXPECT_NEAR(stored.offlineEarnHeroExpRem, c.heroExp - static_cast<float>(wholeExp), 1e-3);
        EXPECT_GE(stored.offlineEarnCoinRem, 0.f);
        // In the case one hour before the claim, ts is T0 - 3600 and the stamp stays at T0. Moving
        // it back would pay the same hour twice.
        EXPECT_EQ(stored.lastClaimTimestamp, std::max(T0, ts)) << "a claim never moves the stamp back";
    }
}

TEST_F(OfflineRewardsManagerTest, AFirstStartWithoutServerTimeOffersNothingUntilTheFirstKnownTime) {
    // Has to come before the first Instance() call, which would otherwise stamp T0.
    server.synced = false;
    AccountRecord::Instance().CurrentChapter = 1;
    AddRate(1, 60.f, 60.f);
    OfflineRewardsManager& record = OfflineRewardsManager::Instance();
    EXPECT_EQ(record.lastClaimTimestamp, 0);
    float coins = -1.f, heroExp = -1.f;
    int countDown = -1;
    // A time of -1 makes the manager ask the server time source itself, and here that does not
    // know the time either.
    record.GetCollect(coins, heroExp, countDown, -1);
    EXPECT_EQ(coins, 0.f);
    EXPECT_EQ(heroExp, 0.f);
    EXPECT_EQ(countDown, 0);
    // Without a known time there is nothing to measure or stamp, so the claim fails.
    EXPECT_FALSE(record.ClaimAt(server.GetServerTimestamp()));

    // Synced later: the record stamps then and offers nothing for the time before.
    wall->AdvanceSeconds(5 * HOUR);
    server.synced = true;
    // This look finds no earlier stamp and sets it to now. The five hours that have passed earn
    // nothing, and the countdown starts from the full 43200.
    record.GetCollect(coins, heroExp, countDown, -1);
    EXPECT_EQ(coins, 0.f);
    EXPECT_EQ(countDown, 43200);
    EXPECT_EQ(record.lastClaimTimestamp, T0 + 5 * HOUR);
    wall->AdvanceSeconds(60);
    record.GetCollect(coins, heroExp, countDown, -1);
    EXPECT_FLOAT_EQ(coins, 60.f);
    EXPECT_FLOAT_EQ(heroExp, 60.f);

    // The stamp was written: a restart without server time keeps it and offers the last time seen.
    Restart();
    // Switched off after the restart but before the record loads, so the load itself sees no
    // server time.
    server.synced = false;
    EXPECT_EQ(OfflineRewardsManager::Instance().lastClaimTimestamp, T0 + 5 * HOUR);
    // The look before the restart saw the stamp + 60 seconds and stored that time, so the 60 coins
    // are offered again.
    OfflineRewardsManager::Instance().GetCollect(coins, heroExp, countDown, -1);
    EXPECT_FLOAT_EQ(coins, 60.f);
}

TEST_F(OfflineRewardsManagerTest, ASaveAcrossRestartsEarnsByTheServerClockAndNeverNegative) {
    AccountRecord::Instance().CurrentChapter = 1;
    AddRate(1, 60.f, 30.f);  // 1 coin and 0.5 hero experience a second
    // Discards what was loaded, so the first stamp is made on the next access below.
    Restart();
    ASSERT_EQ(OfflineRewardsManager::Instance().lastClaimTimestamp, T0) << "stamped at the first start";
    const int startCoins = AccountRecord::Instance().Coins;
    const int startExp = AccountRecord::Instance().HeroExp;

    struct Step {
        const char* name;
        int move;  // seconds the wall clock moves before the restart
        int coins, heroExp;
        int countDown;
    };
    // Each step starts from the last claim. The second claims at T0 + 16 hours. The third sets the
    // clock to T0 + 14 hours and pays nothing, leaving the stamp alone. The fourth reaches T0 + 17
    // hours, one hour past the stamp: 3600 coins and 1800 experience.
    const Step steps[] = {
        {"3 hours later", 3 * HOUR, 3 * HOUR, 3 * HOUR / 2, 43200 - 3 * HOUR},
        {"13 hours later: capped at twelve", 13 * HOUR, 12 * HOUR, 6 * HOUR, 0},
        {"the clock set back 2 hours", -2 * HOUR, 0, 0, 43200},
        {"3 hours on from there: 1 hour after the last claim", 3 * HOUR, HOUR, HOUR / 2, 43200 - HOUR},
    };
    // Running totals: the balance after each step must equal the start plus everything paid so
    // far, with nothing lost or paid twice.
    int paidCoins = 0, paidExp = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        wall->AdvanceSeconds(step.move);
        Restart();
        AccountRecord::Instance().CurrentChapter = 1;
        OfflineRewardsManager& record = OfflineRewardsManager::Instance();
        float coins = 0.f, heroExp = 0.f;
        int countDown = 0;
        record.GetCollect(coins, heroExp, countDown, -1);
        EXPECT_FLOAT_EQ(coins, static_cast<float>(step.coins));
        EXPECT_FLOAT_EQ(heroExp, static_cast<float>(step.heroExp));
        EXPECT_EQ(countDown, step.countDown);
        ASSERT_TRUE(record.ClaimAt(server.GetServerTimestamp()));
        paidCoins += step.coins;
        paidExp += step.heroExp;
        Restart();
        EXPECT_EQ(AccountRecord::Instance().Coins, startCoins + paidCoins);
        EXPECT_EQ(AccountRecord::Instance().HeroExp, startExp + paidExp);
        EXPECT_EQ(GameCounter::Instance().AccumulateCoins, paidCoins);
    }
}

// The countdown a look reads agrees with GetCollect's and writes nothing.
TEST_F(OfflineRewardsManagerTest, PeekingTheCountDownAgreesWithCollectingAndWritesNothing) {
    class CountWrites : public ISaveWriteWatch {
    public:
        int writes = 0;
        bool BeforeWrite(const std::string&) override {
            ++writes;
            return true;
        }
    } count;
    OfflineRewardsManager& record = OfflineRewardsManager::Instance();
    record.lastClaimTimestamp = T0;
    record.lastServerTime = T0;
    // Stores the stamp before the watch is installed, so this write is not counted.
    ASSERT_TRUE(record.Update());
    struct Case {
        const char* what;
        int at;  // seconds after the claim; the wall clock's server time
        int countDown;
    };
    // The order matters: the last case leaves three hours as the last server time seen, which the
    // check after the loop relies on.
    const Case cases[] = {{"just claimed", 0, 43200}, {"thirteen hours", 13 * HOUR, 0},
                          {"before the claim", -2 * HOUR, 43200}, {"three hours", 3 * HOUR, 43200 - 3 * HOUR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The milliseconds exceed 32 bits, so the sum is widened to int64_t before it is
        // multiplied.
        wall->SetUnixMilliseconds((int64_t{T0} + c.at) * 1000);
        // The watch covers the peek alone, since GetCollect may store the server time it sees.
        engine::Services::InstallBorrowed<ISaveWriteWatch>(&count);
        EXPECT_EQ(record.PeekCountDown(-1), c.countDown);
        EXPECT_EQ(count.writes, 0);
        engine::Services::Uninstall<ISaveWriteWatch>();
        float coins = 0.f, heroExp = 0.f;
        int countDown = -1;
        record.GetCollect(coins, heroExp, countDown, -1);
        EXPECT_EQ(countDown, c.countDown);
    }
    server.synced = false;
    wall->SetUnixMilliseconds((int64_t{T0} + 20 * HOUR) * 1000);
    // The wall clock stands at 20 hours but is ignored. The last look was at 3 hours, after one at
    // 13, so the time seen last counts and not the latest one.
    EXPECT_EQ(record.PeekCountDown(-1), 43200 - 3 * HOUR) << "without server time: the last server time seen";
}


TEST_F(OfflineRewardsManagerTest, AClaimKilledAtAnyWriteLeavesTheSavePaidAndStampedOrUntouched) {
    // Keeps the many child runs quiet; the level is put back at the end.
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    AccountRecord::Instance().CurrentChapter = 1;
    AddRate(1, 90.f, 30.f);  // 1.5 coins and 0.5 hero experience a second
    OfflineRewardsManager::Instance().offlineEarnCoinRem = 0.5f;
    OfflineRewardsManager::Instance().lastClaimTimestamp = T0;
    // The remainder and the stamp have to be in the file, because the children start from a copy
    // of it and not from this record.
    ASSERT_TRUE(OfflineRewardsManager::Instance().Update());
    const int coins0 = AccountRecord::Instance().Coins, exp0 = AccountRecord::Instance().HeroExp;
    const int ts = T0 + 1001;  // 0.5 + 1501.5 coins, 500.5 hero experience
    Restart();
    // Closed before the file is copied and before any fork: the copy is then complete, and no
    // child inherits an open SQLite connection.
    db.Close();

    const std::string file = folder.File("fixture.db"), kept = folder.File("baseline.db");
    std::filesystem::copy_file(file, kept);
    // Runs the claim in a child killed before write killAt (0: never); the child's exit code is the
    // number of writes it made.
    auto claimInChild = [&](int killAt) {
        return RunKilledBeforeWrite(
            file, kept, killAt,
            [] {
                // The child inherits the parent's records, so they are dropped and read again from
                // its own connection. Loading all three here keeps writes made while loading out
                // of the count, because the watch is installed afterwards.
                ResetRecords();
                AccountRecord::Instance().CurrentChapter = 1;
                OfflineRewardsManager::Instance();
                GameCounter::Instance();
            },
            [&] { return OfflineRewardsManager::Instance().ClaimAt(ts); });
    };

    // An undisturbed run tells how many writes the claim makes, which sets the range of the loop
    // below.
    const int reference = claimInChild(0);
    ASSERT_TRUE(WIFEXITED(reference));
    const int writes = WEXITSTATUS(reference);
    ASSERT_GE(writes, 1);
    // Exit codes 100 and 101 mean failure, so a write count must stay below them to be told apart.
    ASSERT_LT(writes, 100);

    bool sawPaid = false, sawUntouched = false;
    // The extra round at writes + 1 is never killed, so the sweep ends with a completed claim.
    for (int killAt = 1; killAt <= writes + 1; ++killAt) {
        SCOPED_TRACE("killed before write " + std::to_string(killAt));
        const int status = claimInChild(killAt);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_EQ(killed, killAt <= writes);
        // Opening the file after the child's death lets SQLite roll back a transaction that was
        // left half done.
        ASSERT_TRUE(db.Open(file, "fixture-key"));
        DatabaseHelper::UseConnection(&db);
        Restart();
        const OfflineRewardsManager& record = OfflineRewardsManager::Instance();
        const AccountRecord& account = AccountRecord::Instance();
        // The stamp decides which outcome is expected, and all other values must agree with it. A
        // moved stamp without the coins, or coins without the stamp, fails in either branch.
        const bool paid = record.lastClaimTimestamp == ts;
        if (paid) {
            sawPaid = true;
            // 1001 seconds at 1.5 coins plus the 0.5 remainder make exactly 1502. The 500.5
            // experience pays 500 and keeps 0.5.
            EXPECT_EQ(account.Coins, coins0 + 1502);
            EXPECT_EQ(account.HeroExp, exp0 + 500);
            EXPECT_EQ(GameCounter::Instance().AccumulateCoins, 1502);
            EXPECT_NEAR(record.offlineEarnCoinRem, 0.f, 1e-3);
            EXPECT_NEAR(record.offlineEarnHeroExpRem, 0.5f, 1e-3);
        } else {
            sawUntouched = true;
            EXPECT_EQ(record.lastClaimTimestamp, T0);
            EXPECT_EQ(account.Coins, coins0);
            EXPECT_EQ(account.HeroExp, exp0);
            EXPECT_EQ(GameCounter::Instance().AccumulateCoins, 0);
            EXPECT_FLOAT_EQ(record.offlineEarnCoinRem, 0.5f);
        }
        // The next round overwrites the file and forks again, so the parent must not hold it open.
        ResetRecords();
        db.Close();
    }
    // Seeing both outcomes shows that the kills fell on both sides of the commit; otherwise the
    // loop would have tested one branch only.
    EXPECT_TRUE(sawPaid);
    EXPECT_TRUE(sawUntouched);
    // Gives the fixture an open database again before TearDown runs.
    ASSERT_TRUE(db.Open(file, "fixture-key"));
    DatabaseHelper::UseConnection(&db);
    engine::Log::SetMinLevel(engine::LogLevel::Info);
}

}  // namespace
