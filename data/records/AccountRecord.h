#pragma once
// [SECTION] AccountRecord
// The player's account (one row): currencies, level and chapter progress, and the two stores of the
// player's collections (heroes and line-up, bag items), made when the record is first loaded.
//
// Currency sums saturate at the int range instead of wrapping; reductions stop at 0. Saving writes the
// row at once; "announcing" dispatches UPDATE_CURRENCY (no payload) on Reg::EventDispatcher after it.

#include <memory>
#include <vector>

#include "data/records/CurrencySpend.h"
#include "data/records/RewardContext.h"
#include "data/records/SingleTableEntity.h"
#include "foundation/game/GameEnums.h"

class BagStore;
class HeroStore;
struct UpgradeHeroCost;

class AccountRecord : public SingleTableEntity<AccountRecord> {
public:
    static constexpr int MAX_LEVEL = 280;
    static constexpr int LAST_CHAPTER = 9;

    AccountRecord();
    AccountRecord(AccountRecord&&) noexcept;
    AccountRecord& operator=(AccountRecord&&) noexcept;
    ~AccountRecord() override;

    // Not stored; made by OnInit.
    std::unique_ptr<BagStore> bagStore;
    std::unique_ptr<HeroStore> heroStore;

    int Coins = 999999;
    int Gems = 200;
    int AccountExp = 0;  // grows with rewards of item 3; nothing else reads it
    int HeroExp = 0;
    int CurrentLevel = 1;  // overall level, 1 to 280
    int AccountLevel = 0;
    int LotteryCardCount = 0;
    int CurrentChapter = 1;         // 1 to 9
    int CurrentLevelByChapter = 1;  // 1 to the chapter's level count

    // The stores (made on first use when the record was built without OnInit).
    HeroStore& GetHeroStore();
    BagStore& GetBagStore();

    // The start-up calls it so the row is loaded at a known moment; does nothing itself.
    void Init() {}

    // [SECTION] currencies
    void AddCoins(int coins);
    void ReduceCoins(int coins);
    void AddGems(int gems);
    void ReduceGems(int gems);
    void AddHeroExp(int exp);
    void ReduceHeroExp(int exp);
    void AddExp(int exp);  // saves, no event
    void SetCoins(int coins) { Coins = coins; }  // neither saves nor announces
    void SetGems(int gems) { Gems = gems; }
    void SetCurrentLevel(int level);  // saves
    // Refund of upgrade costs (coins and hero experience) when heroes are merged; saves, no event.
    void ReturnCurrencyCost(const UpgradeHeroCost& cost);
    // Reduces coins, gems and hero experience in turn, then saves and announces once more.
    void Reduce(const CurrencySpend& cost);
    void ReduceCurrencyBalance(CurrencyType type, int count);
    int GetCurrencyBalance(CurrencyType type) const;  // 0 for Exp and None

    // [SECTION] level progress
    // A level was won: the overall level (up to 280) and the chapter fields advance; passing the last
    // level of chapters 1 to 8 opens the next chapter and raises Reg::IsPassChapter. Saves; false when
    // the row could not be written (the record then holds the advance in memory only).
    bool LevelFinish();
    // Overall level to chapter and level within it, over the chapter configuration.
    static void TotalLevelToChapterLevel(int totalLevel, int& chapter, int& level);
    void CalculateChapter();  // chapter fields from CurrentLevel, not saved
    int ReturnRewardLevel() const;

    // [SECTION] rewards
    // Grants the whole list or nothing. Every entry is checked first (a hero or equipment id that the
    // static tables do not know rejects the list), then all of it is written in one transaction; the
    // events follow once it is committed. False (logged, nothing granted) when the list is rejected or
    // the database refuses a write.
    bool DistributeRewards(const std::vector<RewardContext>& rewardContexts);
    // One battle's outcome as one commit: its rewards and, when won, the level advance (as
    // LevelFinish). All of it or nothing: when anything is refused the database and the record
    // (currencies, level and chapter, Reg::IsPassChapter) are as they were, and false. A run killed at
    // any instant therefore never pays a level twice nor advances without its payout.
    bool FinishBattle(const std::vector<RewardContext>& rewardContexts, bool won);

    static const TableDescriptor<AccountRecord>& Describe();

protected:
    void OnInit() override;

private:
    void ChangeCurrency();  // save and announce
    void AdvanceLevel();    // LevelFinish's advance, in memory
    bool Grant(const std::vector<RewardContext>& rewardContexts, bool advanceLevel);
    static void Announce();
};
