/*
 * Turns equipment values into display text. Qualities and types go through constant key tables
 * searched by TextOf, the other labels straight to LocalizedText, and numbers through Number,
 * which does not depend on the language. AttributeRows joins a localised label and a number for
 * each stat worth showing. Nothing here keeps state, so the functions can be called in any order.
 */
#include "meta/equipment/EquipmentTexts.h"

#include <charconv>

#include <utility>

#include "ui/lang/LocalizedText.h"

namespace {

// The text key of each value, written out so the key lint sees every one.
constexpr std::pair<EquipmentQuality, const char*> kQualityKeys[] = {
    {EquipmentQuality::Crude, "equipment_quality_Crude"},         {EquipmentQuality::Common, "equipment_quality_Common"},
    {EquipmentQuality::Rare, "equipment_quality_Rare"},           {EquipmentQuality::RarePlus, "equipment_quality_RarePlus"},
    {EquipmentQuality::Elite, "equipment_quality_Elite"},         {EquipmentQuality::ElitePlus, "equipment_quality_ElitePlus"},
    {EquipmentQuality::Legend, "equipment_quality_Legend"},       {EquipmentQuality::LegendPlus, "equipment_quality_LegendPlus"},
    {EquipmentQuality::Mythic, "equipment_quality_Mythic"},       {EquipmentQuality::MythicPlus, "equipment_quality_MythicPlus"},
    {EquipmentQuality::Artifact, "equipment_quality_Artifact"}};
constexpr std::pair<EquipmentType, const char*> kTypeKeys[] = {{EquipmentType::Weapon, "equipment_type_Weapon"},
                                                               {EquipmentType::Armor, "equipment_type_Armor"},
                                                               {EquipmentType::Helmet, "equipment_type_Helmet"},
                                                               {EquipmentType::Shoes, "equipment_type_Shoes"}};

// Searches the table from the front for the value and localises its key. N is deduced from the
// array, so a new entry needs no count changed elsewhere; a value without an entry gives an empty
// text instead of an error.
template <class E, std::size_t N>
std::string TextOf(const std::pair<E, const char*> (&keys)[N], E value) {
    for (const auto& [v, key] : keys) {
        if (v == value) return LocalizedText::Text(key);
    }
    return "";
}

}  // namespace

namespace EquipmentTexts {

std::string Number(float value) {
    // The shortest form of a float has at most nine significant digits plus sign, point and
    // exponent, so 32 characters hold it.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is built from the start of the buffer up
    // to result.ptr.
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0");
}

std::string QualityName(EquipmentQuality quality) {
    return TextOf(kQualityKeys, quality);
}

std::string TypeName(EquipmentType type) { return TextOf(kTypeKeys, type); }

std::string GradeCompact(int lv) { return LocalizedText::Format("equipment_grade_compact", {std::to_string(lv)}); }
std::string Grade(int lv) { return LocalizedText::Format("equipment_grade", {std::to_string(lv)}); }
std::string Max() { return LocalizedText::Text("equipment_grade_max"); }
std::string None() { return LocalizedText::Text("equipment_none"); }
std::string EquippedBy(const std::string& heroName) { return LocalizedText::Format("equipment_equipped_by", {heroName}); }

std::vector<std::string> AttributeRows(const Equipment& equipment) {
    const std::pair<const char*, float> stats[] = {
        {"equipment_attr_hp", equipment.Hp},
        {"equipment_attr_atk", equipment.Atk},
        {"equipment_attr_def", equipment.Def},
        {"equipment_attr_crit_rating", equipment.CritRating},
        {"equipment_attr_accuracy", equipment.Accuracy},
        {"equipment_attr_dodge", equipment.Dodge},
        {"equipment_attr_haste", equipment.Haste},
        {"equipment_attr_recovery", equipment.Recovery},
        {"equipment_attr_magic_resist", equipment.MagicResist},
        {"equipment_attr_physical_resist", equipment.PhysicalResist},
        {"equipment_attr_life_leech", equipment.LifeLeech},
        {"equipment_attr_atk_speed", equipment.AtkSpeed},
        {"equipment_attr_move_speed", equipment.MoveSpeed},
    };
    std::vector<std::string> rows;
    for (const auto& [key, value] : stats) {
        // Nothing is put between label and number, so any separator has to be part of the language
        // text. A stat of 0 or below gives no row.
        if (value > 0.f) rows.push_back(LocalizedText::Text(key) + Number(value));
    }
    return rows;
}

}  // namespace EquipmentTexts
