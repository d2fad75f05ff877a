#include "data/records/PlayerData.h"

#include <string>

#include <nlohmann/json.hpp>

#include "data/io/EnumNames.h"

namespace {

template <class V>
void ReadIfPresent(const nlohmann::json& j, const char* name, V& out) {
    auto it = j.find(name);
    if (it != j.end() && !it->is_null()) it->get_to(out);
}

}  // namespace

void from_json(const nlohmann::json& j, RoleCardData& card) {
    ReadIfPresent(j, "id", card.id);
    ReadIfPresent(j, "heroId", card.heroId);
    ReadIfPresent(j, "soldierId", card.soldierId);
    ReadIfPresent(j, "heroLv", card.heroLv);
    ReadIfPresent(j, "skillLv", card.skillLv);
    auto it = j.find("quality");
    if (it == j.end() || it->is_null()) return;
    if (it->is_string()) {
        // A name that is no quality reads as 0, which the migration rejects.
        card.quality = EnumFromText<HeroQuality>(it->get<std::string>()).value_or(HeroQuality{});
    } else {
        card.quality = static_cast<HeroQuality>(it->get<int>());
    }
}

void from_json(const nlohmann::json& j, PlayerData& data) {
    ReadIfPresent(j, "ownedHeroCards", data.ownedHeroCards);
    auto it = j.find("heroesForBattle");
    if (it == j.end() || it->is_null()) return;
    if (it->is_object()) {
        for (const auto& [key, value] : it->items()) data.heroesForBattle[std::stoi(key)] = value.get<int>();
    } else {
        for (const auto& entry : *it) data.heroesForBattle[entry.at("Key").get<int>()] = entry.at("Value").get<int>();
    }
}

void to_json(nlohmann::json& j, const RoleCardData& card) {
    j = nlohmann::json{{"id", card.id},         {"heroId", card.heroId},
                       {"soldierId", card.soldierId}, {"heroLv", card.heroLv},
                       {"quality", static_cast<int>(card.quality)}, {"skillLv", card.skillLv}};
}

void to_json(nlohmann::json& j, const PlayerData& data) {
    nlohmann::json battle = nlohmann::json::object();
    for (const auto& [k, v] : data.heroesForBattle) battle[std::to_string(k)] = v;
    j = nlohmann::json{{"ownedHeroCards", data.ownedHeroCards}, {"heroesForBattle", battle}};
}
