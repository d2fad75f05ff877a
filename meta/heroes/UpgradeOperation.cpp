/*
 * Carries out the player's changes to owned heroes, keeping the records in memory and the database
 * in step. The level-up, reset and merge share one path: check, remember the old values, change
 * the records, write them inside a transaction, then let Finish commit or roll back. A refusal
 * restores the remembered values; a success drops the cached stat sheets before events go out. The
 * equipment actions write through the database helper and have no record to restore.
 */
#include "meta/heroes/UpgradeOperation.h"

#include <algorithm>
#include <set>

#include "battle/services/IBattleAnalytics.h"
#include "battle/unit/AscensionRules.h"
#include "data/DatabaseHelper.h"
#include "data/db/Transaction.h"
#include "data/records/AccountRecord.h"
#include "data/records/AccountRecordIterator.h"
#include "data/records/HeroStore.h"
#include "data/records/SaturatingInt.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "foundation/Reg.h"
#include "foundation/events/EventDispatcherExtension.h"
#include "meta/heroes/UpgradeContent.h"
#include "platform/audio/SoundHelper.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/lang/LanguageManager.h"

namespace {

void Send(AppEventType type) { EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, type); }

// The open game connection, or nullptr (logged).
DbConnection* OpenConnection(const char* action) {
    DbConnection* db = DatabaseHelper::Instance().Connection();
    if (!db || !db->IsOpen()) {
        LOG_ERROR(action, ": the game database is not open");
        return nullptr;
    }
    return db;
}

// Commits, or rolls back when anything before failed or the commit itself is refused.
bool Finish(Transaction& tx, bool ok) {
    if (ok && tx.Commit()) return true;
    // A refused commit may or may not leave the transaction open, so the rollback depends on
    // Active().
    if (tx.Active()) tx.Rollback();
    return false;
}

constexpr EquipmentType kSlotOrder[] = {EquipmentType::Weapon, EquipmentType::Armor, EquipmentType::Helmet, EquipmentType::Shoes};

}  // namespace

UpgradeOperation::UpgradeOperation(TipSink showTip) : showTip_(std::move(showTip)) {}

// The language key of each tip the player sees.
std::string UpgradeOperation::TipKey(const std::string& text) {
    static const std::pair<const char*, const char*> keys[] = {
        {kTipLevelLimit, "upgrade_tip_level_limit"}, {kTipInsufficientCoins, "upgrade_tip_insufficient_coins"},
        {kTipStarLimit, "merge_star_limit"},         {kTipWrongMaterial, "merge_wrong_material"},
        {kTipAddHeroes, "merge_add_heroes"},
    };
    for (const auto& [tip, key] : keys) {
        // Compares the characters, not the pointers, so a tip that was copied into a string still
        // finds its key.
        if (text == tip) return key;
    }
    return {};
}

void UpgradeOperation::Tip(const std::string& text) const {
    if (showTip_) {
        // The sink receives the original English text; translation happens only on the way to the
        // dialog.
        showTip_(text);
        return;
    }
    const std::string key = TipKey(text);
    // A text without a key is shown as it stands.
    TipsDialog::ShowDialog(key.empty() ? text : LanguageManager::Instance().Get(key));
}

// [SECTION] level-up

int UpgradeOperation::GetUpgradeLevelCap(const HeroData& heroData) {
    return AccountRecordIterator::LevelCap(static_cast<int>(heroData.Quality));
}

bool UpgradeOperation::CanUpgradeHero(const HeroData& heroData, std::string& tipContext) const {
    // Strictly below the cap: with a cap of 80, a level 79 hero may still rise to 80, and a level
    // 80 hero is refused.
    if (heroData.Lv < GetUpgradeLevelCap(heroData)) {
        tipContext.clear();
        return true;
    }
    tipContext = kTipLevelLimit;
    return false;
}

