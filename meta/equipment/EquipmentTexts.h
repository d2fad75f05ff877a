#pragma once
// [SECTION] EquipmentTexts
// The texts of the equipment screens, from the language files by key, and the attribute rows both
// the detail and the enhance dialog show. Numbers are written without the locale: the shortest
// decimal form that reads back as the same float ("0.5", "14").
#include <string>
#include <vector>

#include "data/tables/Equipment.h"
#include "data/tables/EquipmentEnums.h"

namespace EquipmentTexts {

std::string Number(float value);
std::string QualityName(EquipmentQuality quality);  // "Rare"
std::string TypeName(EquipmentType type);           // "Weapon"
std::string GradeCompact(int lv);                   // "Grade:2"
std::string Grade(int lv);                          // "Grade: 2"
std::string Max();
std::string None();
std::string EquippedBy(const std::string& heroName);  // "Equipped by Ayla"

// One row per stat above 0, in the fixed order HP, ATK, DEF, CritRating, Accuracy, Dodge, Haste,
// Recovery, MagicResist, PhysicalResist, LifeLeech, AtkSpeed, MoveSpeed: label then base value.
std::vector<std::string> AttributeRows(const Equipment& equipment);

}  // namespace EquipmentTexts
