#pragma once
// [SECTION] SoldierBase
// The animator-driven unit of a soldier-type hero. Its soldier-table row keys the battle's soldier
// groups (SoliderId).

#include <memory>

#include "data/tables/Soldier.h"
#include "skills/units/AnimHeroBase.h"

class SoldierBase : public AnimHeroBase {
public:
    // The unit's soldier row, or nullptr before SetupSolider.
    const ::Soldier* Soldier() const { return soldier.get(); }
    void SetupSolider(std::shared_ptr<const ::Soldier> row) { soldier = std::move(row); }

protected:
    std::shared_ptr<const ::Soldier> soldier;
};