std::optional<UpgradeHeroCost> UpgradeOperation::GetUpgradeHeroCost(const HeroData& heroData) {
    // Rows are keyed by the level being reached, so a level 7 hero pays row 8.
    const int key = heroData.Lv + 1;
    if (auto it = costs_.find(key); it != costs_.end()) return it->second;
    std::optional<UpgradeHeroCost> row = DatabaseHelper::Instance().GetUpgradeCost(key);
    // A missing row is not cached, so the next call asks the database again.
    if (!row) {
        LOG_ERROR("no upgrade cost for level ", key, ": the level-up is refused");
        return std::nullopt;
    }
    // Drops the row that was added first; a cache hit does not renew a row's place. The map and
    // the order list must change together.
    if (costs_.size() >= kCostCacheSize) {
        costs_.erase(costOrder_.front());
        costOrder_.pop_front();
    }
    costs_.emplace(key, *row);
    costOrder_.push_back(key);
    return row;
}

// The returned reference points into the cache and lasts until that entry is forgotten or evicted,
// so copy the sheet if it must outlive either. Adding other heroes does not move it, since map
// entries stay in place.
const BattleHero& UpgradeOperation::GetBattleHero(const HeroData& heroData) {
    if (auto it = battleHeroes_.find(heroData.Id); it != battleHeroes_.end()) return it->second;
    if (battleHeroes_.size() >= kBattleHeroCacheSize) {
        battleHeroes_.erase(battleHeroOrder_.front());
        battleHeroOrder_.pop_front();
    }
    // The sheet holds its own copy: a later change of the record does not alter the cached before-values.
    auto [it, added] = battleHeroes_.emplace(heroData.Id, BattleHero(std::make_shared<HeroData>(heroData)));
    (void)added;
    battleHeroOrder_.push_back(heroData.Id);
    return it->second;
}

void UpgradeOperation::ForgetBattleHero(int recordId) {
    battleHeroes_.erase(recordId);
    // Clearing the map alone would leave an old id in the order list, and a later eviction could
    // then remove the wrong sheet or none.
    battleHeroOrder_.remove(recordId);
}

bool UpgradeOperation::UpgradeHero(HeroData& heroData, const std::string& additional) {
    std::string tip;
    if (!CanUpgradeHero(heroData, tip)) {
        Tip(tip);
        return false;
    }
    const std::optional<UpgradeHeroCost> cost = GetUpgradeHeroCost(heroData);
    if (!cost) return false;
    // A row without its own spend entry costs its coins alone, with no gems or hero experience.
    const CurrencySpend spend = cost->currencySpend.value_or(CurrencySpend{cost->Coins, 0, 0});
    AccountRecord& account = AccountRecord::Instance();
    if (!spend.CanUpgrade(tip) || account.Gems < spend.Gems || account.HeroExp < spend.HeroExp) {
        // The spend check may supply its own tip; the coin tip is the fallback, also when gems or
        // hero experience are short.
        Tip(tip.empty() ? std::string(kTipInsufficientCoins) : tip);
        return false;
    }
    DbConnection* db = OpenConnection("level-up");
    if (!db) return false;

    // Copied, and taken before the level changes: the cache entry is dropped further down, which
    // would leave a reference dangling.
    BattleHero source = GetBattleHero(heroData);
    const int oldLv = heroData.Lv;
    const int oldCoins = account.Coins, oldGems = account.Gems, oldExp = account.HeroExp;
    Transaction tx(*db);
    // The records change first because the writes below take their values from them.
    ++heroData.Lv;
    account.Coins = ReduceToZero(account.Coins, spend.Coins);
    account.Gems = ReduceToZero(account.Gems, spend.Gems);
    account.HeroExp = ReduceToZero(account.HeroExp, spend.HeroExp);
    // The chain stops at the first failure, so the account is not written once the hero row has
    // been refused.
    const bool ok = tx.Active() && DatabaseHelper::Instance().UpdateItem(heroData) && account.Update();
    if (!Finish(tx, ok)) {
        heroData.Lv = oldLv;
        account.Coins = oldCoins;
        account.Gems = oldGems;
        account.HeroExp = oldExp;
        LOG_ERROR("hero ", heroData.Id, " not levelled up (", additional, "): the database refused it");
        return false;
    }
    // Must come before the next lookup, which would otherwise return the sheet of the old level as
    // the new one.
    ForgetBattleHero(heroData.Id);
    lastCurrent_.emplace(GetBattleHero(heroData));
    lastSource_.emplace(source);
    Send(AppEventType::UPDATE_CURRENCY);
    SoundHelper::LevelUp();
    UpgradeContent::ShowGains(*lastSource_, *lastCurrent_);
    if (IBattleAnalytics* analytics = engine::Services::Find<IBattleAnalytics>()) analytics->UpgradeHero(heroData, additional);
    return true;
}

