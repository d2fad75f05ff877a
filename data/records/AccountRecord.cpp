/*
 * Keeps the player's balances and level progress in memory and stores them as one database row
 * through Update. Small changers adjust a member and store the row, and those that go through
 * ChangeCurrency also dispatch UPDATE_CURRENCY. Battle results and reward lists go through Grant
 * instead, which checks the list, applies it in one transaction and puts remembered values back
 * when a write fails. Progress is held twice, as a running level number and as a chapter with a
 * level inside it; the chapter configuration translates between the two.
 */
#include "data/records/AccountRecord.h"

#include "data/db/Transaction.h"
#include "data/records/BagStore.h"
#include "data/records/ChapterConfig.h"
#include "data/records/GameCounter.h"
#include "data/records/HeroStore.h"
#include "data/records/SaturatingInt.h"
#include "data/tables/UpgradeHeroCost.h"
#include "foundation/Reg.h"
#include "foundation/events/EventDispatcherExtension.h"

// Defaulted here, where BagStore and HeroStore are complete types; destroying a unique_ptr to a
// type that is only declared does not compile.
AccountRecord::AccountRecord() = default;
AccountRecord::AccountRecord(AccountRecord&&) noexcept = default;
AccountRecord& AccountRecord::operator=(AccountRecord&&) noexcept = default;
AccountRecord::~AccountRecord() = default;

// Replaces both stores, so a reference taken earlier from GetHeroStore or GetBagStore must not be
// used after this call.
void AccountRecord::OnInit() {
    bagStore = std::make_unique<BagStore>();
    heroStore = std::make_unique<HeroStore>();
}

HeroStore& AccountRecord::GetHeroStore() {
    if (!heroStore) heroStore = std::make_unique<HeroStore>();
    return *heroStore;
}

BagStore& AccountRecord::GetBagStore() {
    if (!bagStore) bagStore = std::make_unique<BagStore>();
    return *bagStore;
}

void AccountRecord::Announce() { EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::UPDATE_CURRENCY); }

// The row write comes first and the event second, so listeners are not called ahead of the write.
void AccountRecord::ChangeCurrency() {
    Update();
    Announce();
}

void AccountRecord::AddCoins(int coins) {
    Coins = SaturatingAdd(Coins, coins);
    ChangeCurrency();
}
// Nothing tells the caller whether the balance covered the amount; one that needs to know compares
// GetCurrencyBalance first.
void AccountRecord::ReduceCoins(int coins) {
    Coins = ReduceToZero(Coins, coins);
    ChangeCurrency();
}
void AccountRecord::AddGems(int gems) {
    Gems = SaturatingAdd(Gems, gems);
    ChangeCurrency();
}
void AccountRecord::ReduceGems(int gems) {
    Gems = ReduceToZero(Gems, gems);
    ChangeCurrency();
}
void AccountRecord::AddHeroExp(int exp) {
    HeroExp = SaturatingAdd(HeroExp, exp);
    ChangeCurrency();
}
void AccountRecord::ReduceHeroExp(int exp) {
    HeroExp = ReduceToZero(HeroExp, exp);
    ChangeCurrency();
}
// Stores the row without an UPDATE_CURRENCY event; Grant likewise counts no announcement for
// account experience.
void AccountRecord::AddExp(int exp) {
    AccountExp = SaturatingAdd(AccountExp, exp);
    Update();
}
// Sets the running level only. The chapter pair keeps its old values until CalculateChapter
// derives it again.
void AccountRecord::SetCurrentLevel(int level) {
    CurrentLevel = level;
    Update();
}

// Adds to the members directly instead of calling AddCoins and AddHeroExp, which gives one row
// write for both amounts and no event.
void AccountRecord::ReturnCurrencyCost(const UpgradeHeroCost& cost) {
    Coins = SaturatingAdd(Coins, cost.Coins);
    HeroExp = SaturatingAdd(HeroExp, cost.HeroExp);
    Update();
}

void AccountRecord::Reduce(const CurrencySpend& cost) {
    ReduceCoins(cost.Coins);
    ReduceGems(cost.Gems);
    ReduceHeroExp(cost.HeroExp);
    ChangeCurrency();
}

void AccountRecord::ReduceCurrencyBalance(CurrencyType type, int count) {
    switch (type) {
        case CurrencyType::Coins: ReduceCoins(count); break;
        case CurrencyType::Gems: ReduceGems(count); break;
        case CurrencyType::HeroExp: ReduceHeroExp(count); break;
        default: break;
    }
}

