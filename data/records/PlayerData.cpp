#include "data/records/PlayerData.h"

#include <charconv>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/io/EnumNames.h"
#include "data/io/JsonNumbers.h"

namespace {

// Each skill level read checked; one that does not fit an int is 0.
void ReadIntList(const nlohmann::json& j, const char* name, std::vector<int>& out) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_array()) {
        LOG_WARN("legacy save: \"", name, "\" is not a list; left empty");
        return;
    }
    out.clear();
    for (const nlohmann::json& item : *it) {
        auto value = json_numbers::ToInt(item);
        if (!value) LOG_WARN("legacy save: an item of \"", name, "\" = ", item.dump(), " is not an int; read as 0");
        out.push_back(value.value_or(0));
    }
}

// A line-up entry. A slot or id that is not a number is the wrong form (nlohmann's type error, as for
// any other member); a number outside int's range is logged and the entry dropped.
void ReadLineUpEntry(std::map<int, int>& lineUp, const nlohmann::json& slot, const nlohmann::json& value,
                     const std::string& shown) {
    if (!slot.is_number() || !value.is_number()) {
        throw nlohmann::json::type_error::create(302, "line-up entry " + shown + " is not a pair of numbers", &value);
    }
    auto checkedSlot = json_numbers::ToInt(slot);
    auto id = json_numbers::ToInt(value);
    if (!checkedSlot || !id) {
        LOG_WARN("legacy save: line-up entry ", shown, " is out of int's range; dropped");
        return;
    }
    lineUp[*checkedSlot] = *id;
}

// An object key of the line-up ("3"): its number, or a type error when it is no decimal integer.
nlohmann::json KeyNumber(const std::string& key, const nlohmann::json& context) {
    long long value = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (ec == std::errc::result_out_of_range) return nlohmann::json(1e300);  // a number, but out of range
    if (key.empty() || ec != std::errc() || end != key.data() + key.size()) {
        throw nlohmann::json::type_error::create(302, "line-up key \"" + key + "\" is not a number", &context);
    }
    return nlohmann::json(value);
}

}  // namespace

void from_json(const nlohmann::json& j, RoleCardData& card) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a hero card is not an object", &j);
    ReadJsonInt(j, "id", card.id);
    ReadJsonInt(j, "heroId", card.heroId);
    ReadJsonInt(j, "soldierId", card.soldierId);
    ReadJsonInt(j, "heroLv", card.heroLv);
    ReadIntList(j, "skillLv", card.skillLv);
    auto it = j.find("quality");
    if (it == j.end() || it->is_null()) return;
    if (it->is_string()) {
        // A name that is no quality reads as 0, which the migration rejects.
        card.quality = EnumFromText<HeroQuality>(it->get<std::string>()).value_or(HeroQuality{});
    } else {
        // A number outside int's range is no quality either.
        card.quality = static_cast<HeroQuality>(json_numbers::ToInt(*it).value_or(0));
    }
}

void from_json(const nlohmann::json& j, PlayerData& data) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "the legacy save is not an object", &j);
    auto cards = j.find("ownedHeroCards");
    if (cards != j.end() && !cards->is_null()) cards->get_to(data.ownedHeroCards);
    auto it = j.find("heroesForBattle");
    if (it == j.end() || it->is_null()) return;
    if (it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            ReadLineUpEntry(data.heroesForBattle, KeyNumber(key, *it), value, "\"" + key + "\"");
        }
    } else if (it->is_array()) {
        for (const auto& entry : *it) ReadLineUpEntry(data.heroesForBattle, entry.at("Key"), entry.at("Value"), entry.dump());
    } else {
        LOG_WARN("legacy save: \"heroesForBattle\" is neither an object nor a list; no line-up");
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
