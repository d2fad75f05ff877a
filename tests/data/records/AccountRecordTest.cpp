/*
 * Tests the account object that is shared by the whole process and its row in the database:
 * currencies, progress through levels and chapters, and the granting of rewards. Most tests change
 * the shared object, then compare it with the stored row and with the number of events sent, since
 * memory, file and announcements have to agree. The reward tests also make a write fail and expect
 * all of it to be undone, with no event for something that was not granted. The flag
 * Reg::IsPassChapter is global too, so tests clear it before a step that may set it.
 */
#include "data/records/AccountRecord.h"

#include <climits>

#include <gtest/gtest.h>

#include "data/records/BagStore.h"
#include "data/tables/StoreItem.h"
#include "foundation/events/EventDispatcher.h"
#include "tests/data/records/GameDbFixture.h"

namespace {

// Counts the application events of one type while alive.
class EventCounter {
public:
    explicit EventCounter(AppEventType type) : type_(type) {
        // The function captures this, so the counter must stay where it is while it is registered.
        // The destructor has to pass the same type and listener, or a later event would call into
        // a destroyed object.
        listener_ = EventListener::FromFunction([this](AppEvent&) { ++count; }, this);
        Reg::EventDispatcher.AddEventListener(type_, listener_, 0);
    }
    ~EventCounter() { Reg::EventDispatcher.RemoveEventListener(type_, listener_); }
    int count = 0;

private:
    AppEventType type_;
    EventListener listener_;
};

class AccountRecordTest : public GameDbFixture {
protected:
    AccountRecord& Account() { return AccountRecord::Instance(); }
    // Reads the saved row and not the shared object, which lets a test tell a stored change from
    // one that is only in memory. ASSERT cannot be used in a function that returns a value, hence
    // the separate check before front().
    AccountRecord Stored() {
        auto rows = db.List<AccountRecord>();
        EXPECT_EQ(rows.size(), 1u);
        return rows.empty() ? AccountRecord{} : std::move(rows.front());
    }
};

TEST_F(AccountRecordTest, FreshDatabaseGivesTheDefaultAccountOnce) {
    AccountRecord& account = Account();
    EXPECT_EQ(&AccountRecord::Instance(), &account);
    const AccountRecord stored = Stored();
    EXPECT_EQ(stored.Id, 1);
    EXPECT_EQ(stored.Coins, 999999);
    EXPECT_EQ(stored.Gems, 200);
    EXPECT_EQ(stored.CurrentLevel, 1);
    EXPECT_EQ(stored.CurrentChapter, 1);
    EXPECT_EQ(stored.CurrentLevelByChapter, 1);
    EXPECT_EQ(stored.AccountExp + stored.HeroExp + stored.AccountLevel + stored.LotteryCardCount, 0);
    ASSERT_TRUE(db.Execute("UPDATE AccountRecord SET Coins=5"));
    EXPECT_EQ(AccountRecord::Instance().Coins, 999999);  // not read again
    Restart();
    EXPECT_EQ(AccountRecord::Instance().Coins, 5);
}

TEST_F(AccountRecordTest, CurrencyChangesSaveAnnounceStopAtZeroAndSaturate) {
    AccountRecord& account = Account();
    EventCounter currency(AppEventType::UPDATE_CURRENCY);
    account.Coins = 300;
    account.ReduceCoins(500);
    EXPECT_EQ(account.Coins, 0);
    account.HeroExp = 150;
    account.ReduceHeroExp(100);
    EXPECT_EQ(account.HeroExp, 50);
    // Setting a member directly sends nothing; the two events come from the two Reduce calls.
    EXPECT_EQ(currency.count, 2);
    EXPECT_EQ(Stored().HeroExp, 50);

    account.AccountExp = 1000;
    // The balance for Exp stays 0 even with 1000 in AccountExp, so account experience cannot be
    // spent through it.
    EXPECT_EQ(account.GetCurrencyBalance(CurrencyType::Exp), 0);
    EXPECT_EQ(account.GetCurrencyBalance(CurrencyType::HeroExp), 50);

    account.Coins = 1000;
    currency.count = 0;
    account.Reduce(CurrencySpend{100, 0, 0});
    EXPECT_EQ(account.Coins, 900);
    // A single spend sends four events although two of its three amounts are 0, so receiving an
    // event does not prove that an amount changed.
    EXPECT_EQ(currency.count, 4);

    // INT_MAX - 5 + 100 would overflow a signed int, which is undefined behaviour, so the sum has
    // to stop at INT_MAX.
    account.Coins = INT_MAX - 5;
    account.AddCoins(100);
    EXPECT_EQ(account.Coins, INT_MAX);
    account.Gems = 10;
    // Taking away INT_MIN means adding 2147483648, a number that does not itself fit an int, so
    // simply negating the argument would already overflow. The true result, 2147483658, is cut to
    // INT_MAX.
    account.ReduceGems(INT_MIN);  // a negative reduction neither wraps nor overflows
    EXPECT_EQ(account.Gems, INT_MAX);
    EXPECT_EQ(Stored().Coins, INT_MAX);
}

TEST_F(AccountRecordTest, OverallLevelToChapterAndLevelWithChaptersOfUnequalLength) {
    const struct {
        // The numbers rest on chapters of 20 and 30 levels: 50 is the last level of chapter 2 and
        // 51 the first of chapter 3. A total of 0 gives level 0 of chapter 1, not an earlier
        // chapter.
        int total, chapter, level;
    } cases[] = {{20, 1, 20}, {21, 2, 1}, {50, 2, 30}, {51, 3, 1}, {0, 1, 0}, {1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        int chapter = -1, level = -1;
        AccountRecord::TotalLevelToChapterLevel(c.total, chapter, level);
        EXPECT_EQ(chapter, c.chapter);
        EXPECT_EQ(level, c.level);
    }
    AccountRecord& account = Account();
    // Level 35 lies past the 20 levels of chapter 1, so it is level 35 - 20 = 15 of chapter 2.
    account.CurrentLevel = 35;
    account.CalculateChapter();
    EXPECT_EQ(account.CurrentChapter, 2);
    EXPECT_EQ(account.CurrentLevelByChapter, 15);
    EXPECT_EQ(account.ReturnRewardLevel(), 35);
    EXPECT_EQ(Stored().CurrentChapter, 1);  // not saved
}

TEST_F(AccountRecordTest, LevelFinishWalksChaptersAndStopsAtTheEnds) {
    // Short chapters let two finishes cross a chapter boundary, and nine of them make chapter 9
    // the end. The cap of 280 does not come from these chapters, which hold 19 levels together, so
    // the test sets the overall level by hand to reach it.
    UseChapters({2, 3, 2, 2, 2, 2, 2, 2, 2});
    AccountRecord& account = Account();
    // From level 1: two levels of chapter 1, then chapter 2 opens.
    account.LevelFinish();
    EXPECT_EQ(account.CurrentLevelByChapter, 2);
    EXPECT_FALSE(Reg::IsPassChapter);
    account.LevelFinish();
    EXPECT_EQ(account.CurrentChapter, 2);
    EXPECT_EQ(account.CurrentLevelByChapter, 1);
    EXPECT_EQ(account.CurrentLevel, 3);
    EXPECT_TRUE(Reg::IsPassChapter);
    EXPECT_EQ(Stored().CurrentChapter, 2);

    // Cleared by hand so that the next finish has to set the flag itself.
    Reg::IsPassChapter = false;
    account.CurrentChapter = 8;
    account.CurrentLevelByChapter = 2;
    account.LevelFinish();  // last level of chapter 8
    EXPECT_EQ(account.CurrentChapter, 9);
    EXPECT_EQ(account.CurrentLevelByChapter, 1);
    EXPECT_TRUE(Reg::IsPassChapter);

    Reg::IsPassChapter = false;
    account.CurrentLevelByChapter = 2;
    account.CurrentLevel = 280;
    account.LevelFinish();  // last level of chapter 9, at the level cap
    // There is no chapter 10 to open, so the position stays on the last level and the flag stays
    // clear.
    EXPECT_EQ(account.CurrentChapter, 9);
    EXPECT_EQ(account.CurrentLevelByChapter, 2);
    EXPECT_EQ(account.CurrentLevel, 280);
    EXPECT_FALSE(Reg::IsPassChapter);

    account.CurrentChapter = 3;
    account.CurrentLevelByChapter = 1;
    account.LevelFinish();  // the cap holds the overall level while the chapter fields advance
    EXPECT_EQ(account.CurrentLevel, 280);
    EXPECT_EQ(account.CurrentLevelByChapter, 2);
}

// Adds what a reward can refer to: one Elite hero, one piece of equipment and six items. Id 1 is
// therefore valid for each of these kinds, while 99 is unknown.
class DistributeRewardsTest : public AccountRecordTest {
protected:
    void SetUp() override {
        AccountRecordTest::SetUp();
        AddHeroRows({HeroQuality::Elite});
        ASSERT_TRUE(db.CreateTable<Equipment>());
        Equipment sword;
        ASSERT_TRUE(db.Insert(sword));  // equipment 1
        ASSERT_TRUE(db.CreateTable<StoreItem>());
        StoreItem scroll;
        ASSERT_TRUE(db.Insert(scroll));  // item 1 ...
        // The same object is inserted again and again; the tests rely on each insert making a new
        // row with the next id.
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(db.Insert(scroll));  // ... to 6
        Account().Coins = 100;
        // Saves the 100 coins, so memory and file agree before a test starts and a rollback can be
        // checked against both.
        ASSERT_TRUE(Account().Update());
    }
};

TEST_F(DistributeRewardsTest, AWholeListIsGrantedWithItsEvents) {
    EventCounter currency(AppEventType::UPDATE_CURRENCY);
    EventCounter cards(AppEventType::GET_NEW_CARD);
    // Entries of several kinds share one list. Currency 1 raises the coins from 100 to 150 and
    // currency 3 adds account experience, while the unknown currency 5 is skipped. The counts of 0
    // and -1 grant nothing and take nothing away, so three equipment rows remain.
    const std::vector<RewardContext> rewards = {
        {1, 50, StoreType::Currency}, {3, 7, StoreType::Currency},  {5, 9, StoreType::Currency},
        {1, 3, StoreType::Equipment}, {1, 2, StoreType::Heroes},    {6, 4, StoreType::Misc},
        {1, 0, StoreType::Heroes},    {1, -1, StoreType::Equipment}};
    ASSERT_TRUE(Account().DistributeRewards(rewards));
    EXPECT_EQ(Account().Coins, 150);
    EXPECT_EQ(Account().AccountExp, 7);
    EXPECT_EQ(Stored().Coins, 150);
    EXPECT_EQ(Count("EquipmentData"), 3);  // one row per item
    for (const EquipmentData& item : db.List<EquipmentData>()) {
        EXPECT_EQ(item.Lv + item.HeroDataId + item.RemainPoints, 0);
    }
    EXPECT_EQ(Count("HeroData"), 2);
    ASSERT_EQ(Account().GetHeroStore().collectedHeroes.size(), 2u);
    EXPECT_EQ(Account().GetHeroStore().collectedHeroes[0]->Quality, HeroQuality::Elite);
    EXPECT_EQ(GameCounter::Instance().AcquireHeroesNum, 2);
    // Both cards are the Elite hero of row 1, so the general and the Elite counter rise by 2
    // alike.
    EXPECT_EQ(GameCounter::Instance().CollectEliteHeroes, 2);
    auto scrolls = Account().GetBagStore().GetBagItem(6);
    ASSERT_TRUE(scrolls.has_value());
    EXPECT_EQ(scrolls->Count, 4);
    EXPECT_EQ(currency.count, 1);  // coins only: account experience and unknown ids send nothing
    // Cards are announced one by one: a single entry with a count of 2 gives two events.
    EXPECT_EQ(cards.count, 2);
}

TEST_F(DistributeRewardsTest, AnUnknownHeroOrEquipmentRejectsTheWholeList) {
    EventCounter currency(AppEventType::UPDATE_CURRENCY);
    // The unknown entry stands last, after two that could be granted, so nothing before it may be
    // kept. An unknown currency, by contrast, is skipped and does not reject the list.
    for (const RewardContext& bad : {RewardContext(99, 1, StoreType::Heroes), RewardContext(99, 1, StoreType::Equipment)}) {
        SCOPED_TRACE(static_cast<int>(bad.storeType));
        engine::LogCapture log;
        EXPECT_FALSE(Account().DistributeRewards({{1, 50, StoreType::Currency}, {1, 1, StoreType::Equipment}, bad}));
        EXPECT_TRUE(log.Contains("nothing of the list was granted", engine::LogLevel::Error));
    }
    EXPECT_EQ(Account().Coins, 100);
    EXPECT_EQ(Stored().Coins, 100);
    EXPECT_EQ(Count("EquipmentData"), 0);
    EXPECT_EQ(currency.count, 0);
}

TEST_F(DistributeRewardsTest, ARefusedWriteRollsEverythingBack) {
    // Every id in the list exists, so the failure comes from the write itself and not from a check
    // made beforehand.
    ASSERT_TRUE(db.Execute("DROP TABLE StoreItemData"));  // the bag write will fail
    EventCounter cards(AppEventType::GET_NEW_CARD);
    engine::LogCapture log;
    EXPECT_FALSE(Account().DistributeRewards(
        {{1, 50, StoreType::Currency}, {1, 1, StoreType::Heroes}, {1, 2, StoreType::Equipment}, {6, 1, StoreType::Misc}}));
    EXPECT_TRUE(log.Contains("rewards not granted", engine::LogLevel::Error));
    // A transaction left open would hold later writes uncommitted.
    EXPECT_EQ(db.TransactionDepth(), 0);
    EXPECT_EQ(Account().Coins, 100);
    EXPECT_EQ(Stored().Coins, 100);
    EXPECT_EQ(Count("HeroData"), 0);
    EXPECT_EQ(Count("EquipmentData"), 0);
    EXPECT_TRUE(Account().GetHeroStore().collectedHeroes.empty());
    // The counter is checked twice: here in memory, and after the restart as it was stored.
    EXPECT_EQ(GameCounter::Instance().AcquireHeroesNum, 0);
    Restart();
    EXPECT_EQ(GameCounter::Instance().AcquireHeroesNum, 0);
    // An event for a card that was rolled back would announce a hero the player does not have.
    EXPECT_EQ(cards.count, 0);
}

// A battle's end is one commit: the payout and, for a win, the level advance. At the last level of a
// chapter, with the advance refused by the database, coins, level, chapter and the chapter-passed flag
// are all as they were, in memory and in the file; without the refusal they all move together.
TEST_F(DistributeRewardsTest, FinishBattleCommitsThePayoutAndTheAdvanceTogether) {
    // Chapter 1 has two levels, so a win at level 2 leads to overall level 3, which is level 1 of
    // chapter 2.
    UseChapters({2, 3});
    struct Case {
        const char* name;
        bool refuse;
    };
    // The refused case runs first and drops its trigger at the end, so the saved case starts from
    // the same values without it.
    for (const Case& c : {Case{"refused", true}, Case{"saved", false}}) {
        SCOPED_TRACE(c.name);
        AccountRecord& account = Account();
        account.Coins = 100;
        account.CurrentLevel = 2;
        account.CurrentChapter = 1;
        account.CurrentLevelByChapter = 2;
        ASSERT_TRUE(account.Update());
        Reg::IsPassChapter = false;
        if (c.refuse) {
            // The condition lets an update pass that leaves the level alone, so the refusal
            // strikes the advance and not the coins as such. In SQLite, RAISE(ABORT) undoes only
            // the failing statement, so earlier writes of the same transaction still have to be
            // rolled back.
            ASSERT_TRUE(db.Execute("CREATE TRIGGER refuse_advance BEFORE UPDATE OF CurrentLevel ON AccountRecord "
                                   "WHEN NEW.CurrentLevel <> OLD.CurrentLevel BEGIN SELECT RAISE(ABORT, 'full'); END"));
        }
        // Registered after the set-up, so only events sent by FinishBattle are counted.
        EventCounter currency(AppEventType::UPDATE_CURRENCY);
        engine::LogCapture log;
        EXPECT_EQ(account.FinishBattle({{1, 64, StoreType::Currency}}, true), !c.refuse);
        const AccountRecord stored = Stored();
        if (c.refuse) {
            EXPECT_EQ(account.Coins, 100);
            EXPECT_EQ(account.CurrentLevel, 2);
            EXPECT_EQ(account.CurrentChapter, 1);
            EXPECT_EQ(account.CurrentLevelByChapter, 2);
            EXPECT_FALSE(Reg::IsPassChapter);
            EXPECT_EQ(currency.count, 0);
            EXPECT_EQ(db.TransactionDepth(), 0);
            ASSERT_TRUE(db.Execute("DROP TRIGGER refuse_advance"));
        } else {
            EXPECT_EQ(account.Coins, 164);
            EXPECT_EQ(account.CurrentLevel, 3);
            EXPECT_EQ(account.CurrentChapter, 2);
            EXPECT_EQ(account.CurrentLevelByChapter, 1);
            EXPECT_TRUE(Reg::IsPassChapter);
            EXPECT_EQ(currency.count, 1);
        }
        // Whichever way the battle's end went, the stored row has to match the object in memory.
        EXPECT_EQ(stored.Coins, account.Coins);
        EXPECT_EQ(stored.CurrentLevel, account.CurrentLevel);
        EXPECT_EQ(stored.CurrentChapter, account.CurrentChapter);
        Reg::IsPassChapter = false;
    }
}

}  // namespace
