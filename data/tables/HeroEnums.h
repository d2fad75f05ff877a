#pragma once
// [SECTION] HeroEnums
// The enumerations of the hero, soldier and skill rows, stored as their numbers and written in the data
// files as numbers or names. HeroQuality lives with the other shared game enumerations.

#include <string_view>
#include <utility>

#include "data/io/EnumNames.h"
#include "foundation/game/GameEnums.h"

// The value's name is Solider, as the data files spell it.
enum class HeroType : int { Hero = 0, Solider = 1 };
template <>
struct EnumNames<HeroType> {
    static constexpr std::pair<std::string_view, HeroType> VALUES[] = {{"Hero", HeroType::Hero},
                                                                       {"Solider", HeroType::Solider}};
};

enum class AttributeType : int { None = 0, Strength = 1, Intelligence = 2, Agility = 3 };
template <>
struct EnumNames<AttributeType> {
    static constexpr std::pair<std::string_view, AttributeType> VALUES[] = {
        {"None", AttributeType::None},
        {"Strength", AttributeType::Strength},
        {"Intelligence", AttributeType::Intelligence},
        {"Agility", AttributeType::Agility}};
};

// No value 0: an empty data cell reads as 0, which names no faction.
enum class Faction : int { Human = 1, Orc = 2, Elves = 3, Undead = 4 };
template <>
struct EnumNames<Faction> {
    static constexpr std::pair<std::string_view, Faction> VALUES[] = {
        {"Human", Faction::Human}, {"Orc", Faction::Orc}, {"Elves", Faction::Elves}, {"Undead", Faction::Undead}};
};

// How the player aims a skill.
enum class ManualOperationType : int { AOE = 0, Immediately = 1, Directivity = 2, Individual = 3 };
template <>
struct EnumNames<ManualOperationType> {
    static constexpr std::pair<std::string_view, ManualOperationType> VALUES[] = {
        {"AOE", ManualOperationType::AOE},
        {"Immediately", ManualOperationType::Immediately},
        {"Directivity", ManualOperationType::Directivity},
        {"Individual", ManualOperationType::Individual}};
};

enum class DamageType : int { Physical = 1, Magic = 2 };
template <>
struct EnumNames<DamageType> {
    static constexpr std::pair<std::string_view, DamageType> VALUES[] = {{"Physical", DamageType::Physical},
                                                                         {"Magic", DamageType::Magic}};
};

enum class BuffSeries : int { Buff = 0, DeBuff = 1 };
template <>
struct EnumNames<BuffSeries> {
    static constexpr std::pair<std::string_view, BuffSeries> VALUES[] = {{"Buff", BuffSeries::Buff},
                                                                         {"DeBuff", BuffSeries::DeBuff}};
};
