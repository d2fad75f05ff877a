#pragma once
// [SECTION] HeroData
// One hero the player owns (one row per copy). Sorted highest first: by star, then level, then hero id.

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "data/db/TableDescriptor.h"
#include "data/tables/Hero.h"
#include "data/tables/TableEntity.h"

struct HeroData : TableEntity {
    int Id = 0;  // record id; what the line-up and the equipment refer to
    int HeroId = 0;
    int Lv = 0;
    HeroQuality Quality{};
    int Star = 0;
    // The hero-table row of HeroId, filled when the record is built or loaded; null when the hero table
    // has no such row. Not stored.
    std::shared_ptr<::Hero> Hero;

    HeroData() = default;
    // Hero looked up in the hero table.
    HeroData(int heroId, int lv, HeroQuality quality, int star);
    // Quality from the hero-table row (0 when there is none), star 1.
    HeroData(int heroId, int lv);

    // Star × 1000000 + Lv × 1000 + HeroId.
    int CalculateValue() const;
    // Compares other's value with this one's, so an ascending sort by CompareTo puts the highest first.
    int CompareTo(const HeroData& other) const;
    // For sorting: true when a comes before b (a's value is higher).
    static bool SortsBefore(const HeroData& a, const HeroData& b) { return a.CompareTo(b) < 0; }
    // A new record with the same hero, level, quality and star, its hero row looked up again, Id 0.
    HeroData Clone() const;
    // {"HeroId": n, "Lv": n, "Quality": "Elite"}: the form a level definition is written in.
    nlohmann::json ConvertToJson() const;
    // Units this hero fields in its board slot: a soldier-type hero 3, 5, 7, 9 for levels 1, 2, 3, 4+;
    // any other hero 1.
    int GetGridUnitCount() const;

    static const TableDescriptor<HeroData>& Describe();
};

// The level files' form of a record: only HeroId, Lv and Star.
void to_json(nlohmann::json& j, const HeroData& hero);
void from_json(const nlohmann::json& j, HeroData& hero);
