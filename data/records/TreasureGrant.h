#pragma once
// [SECTION] TreasureGrant
// What each kind of treasure box is made of and what claiming it grants: one row per kind in the data
// file "CSV/TreasureGrants.csv" (Id = the TreasureType value), with the box's cool-down, the currency and
// the open-now price a new box of that kind carries, and the reward columns every reward table shares.
// The file is read when asked (it is two rows); a missing file or kind gives no grant.

#include <optional>
#include <string>
#include <vector>

#include "data/records/TreasureManager.h"
#include "data/tables/RewardTable.h"

struct TreasureGrant : RewardTable {
    int ColdDownTime = 0;   // seconds
    int CurrencyType = 0;   // a ::CurrencyType value: the open-now price's currency
    int ColdDownCost = 0;   // the open-now price shown before the countdown ticks

    static constexpr const char* PATH = "CSV/TreasureGrants";  // res/CSV/TreasureGrants.csv

    static const TableColumns<TreasureGrant>& Columns();
    static const TableDescriptor<TreasureGrant>& Describe() { return Columns().Table(); }
    static const CsvFields<TreasureGrant>& CsvTable() { return Columns().Csv(); }

    // Every row of the data file, in file order (empty when the file is missing).
    static std::vector<TreasureGrant> All();
    // The row of that kind, or nullopt.
    static std::optional<TreasureGrant> For(TreasureType type);
    // A new box of that kind as the row describes it, waiting for its timing (UNLOCK, not begun);
    // nullopt without a row. Nothing in the game hands boxes out: fixture saves and tools use this.
    static std::optional<TreasureRewardModel> NewBox(TreasureType type, int id);
};