int AccountRecord::GetCurrencyBalance(CurrencyType type) const {
    switch (type) {
        case CurrencyType::Coins: return Coins;
        case CurrencyType::Gems: return Gems;
        case CurrencyType::HeroExp: return HeroExp;
        default: return 0;
    }
}

// [SECTION] level progress

bool AccountRecord::LevelFinish() {
    AdvanceLevel();
    return Update();
}

// Changes memory only, so the caller must call Update. With a levelCount of 10, level 9 of chapter
// 1 becomes level 10, and level 10 becomes chapter 2, level 1. At the end of LAST_CHAPTER the
// chapter pair stays put, while CurrentLevel can still rise to MAX_LEVEL.
void AccountRecord::AdvanceLevel() {
    if (CurrentLevel < MAX_LEVEL) ++CurrentLevel;
    const ChapterData* chapter = ChapterManager::Instance().GetChapterById(CurrentChapter);
    if (!chapter) {
        LOG_ERROR("chapter ", CurrentChapter, " is not in the chapter configuration; the chapter fields stay as they are");
    } else if (CurrentLevelByChapter < chapter->levelCount) {
        ++CurrentLevelByChapter;
    } else if (CurrentChapter < LAST_CHAPTER) {
        Reg::IsPassChapter = true;
        ++CurrentChapter;
        CurrentLevelByChapter = 1;
    }
}

// Walks the chapters in list order, taking each one's level count off the total until the rest
// fits. With counts 10 and 15, total 18 leaves 8 after chapter 1 and gives chapter 2, level 8.
// Without a configuration the result is chapter 1, level 1.
void AccountRecord::TotalLevelToChapterLevel(int totalLevel, int& chapter, int& level) {
    chapter = 1;
    level = 1;
    const AllChapterData* config = ChapterManager::Instance().GetAllChapterData();
    if (!config) return;
    for (const ChapterData& entry : config->allChapterData) {
        // Equality counts as a fit, so total 10 in a chapter of 10 is its last level, not the
        // start of the next.
        if (entry.levelCount >= totalLevel) {
            level = totalLevel;
            return;
        }
        ++chapter;
        totalLevel -= entry.levelCount;
    }
}

void AccountRecord::CalculateChapter() { TotalLevelToChapterLevel(CurrentLevel, CurrentChapter, CurrentLevelByChapter); }

// The way back from the chapter pair to a running number: with counts 10 and 15, chapter 2, level
// 8 gives 10 + 8 = 18.
int AccountRecord::ReturnRewardLevel() const {
    int sum = 0;
    const ChapterManager& chapters = ChapterManager::Instance();
    for (int chapter = 1; chapter < CurrentChapter; ++chapter) sum += chapters.CurrentChapterLevelCount(chapter);
    return sum + CurrentLevelByChapter;
}

// [SECTION] rewards

bool AccountRecord::DistributeRewards(const std::vector<RewardContext>& rewardContexts) {
    return Grant(rewardContexts, false);
}

bool AccountRecord::FinishBattle(const std::vector<RewardContext>& rewardContexts, bool won) {
    return Grant(rewardContexts, won);
}

