/*
 * Turns a reward row into reward contexts by copying it into a Reward and letting that parse it,
 * and registers the shared reward columns for the level and chapter tables.
 */
#include "data/tables/RewardTable.h"

#include "data/records/Reward.h"
#include "engine/core/Log.h"

std::optional<std::vector<RewardContext>> RewardTable::TryParseRewardContexts(std::string& error) const {
    Reward reward;
    // Coins, gems, exp and hero exp join the item lists as ids 1 to 4, in that order in both
    // strings. ItemId "7" with quantity "2", Coins 100, Gems 5, Exp 0 and HeroExp 30 gives
    // "7,1,2,3,4" and "2,100,5,0,30". An empty list gets no leading comma.
    reward.ItemId = ItemId + (ItemId.empty() ? "" : ",") + "1,2,3,4";
    reward.ItemQuantity = ItemQuantity + (ItemQuantity.empty() ? "" : ",") + std::to_string(Coins) + "," +
                          std::to_string(Gems) + "," + std::to_string(Exp) + "," + std::to_string(HeroExp);
    reward.Equipment = Equipment;
    reward.EquipmentQuantity = EquipmentQuantity;
    reward.Hero = Hero;
    reward.HeroQuantity = HeroQuantity;
    auto parsed = reward.TryParseRewardContexts(error);
    // Puts the row's Id in front, so the message shows which row failed.
    if (!parsed) error = "reward row " + std::to_string(Id) + ": " + error;
    return parsed;
}

std::vector<RewardContext> RewardTable::ParseRewardContexts() const {
    std::string error;
    return RewardsOrNothing(TryParseRewardContexts(error), error);
}

const TableColumns<LevelRewards>& LevelRewards::Columns() {
    // The lambda gives AddRewardColumns a named table to fill before the static is initialised
    // from it.
    static const TableColumns<LevelRewards> table = [] {
        TableColumns<LevelRewards> t("LevelRewards");
        RewardTable::AddRewardColumns(t);
        return t;
    }();
    return table;
}

const TableColumns<ChapterRewards>& ChapterRewards::Columns() {
    static const TableColumns<ChapterRewards> table = [] {
        TableColumns<ChapterRewards> t("ChapterRewards");
        RewardTable::AddRewardColumns(t);
        return t;
    }();
    return table;
}
