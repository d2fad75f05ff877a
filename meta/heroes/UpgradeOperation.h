#pragma once
// [SECTION] UpgradeOperation
// What the player does to an owned hero outside a battle: level it up with coins, reset it to level 1
// for the coins its levels cost, merge three copies into one more star, put on the best free items or
// take everything off. Each action is one transaction over the hero rows, the line-up, the items and the
// account row: when any write is refused nothing is stored, the records in memory are put back as they
// were and no event is sent. Events follow the commit.
//
// The stat sheets shown before and after a level-up are cached by record id (a freed record's address
// may come back as another hero), at most 10, and dropped whenever the hero's level, star or equipment
// changes or the hero is removed. The cost rows are cached by level, at most 50.
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/unit/BattleHero.h"
#include "data/records/HeroData.h"
#include "data/tables/UpgradeHeroCost.h"

class UpgradeOperation {
public:
    using TipSink = std::function<void(const std::string&)>;
    static constexpr std::size_t kBattleHeroCacheSize = 10;
    static constexpr std::size_t kCostCacheSize = 50;
    static constexpr const char* kTipLevelLimit = "Reach the level limit, please go to evolution!";
    static constexpr const char* kTipInsufficientCoins = "Insufficient Coins";
    static constexpr const char* kTipStarLimit = "This hero has reached its highest star";
    static constexpr const char* kTipWrongMaterial = "You can't use this to ascend your heroes";
    static constexpr const char* kTipAddHeroes = "Add heroes to initiate ascension";

    // Tips go to `showTip` (none: the tips dialog).
    explicit UpgradeOperation(TipSink showTip = {});

    // [SECTION] level-up
    // Quality Elite (3) or above: 20 x quality + 20; below: 80. The star plays no part.
    static int GetUpgradeLevelCap(const HeroData& heroData);
    // True (empty tip) below the level cap; else false with the level-limit tip.
    bool CanUpgradeHero(const HeroData& heroData, std::string& tipContext) const;
    // The cost row of the next level (level + 1); none (logged) when the table has no such row.
    std::optional<UpgradeHeroCost> GetUpgradeHeroCost(const HeroData& heroData);
    // One level up, charged once. Refused with a tip (nothing changes) at the cap, without a cost row or
    // when the coins are short of the cost. `additional` names where the level-up came from.
    bool UpgradeHero(HeroData& heroData, const std::string& additional);
    // The stat sheet of the record, from the cache when there.
    const BattleHero& GetBattleHero(const HeroData& heroData);
    // Stats before and after the last successful level-up (none before the first).
    const std::optional<BattleHero>& LastSource() const { return lastSource_; }
    const std::optional<BattleHero>& LastCurrent() const { return lastCurrent_; }

    // [SECTION] reset and merge
    // Level 1 and the coins of every cost row up to the hero's level back on the account.
    bool ResetHero(HeroData& heroData);
    // Three copies (same hero, same star, three different records of the collection; `selected[0]` is
    // the picked one): the highest level stays (ties: the earlier), gains a star and takes the board
    // place of a consumed copy that stood on the board; the other two are removed and the coins of their
    // levels refunded. Refused with a tip before anything is consumed when the kept hero is at its star
    // cap or the cards do not form a group. `before` and `after` get the kept hero's sheets.
    bool MergeHeroes(const std::vector<std::shared_ptr<HeroData>>& selected, std::optional<BattleHero>* before = nullptr,
                     std::optional<BattleHero>* after = nullptr);

    // [SECTION] equipment
    // Every worn item off, then per slot Weapon, Armor, Helmet, Shoes the best item of the hero's
    // attribute worn by nobody. Items of other heroes are never taken.
    bool EquipBest(const HeroData& heroData);
    // Every worn item off.
    bool RemoveAllEquipments(const HeroData& heroData);

    // The language key of a tip above (empty for any other text).
    static std::string TipKey(const std::string& text);

    // Drops the cached sheet of a record.
    void ForgetBattleHero(int recordId);
    bool HasCachedBattleHero(int recordId) const { return battleHeroes_.count(recordId) != 0; }

private:
    void Tip(const std::string& text) const;
    bool TakeOffAll(const HeroData& heroData);

    TipSink showTip_;
    std::map<int, BattleHero> battleHeroes_;  // by record id
    std::list<int> battleHeroOrder_;          // oldest first
    std::map<int, UpgradeHeroCost> costs_;    // by level
    std::list<int> costOrder_;
    std::optional<BattleHero> lastSource_;
    std::optional<BattleHero> lastCurrent_;
};