// Works in three stages: check hero and equipment ids before anything changes, apply the list
// inside a transaction, then commit and dispatch events or restore the old values.
bool AccountRecord::Grant(const std::vector<RewardContext>& rewardContexts, bool advanceLevel) {
    DatabaseHelper& helper = DatabaseHelper::Instance();
    for (const RewardContext& reward : rewardContexts) {
        if (reward.rewardItemNum <= 0) continue;
        if (reward.storeType == StoreType::Heroes && !helper.GetHeroById(reward.rewardItemId)) {
            LOG_ERROR("reward of hero ", reward.rewardItemId, " refused: the hero table has no such hero; nothing of the list was granted");
            return false;
        }
        if (reward.storeType == StoreType::Equipment && !helper.GetEquipmentById(reward.rewardItemId)) {
            LOG_ERROR("reward of equipment ", reward.rewardItemId,
                      " refused: the equipment table has no such kind; nothing of the list was granted");
            return false;
        }
    }
    DbConnection* db = helper.Connection();
    if (!db || !db->IsOpen()) {
        LOG_ERROR("rewards not granted: the game database is not open");
        return false;
    }

    // What the memory holds now, put back when the database refuses a write.
    const int coins = Coins, gems = Gems, accountExp = AccountExp, heroExp = HeroExp;
    const int level = CurrentLevel, chapter = CurrentChapter, levelByChapter = CurrentLevelByChapter;
    const bool passChapter = Reg::IsPassChapter;
    HeroStore& heroes = GetHeroStore();
    const std::size_t heroCount = heroes.collectedHeroes.size();
    GameCounter& counter = GameCounter::Instance();
    // A copy, not a reference, because the live counter may change while rewards are applied.
    const GameCounter counterBefore = counter;

    int announcements = 0, newHeroes = 0;
    bool ok = true;
    Transaction tx(*db);
    // If no transaction could be started, the loop stops at its first test and control falls
    // through to the failure branch.
    ok = tx.Active();
    for (const RewardContext& reward : rewardContexts) {
        if (!ok) break;
        const int n = reward.rewardItemNum;
        switch (reward.storeType) {
            case StoreType::Currency:
                switch (reward.rewardItemId) {
                    case StoreItemKeys::Coins: Coins = SaturatingAdd(Coins, n); ++announcements; break;
                    case StoreItemKeys::Gems: Gems = SaturatingAdd(Gems, n); ++announcements; break;
                    case StoreItemKeys::Exp: AccountExp = SaturatingAdd(AccountExp, n); break;
                    case StoreItemKeys::HeroExp: HeroExp = SaturatingAdd(HeroExp, n); ++announcements; break;
                    default: break;
                }
                break;
            case StoreType::Equipment:
                for (int i = 0; i < n && ok; ++i) {
                    EquipmentData item;
                    item.EquipmentId = reward.rewardItemId;
                    ok = helper.InsertItem(item);
                }
                break;
            case StoreType::Heroes:
                for (int i = 0; i < n && ok; ++i) {
                    // A null result ends the loops and fails the whole list; the GET_NEW_CARD
                    // events are only counted here and wait for the commit.
                    ok = heroes.AddDefaultQualityHeroSilently(reward.rewardItemId, 1) != nullptr;
                    if (ok) ++newHeroes;
                }
                break;
            default: ok = GetBagStore().AddStoreItem(reward.rewardItemId, n); break;
        }
    }
    if (ok && advanceLevel) AdvanceLevel();
    // The row is written before the commit, so balances, level progress and inserted items become
    // permanent together. After an earlier failure neither call runs.
    ok = ok && Update() && tx.Commit();
    if (!ok) {
        if (tx.Active()) tx.Rollback();
        // The rollback covers the database alone, so memory is restored by hand. A further member
        // changed during the grant needs a saved value above and a line here.
        Coins = coins;
        Gems = gems;
        AccountExp = accountExp;
        HeroExp = heroExp;
        CurrentLevel = level;
        CurrentChapter = chapter;
        CurrentLevelByChapter = levelByChapter;
        Reg::IsPassChapter = passChapter;
        // Cuts the list back to its old length, which relies on new heroes being appended at the
        // end.
        heroes.collectedHeroes.resize(heroCount);
        counter.AcquireHeroesNum = counterBefore.AcquireHeroesNum;
        counter.CollectEliteHeroes = counterBefore.CollectEliteHeroes;
        counter.AccumulateCoins = counterBefore.AccumulateCoins;
        LOG_ERROR("rewards not granted: the database refused a write (", db->LastError(), ")");
        return false;
    }
    // Events go out only after the commit, so no listener reacts to a reward that is then rolled
    // back. There is one per currency reward and one per new hero: a reward of 3 heroes dispatches
    // GET_NEW_CARD three times.
    for (int i = 0; i < announcements; ++i) Announce();
    for (int i = 0; i < newHeroes; ++i) EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::GET_NEW_CARD);
    return true;
}

const TableDescriptor<AccountRecord>& AccountRecord::Describe() {
    // Built once, on the first call, and shared afterwards. The quoted column names are
    // independent of the member names, so renaming a member must leave its text unchanged for
    // existing rows to match.
    static const TableDescriptor<AccountRecord> table = TableDescriptor<AccountRecord>("AccountRecord")
                                                            .Key("Id", &AccountRecord::Id, KeyKind::Assigned)
                                                            .Column("Coins", &AccountRecord::Coins)
                                                            .Column("Gems", &AccountRecord::Gems)
                                                            .Column("AccountExp", &AccountRecord::AccountExp)
                                                            .Column("HeroExp", &AccountRecord::HeroExp)
                                                            .Column("CurrentLevel", &AccountRecord::CurrentLevel)
                                                            .Column("AccountLevel", &AccountRecord::AccountLevel)
                                                            .Column("LotteryCardCount", &AccountRecord::LotteryCardCount)
                                                            .Column("CurrentChapter", &AccountRecord::CurrentChapter)
                                                            .Column("CurrentLevelByChapter", &AccountRecord::CurrentLevelByChapter);
    return table;
}
