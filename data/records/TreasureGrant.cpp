/*
 * Reads the grant rows from the CSV resource and builds new boxes from them. Both lookups go
 * through All(), which loads and parses the text again on each call, so no row is cached between
 * calls.
 */
#include "data/records/TreasureGrant.h"

#include "data/io/CsvHelper.h"
#include "engine/resources/Resources.h"

const TableColumns<TreasureGrant>& TreasureGrant::Columns() {
    // Built once, on the first call. The shared reward columns are added before this table's own.
    static const TableColumns<TreasureGrant> table = [] {
        TableColumns<TreasureGrant> t("TreasureGrants");
        RewardTable::AddRewardColumns(t);
        t.Column("ColdDownTime", &TreasureGrant::ColdDownTime)
            .Column("CurrencyType", &TreasureGrant::CurrencyType)
            .Column("ColdDownCost", &TreasureGrant::ColdDownCost);
        return t;
    }();
    return table;
}

std::vector<TreasureGrant> TreasureGrant::All() {
    const std::optional<std::string> text = engine::Resources::LoadText(PATH);
    if (!text) {
        LOG_ERROR("the treasure grants (", PATH, ") are missing: boxes grant nothing");
        return {};
    }
    return CsvHelper::ReadContent<TreasureGrant>(*text, '#');
}

std::optional<TreasureGrant> TreasureGrant::For(TreasureType type) {
    for (TreasureGrant& row : All()) {
        // The row is copied out, because the list from All() is gone once this returns.
        if (row.Id == static_cast<int>(type)) return row;
    }
    return std::nullopt;
}

std::optional<TreasureRewardModel> TreasureGrant::NewBox(TreasureType type, int id) {
    const std::optional<TreasureGrant> row = For(type);
    if (!row) return std::nullopt;
    TreasureRewardModel box;
    box.id = id;
    box.TreasureType = static_cast<int>(type);
    box.CurrencyType = static_cast<::CurrencyType>(row->CurrencyType);
    box.ColdDownCost = row->ColdDownCost;
    box.ColdDownTime = row->ColdDownTime;
    // With no start time, RemainingSeconds reports the full cool-down for this box.
    box.UnlockBeginTime = 0;
    box.RewardState = TreasureState::UNLOCK;
    return box;
}
