#pragma once
// [SECTION] EquipmentWearing
// Putting items on heroes and taking them off. Only the wearer column is written, in one transaction:
// gearing frees whatever else the hero wears of that type (a hero never wears two of one type) and
// takes the item from the hero who wore it. The item in memory follows only when everything was
// written; the cached battle stats of every hero concerned are dropped.
#include "data/records/EquipmentData.h"

struct HeroData;

namespace EquipmentWearing {

bool Gear(const HeroData& heroData, EquipmentData& equipmentData);
bool Remove(EquipmentData& equipmentData);

}  // namespace EquipmentWearing
