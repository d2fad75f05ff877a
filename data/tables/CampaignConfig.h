#pragma once
// [SECTION] CampaignConfig
// One step of a campaign quest chain: a reward row with the goal's kind and target. The table is filled
// from five data files in turn, so its auto-increment keys run on across them.

#include "data/tables/QuestEnums.h"
#include "data/tables/RewardTable.h"

struct CampaignConfig : RewardTable {
    ::QuestType QuestType{};
    int Target = 0;

    static const TableDescriptor<CampaignConfig>& Describe() { return Columns().Table(); }
    static const CsvFields<CampaignConfig>& CsvTable() { return Columns().Csv(); }
    static const TableColumns<CampaignConfig>& Columns() {
        static const TableColumns<CampaignConfig> table = [] {
            TableColumns<CampaignConfig> t("CampaignConfig");
            RewardTable::AddRewardColumns(t).Column("QuestType", &CampaignConfig::QuestType).Column("Target", &CampaignConfig::Target);
            return t;
        }();
        return table;
    }
};
