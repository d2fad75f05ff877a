#pragma once
// [SECTION] LevelData
// The enemy formation of one level: enemy board slot (0 to 8) -> the enemy's hero record, in the order
// the level file was read. The records carry only HeroId, Lv and their hero row (Id, Quality and Star
// stay 0). They are shared: the battle's enemy units point at them while the formation lives.

#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct HeroData;

class LevelData {
public:
    using Entry = std::pair<int, std::shared_ptr<HeroData>>;

    // Slot -> record, in reading order; a slot appears at most once.
    std::vector<Entry> enemyConfig;

    // Sets the record of a slot: replaces an earlier record of the same slot in its place.
    void Set(int slot, std::shared_ptr<HeroData> heroData);
    // The record on a slot, or nullptr.
    HeroData* Find(int slot) const;
    bool Empty() const { return enemyConfig.empty(); }

    // {"enemyConfig": [{"Key": slot, "Value": record JSON}, ...]} in map order.
    nlohmann::json ConvertToJson() const;
};
