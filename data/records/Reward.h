#pragma once
// [SECTION] Reward
// A reward written as three pairs of comma-separated lists (bag items, equipment, heroes), as the
// reward tables hold it; in memory only. Parsing turns it into RewardContext entries:
//   - an empty id list gives nothing; otherwise ids and amounts are cut at every comma and each piece
//     must be a decimal integer (a sign and surrounding blanks are allowed);
//   - the amount at the same position goes with each id; an amount of 0 or less skips the entry;
//   - in the bag-item list the ids 1 to 4 are currencies.
// A malformed list (a piece that is not a number, fewer amounts than ids) is an error of the data: the
// parse fails as a whole and says why, it never yields half a reward.

#include <optional>
#include <string>
#include <vector>

#include "data/records/RewardContext.h"
#include "data/tables/TableEntity.h"

// The parsed list, or (logged as an error) nothing when parsing failed with `error`.
std::vector<RewardContext> RewardsOrNothing(std::optional<std::vector<RewardContext>> parsed, const std::string& error);

struct Reward : TableEntity {
    std::string ItemId;
    std::string ItemQuantity;
    std::string Equipment;
    std::string EquipmentQuantity;
    std::string Hero;
    std::string HeroQuantity;

    // Bag items, then equipment, then heroes. nullopt with error set when a list is malformed.
    std::optional<std::vector<RewardContext>> TryParseRewardContexts(std::string& error) const;
    // The same; a malformed reward is logged as an error and gives an empty list.
    std::vector<RewardContext> ParseRewardContexts() const;

    // One list pair of the given kind, appended to out. False with error when malformed.
    static bool ParsePair(const std::string& ids, const std::string& amounts, StoreType kind,
                          std::vector<RewardContext>& out, std::string& error);
};
