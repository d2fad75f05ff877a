#pragma once
// [SECTION] RewardTable
// The columns every reward table shares: four currency amounts and three pairs of comma-separated
// lists (bag items, equipment, heroes). LevelRewards is keyed by the overall level, ChapterRewards by
// the chapter; both keys are auto-increment, so row n of the data file is level (chapter) n.

#include <optional>
#include <string>
#include <vector>

#include "data/tables/TableColumns.h"
#include "data/records/RewardContext.h"
#include "data/tables/TableEntity.h"

struct RewardTable : TableEntity {
    int Id = 0;
    int QuestId = 0;
    int Coins = 0;
    int Gems = 0;
    int Exp = 0;
    int HeroExp = 0;
    std::string ItemId;
    std::string ItemQuantity;
    std::string Equipment;
    std::string EquipmentQuantity;
    std::string Hero;
    std::string HeroQuantity;

    // The row's rewards: its bag items, then the four currencies (ids 1 to 4, those above 0), then
    // equipment, then heroes. The row is not changed. A malformed list is logged and gives an empty
    // list; TryParseRewardContexts says why instead.
    std::vector<RewardContext> ParseRewardContexts() const;
    std::optional<std::vector<RewardContext>> TryParseRewardContexts(std::string& error) const;

    // Adds the reward columns, in their order, to the description of a reward table.
    template <class T>
    static TableColumns<T>& AddRewardColumns(TableColumns<T>& table) {
        return table.Key("Id", &RewardTable::Id, KeyKind::AutoIncrement)
            .Column("QuestId", &RewardTable::QuestId)
            .Column("Coins", &RewardTable::Coins)
            .Column("Gems", &RewardTable::Gems)
            .Column("Exp", &RewardTable::Exp)
            .Column("HeroExp", &RewardTable::HeroExp)
            .Column("ItemId", &RewardTable::ItemId)
            .Column("ItemQuantity", &RewardTable::ItemQuantity)
            .Column("Equipment", &RewardTable::Equipment)
            .Column("EquipmentQuantity", &RewardTable::EquipmentQuantity)
            .Column("Hero", &RewardTable::Hero)
            .Column("HeroQuantity", &RewardTable::HeroQuantity);
    }
};

struct LevelRewards : RewardTable {
    static const TableColumns<LevelRewards>& Columns();
    static const TableDescriptor<LevelRewards>& Describe() { return Columns().Table(); }
    static const CsvFields<LevelRewards>& CsvTable() { return Columns().Csv(); }
};

struct ChapterRewards : LevelRewards {
    static const TableColumns<ChapterRewards>& Columns();
    static const TableDescriptor<ChapterRewards>& Describe() { return Columns().Table(); }
    static const CsvFields<ChapterRewards>& CsvTable() { return Columns().Csv(); }
};
