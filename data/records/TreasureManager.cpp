#include "data/records/TreasureManager.h"

#include <nlohmann/json.hpp>

void to_json(nlohmann::json& j, const TreasureRewardModel& m) {
    j = nlohmann::json{{"id", m.id},
                       {"TreasureType", m.TreasureType},
                       {"CurrencyType", static_cast<int>(m.CurrencyType)},
                       {"ColdDownCost", m.ColdDownCost},
                       {"ColdDownTime", m.ColdDownTime},
                       {"UnlockBeginTime", m.UnlockBeginTime},
                       {"RewardState", static_cast<int>(m.RewardState)}};
}

void from_json(const nlohmann::json& j, TreasureRewardModel& m) {
    m.id = j.value("id", 0);
    m.TreasureType = j.value("TreasureType", 0);
    m.CurrencyType = static_cast<CurrencyType>(j.value("CurrencyType", 0));
    m.ColdDownCost = j.value("ColdDownCost", 0);
    m.ColdDownTime = j.value("ColdDownTime", 0);
    m.UnlockBeginTime = j.value("UnlockBeginTime", 0);
    m.RewardState = static_cast<TreasureState>(j.value("RewardState", 0));
}

void TreasureManager::OnInit() {
    TreasureList.clear();
    if (treasureListText.empty()) return;
    try {
        TreasureList = nlohmann::json::parse(treasureListText).get<std::vector<TreasureRewardModel>>();
    } catch (const nlohmann::json::exception& e) {
        LOG_ERROR("the treasure boxes of the save could not be read (", e.what(), "); starting without boxes");
        TreasureList.clear();
    }
}

void TreasureManager::BeforeWrite() {
    nlohmann::json list = TreasureList;
    treasureListText = list.dump();
}

const TreasureRewardModel* TreasureManager::GetFirstTreasure(TreasureType type) const {
    for (const TreasureRewardModel& box : TreasureList) {
        if (box.TreasureType == static_cast<int>(type)) return &box;
    }
    return nullptr;
}

int TreasureManager::GetTreasureCount(TreasureType type) const {
    int count = 0;
    for (const TreasureRewardModel& box : TreasureList) count += box.TreasureType == static_cast<int>(type) ? 1 : 0;
    return count;
}

const TableDescriptor<TreasureManager>& TreasureManager::Describe() {
    static const TableDescriptor<TreasureManager> table = TableDescriptor<TreasureManager>("TreasureManager")
                                                              .Key("Id", &TreasureManager::Id, KeyKind::Assigned)
                                                              .Column("TreasureList", &TreasureManager::treasureListText);
    return table;
}