// [SECTION] reset and merge

bool UpgradeOperation::ResetHero(HeroData& heroData) {
    DbConnection* db = OpenConnection("hero reset");
    if (!db) return false;
    // Worked out while the record still has its old level; after the reset to 1 the sum would be
    // for level 1.
    const int refund = DatabaseHelper::Instance().GetCurrentLevelHeroUpgradeTotalCost(heroData.Lv).Coins;
    AccountRecord& account = AccountRecord::Instance();
    const int oldLv = heroData.Lv;
    const int oldCoins = account.Coins;
    Transaction tx(*db);
    heroData.Lv = 1;
    account.Coins = SaturatingAdd(account.Coins, refund);
    const bool ok = tx.Active() && DatabaseHelper::Instance().UpdateItem(heroData) && account.Update();
    if (!Finish(tx, ok)) {
        heroData.Lv = oldLv;
        account.Coins = oldCoins;
        LOG_ERROR("hero ", heroData.Id, " not reset: the database refused it");
        return false;
    }
    ForgetBattleHero(heroData.Id);
    Send(AppEventType::UPDATE_CURRENCY);
    Send(AppEventType::GET_NEW_CARD);
    return true;
}

bool UpgradeOperation::MergeHeroes(const std::vector<std::shared_ptr<HeroData>>& selected, std::optional<BattleHero>* before,
                                   std::optional<BattleHero>* after) {
    if (selected.size() != 3) {
        Tip(kTipAddHeroes);
        return false;
    }
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    std::set<int> ids;
    for (const auto& card : selected) {
        // Ownership is decided by the record object itself, so a copy with equal values does not
        // pass.
        const bool owned = card && std::any_of(store.collectedHeroes.begin(), store.collectedHeroes.end(),
                                               [&](const std::shared_ptr<HeroData>& h) { return h == card; });
        // The null and ownership test comes first, so selected[0] has been checked before its
        // fields are read. The id set rejects the same record chosen twice.
        if (!owned || card->HeroId != selected[0]->HeroId || card->Star != selected[0]->Star || !ids.insert(card->Id).second) {
            Tip(kTipWrongMaterial);
            return false;
        }
    }
    std::shared_ptr<HeroData> kept = selected[0];
    for (std::size_t i = 1; i < selected.size(); ++i) {
        // Only a higher level replaces the choice: for levels 10, 30, 30 the second card stays.
        if (selected[i]->Lv > kept->Lv) kept = selected[i];
    }
    if (kept->Star >= AscensionRules::StarCap(kept->Quality)) {
        Tip(kTipStarLimit);
        return false;
    }
    DbConnection* db = OpenConnection("merge");
    if (!db) return false;

    DatabaseHelper& helper = DatabaseHelper::Instance();
    AccountRecord& account = AccountRecord::Instance();
    // What memory looked like, to put back when the database refuses.
    const std::vector<std::shared_ptr<HeroData>> heroesBefore = store.collectedHeroes;
    const std::vector<std::shared_ptr<FightHeroInfo>> lineUpBefore = store.fightHeroInfos;
    // The saved pointers alone would not undo a change made inside a line-up entry, so the values
    // are kept as well.
    std::vector<FightHeroInfo> lineUpValues;
    for (const auto& info : lineUpBefore) lineUpValues.push_back(*info);
    const int oldStar = kept->Star;
    const int oldCoins = account.Coins;
    // Built from a copy of the record, so the star added below does not reach the "before" sheet.
    BattleHero sheetBefore(std::make_shared<HeroData>(*kept));

    Transaction tx(*db);
    bool ok = tx.Active();
    int refund = 0;
    for (const auto& card : selected) {
        if (!ok) break;
        if (card == kept) continue;
        // Looked up before the card is removed, while its line-up entry can still be found by id.
        std::optional<int> boardPosition;
        for (const auto& info : store.fightHeroInfos) {
            if (info->Id == card->Id) boardPosition = info->boardPosition;
        }
        refund = SaturatingAdd(refund, helper.GetCurrentLevelHeroUpgradeTotalCost(card->Lv).Coins);
        ok = store.RemoveCollectedHero(*card);
        // The kept hero's id goes into the consumed card's board position.
        if (ok && boardPosition) ok = store.UpdateFightHero(*boardPosition, kept->Id);
    }
    // Runs even after a failed removal; the restore below then takes the star and the coins back.
    ++kept->Star;
    account.Coins = SaturatingAdd(account.Coins, refund);
    ok = ok && helper.UpdateItem(*kept) && account.Update();
    if (!Finish(tx, ok)) {
        store.collectedHeroes = heroesBefore;
        store.fightHeroInfos = lineUpBefore;
        // Writes the old values back into the same entry objects, so other holders of those
        // pointers see them too.
        for (std::size_t i = 0; i < lineUpBefore.size(); ++i) *lineUpBefore[i] = lineUpValues[i];
        kept->Star = oldStar;
        account.Coins = oldCoins;
        LOG_ERROR("heroes not merged: the database refused it");
        return false;
    }
    // All three ids go: two records are gone and the third has a new star.
    for (const auto& card : selected) ForgetBattleHero(card->Id);
    if (before) before->emplace(sheetBefore);
    if (after) after->emplace(BattleHero(std::make_shared<HeroData>(*kept)));
    Send(AppEventType::GET_NEW_CARD);
    Send(AppEventType::UPDATE_CURRENCY);
    Send(AppEventType::Hero_Ascended);
    return true;
}

