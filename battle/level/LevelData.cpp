/*
 * Keeps the slot records in a plain vector searched from the front, so a replaced record keeps its
 * place and the order of first insertion carries through to the JSON.
 */
#include "battle/level/LevelData.h"

#include <nlohmann/json.hpp>

#include "data/records/HeroData.h"

void LevelData::Set(int slot, std::shared_ptr<HeroData> heroData) {
    for (Entry& entry : enemyConfig) {
        if (entry.first == slot) {
            entry.second = std::move(heroData);
            return;
        }
    }
    enemyConfig.emplace_back(slot, std::move(heroData));
}

HeroData* LevelData::Find(int slot) const {
    for (const Entry& entry : enemyConfig) {
        if (entry.first == slot) return entry.second.get();
    }
    return nullptr;
}

nlohmann::json LevelData::ConvertToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Entry& entry : enemyConfig) {
        // A slot whose record is null still gets its entry, with a JSON null as the Value.
        list.push_back({{"Key", entry.first}, {"Value", entry.second ? entry.second->ConvertToJson() : nlohmann::json()}});
    }
    return nlohmann::json{{"enemyConfig", list}};
}
