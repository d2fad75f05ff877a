#pragma once
// [SECTION] The battle a unit fights in
// What a unit asks of the battle conductor: the live unit lists of both sides, the death report and the
// component that owns the unit's delayed actions (a wake-up from sleep). The conductor installs itself
// with SetCurrent while its scene runs and clears it (SetCurrent(nullptr)) when it goes; units without a
// battle see empty lists and report to nobody. The process reset forgets it.
//
// A unit that joined a conductor (HeroBase::JoinField, done by BattleManager::AddHero/AddEnemy) asks
// that conductor, not whichever is current: the home screen's idle fighters keep to their own field
// while the battle scene's conductor takes over, and once their field is gone they ask nobody.

#include <memory>

#include "battle/unit/BattleTypes.h"
#include "engine/core/ProcessState.h"

namespace engine {
class Component;
}

class IBattleField {
public:
    IBattleField() = default;
    // A copy is another field: it gets its own life token.
    IBattleField(const IBattleField& /*other*/) : IBattleField() {}
    IBattleField& operator=(const IBattleField& /*other*/) { return *this; }
    virtual ~IBattleField() = default;

    // The conductor's own lists (not copies): the player's units and the opponent's.
    virtual HeroList& Heroes() = 0;
    virtual HeroList& Enemies() = 0;
    virtual SoldierGroups& HeroSoldiers() = 0;
    virtual SoldierGroups& EnemySoldiers() = 0;

    // A unit's hit points reached 0 (called once per unit, from its death hook). The unit is valid for
    // this call only.
    virtual void OnDie(HeroBase* unit, bool isEnemy) = 0;

    // Owner of the units' delayed actions, so they stop with the battle scene; null: none are scheduled.
    virtual engine::Component* TimerOwner() = 0;

    // Expires when this field goes: a unit keeps it to know whether the field it joined still exists.
    std::weak_ptr<const void> LifeToken() const { return life_; }

    // The battle now running, or null.
    static IBattleField* Current() { return current; }
    static void SetCurrent(IBattleField* field) {
        static const bool registered = engine::ProcessState::Register("battle.IBattleField.current", [] { current = nullptr; });
        (void)registered;
        current = field;
    }

private:
    static inline IBattleField* current = nullptr;
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};