// [SECTION] equipment

bool UpgradeOperation::TakeOffAll(const HeroData& heroData) {
    std::optional<std::vector<EquipmentData>> worn = DatabaseHelper::Instance().GetUserHeroEquipmentData(heroData);
    if (!worn) return false;
    for (EquipmentData& item : *worn) {
        if (!DatabaseHelper::Instance().RemoveEquipmentFromHero(&item)) return false;
    }
    return true;
}

bool UpgradeOperation::RemoveAllEquipments(const HeroData& heroData) {
    DbConnection* db = OpenConnection("equipment removal");
    if (!db) return false;
    Transaction tx(*db);
    if (!Finish(tx, tx.Active() && TakeOffAll(heroData))) {
        LOG_ERROR("equipment of hero ", heroData.Id, " not taken off: the database refused it");
        return false;
    }
    ForgetBattleHero(heroData.Id);
    return true;
}

bool UpgradeOperation::EquipBest(const HeroData& heroData) {
    DbConnection* db = OpenConnection("auto-equip");
    if (!db) return false;
    // The item search below needs the hero row for its attribute.
    if (!heroData.Hero) {
        LOG_ERROR("hero ", heroData.Id, " not equipped: its hero row is missing");
        return false;
    }
    DatabaseHelper& helper = DatabaseHelper::Instance();
    Transaction tx(*db);
    // Taking everything off first lets the hero's own items compete again as free ones in the
    // search below.
    bool ok = tx.Active() && TakeOffAll(heroData);
    for (EquipmentType type : kSlotOrder) {
        if (!ok) break;
        std::vector<EquipmentData> items = helper.GetUserAvailableEquipmentData(type, heroData.Hero->AttributeType);
        // Takes the first item with no wearer, so the order of the helper's list decides which one
        // counts as best.
        auto free = std::find_if(items.begin(), items.end(), [](const EquipmentData& item) { return item.HeroDataId == 0; });
        // A slot with no free item stays empty and does not count as a failure.
        if (free != items.end()) ok = helper.AddEquipmentToHero(heroData, &*free);
    }
    if (!Finish(tx, ok)) {
        LOG_ERROR("hero ", heroData.Id, " not equipped: the database refused it");
        return false;
    }
    ForgetBattleHero(heroData.Id);
    return true;
}
