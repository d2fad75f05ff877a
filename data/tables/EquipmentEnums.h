/*
 * Gives slots and qualities fixed numbers and pairs each value with its text name through an
 * EnumNames specialisation. Both enums start at 1, so a value-initialised member, as in a fresh
 * Equipment, holds 0 and matches no enumerator.
 */
#pragma once
// [SECTION] EquipmentEnums
// The slot and the quality of an equipment kind.

#include <string_view>
#include <utility>

#include "data/io/EnumNames.h"

enum class EquipmentType : int { Weapon = 1, Armor = 2, Helmet = 3, Shoes = 4 };
template <>
struct EnumNames<EquipmentType> {
    static constexpr std::pair<std::string_view, EquipmentType> VALUES[] = {{"Weapon", EquipmentType::Weapon},
                                                                            {"Armor", EquipmentType::Armor},
                                                                            {"Helmet", EquipmentType::Helmet},
                                                                            {"Shoes", EquipmentType::Shoes}};
};

// Numbers rise in the listed order, and where a Plus grade exists it is one above its base: Rare
// is 3, RarePlus is 4. Crude, Common and Artifact have none.
enum class EquipmentQuality : int {
    Crude = 1,
    Common = 2,
    Rare = 3,
    RarePlus = 4,
    Elite = 5,
    ElitePlus = 6,
    Legend = 7,
    LegendPlus = 8,
    Mythic = 9,
    MythicPlus = 10,
    Artifact = 11
};
template <>
struct EnumNames<EquipmentQuality> {
    // Written out by hand: a new quality needs its own pair here as well, or the table has no name
    // for it.
    static constexpr std::pair<std::string_view, EquipmentQuality> VALUES[] = {
        {"Crude", EquipmentQuality::Crude},       {"Common", EquipmentQuality::Common},
        {"Rare", EquipmentQuality::Rare},         {"RarePlus", EquipmentQuality::RarePlus},
        {"Elite", EquipmentQuality::Elite},       {"ElitePlus", EquipmentQuality::ElitePlus},
        {"Legend", EquipmentQuality::Legend},     {"LegendPlus", EquipmentQuality::LegendPlus},
        {"Mythic", EquipmentQuality::Mythic},     {"MythicPlus", EquipmentQuality::MythicPlus},
        {"Artifact", EquipmentQuality::Artifact}};
};
