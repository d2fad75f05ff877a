/*
 * Builds, compares and converts hero records. The constructors attach the hero-table row, which
 * GetGridUnitCount needs to recognise a soldier; without it the count is 1. Sorting packs star,
 * level and hero id into one number. The two JSON forms differ: ConvertToJson writes the quality
 * by name and no star, while to_json writes the star and no quality.
 */
#include "data/records/HeroData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/DatabaseHelper.h"
#include "data/io/JsonNumbers.h"

HeroData::HeroData(int heroId, int lv, HeroQuality quality, int star)
    : HeroId(heroId), Lv(lv), Quality(quality), Star(star), Hero(DatabaseHelper::Instance().GetHeroById(heroId)) {}

HeroData::HeroData(int heroId, int lv) : HeroId(heroId), Lv(lv), Star(1), Hero(DatabaseHelper::Instance().GetHeroById(heroId)) {
    if (Hero) Quality = Hero->Quality;
}

// Star 2, level 15 and hero 42 give 2015042. The order by star, then level, then id holds as long
// as Lv and HeroId each stay below 1000.
int HeroData::CalculateValue() const { return Star * 1000000 + Lv * 1000 + HeroId; }

int HeroData::CompareTo(const HeroData& other) const {
    const int mine = CalculateValue(), theirs = other.CalculateValue();
    return theirs < mine ? -1 : (theirs > mine ? 1 : 0);
}

HeroData HeroData::Clone() const { return HeroData(HeroId, Lv, Quality, Star); }

nlohmann::json HeroData::ConvertToJson() const {
    nlohmann::json j;
    j["HeroId"] = HeroId;
    j["Lv"] = Lv;
    j["Quality"] = std::string(EnumToText(Quality));
    return j;
}

int HeroData::GetGridUnitCount() const {
    // Level 3 gives min(3, 2) × 2 + 3 = 7, and from level 4 on the count stays at 9.
    if (Hero && Hero->HeroType == HeroType::Solider) return std::min(3, Lv - 1) * 2 + 3;
    return 1;
}

const TableDescriptor<HeroData>& HeroData::Describe() {
    static const TableDescriptor<HeroData> table = TableDescriptor<HeroData>("HeroData")
                                                       .Key("Id", &HeroData::Id, KeyKind::AutoIncrement)
                                                       .Column("HeroId", &HeroData::HeroId)
                                                       .Column("Lv", &HeroData::Lv)
                                                       .Column("Quality", &HeroData::Quality)
                                                       .Column("Star", &HeroData::Star);
    return table;
}

void to_json(nlohmann::json& j, const HeroData& hero) {
    j = nlohmann::json{{"HeroId", hero.HeroId}, {"Lv", hero.Lv}, {"Star", hero.Star}};
}

void from_json(const nlohmann::json& j, HeroData& hero) {
    // Only these three fields are reset and read; Id, Quality and the Hero row keep what they
    // held.
    hero.HeroId = 0;
    hero.Lv = 0;
    hero.Star = 0;
    ReadJsonInt(j, "HeroId", hero.HeroId);
    ReadJsonInt(j, "Lv", hero.Lv);
    ReadJsonInt(j, "Star", hero.Star);
}
