#pragma once
// [SECTION] Buff hook interfaces
// What an entity does for its buff class (IBuffAffectObject<T>), and the hooks some buffs add to a
// hit: on the attacker's side, on the defender's side, against a buff aimed at the holder, and a
// debuff put on whoever the holder hits (no buff implements the last two in play).

#include "battle/combat/DamageResult.h"
#include "battle/services/BuffBase.h"
#include "battle/services/BuffBaseEntity.h"

class HeroBase;

namespace Buff::Interface {

template <class T>
class IBuffAffectObject {
public:
    virtual ~IBuffAffectObject() = default;
    virtual void Affect(T& buff) = 0;         // the buff starts
    virtual void DisableAffect(T& buff) = 0;  // the buff is released
    virtual void UpdateAffect(T& buff) = 0;   // every frame while it lasts
    // False for an entity whose UpdateAffect does nothing: its buff then skips the call every frame.
    virtual bool WantsUpdate() const { return true; }
};

// Changes the result of a hit the holder deals (the result passes from one buff to the next).
class IHandleLogicAtAttack {
public:
    virtual ~IHandleLogicAtAttack() = default;
    virtual DamageResult& HandleDamageResult(DamageResult& result) = 0;
};

// Changes the result of a hit the holder takes.
class IHandleLogicAtDefend {
public:
    virtual ~IHandleLogicAtDefend() = default;
    virtual DamageResult& HandleDamageResult(DamageResult& result) = 0;
};

// Weakens a buff aimed at the holder.
class IResistBuffEntity {
public:
    virtual ~IResistBuffEntity() = default;
    virtual BuffBase& GetResistBuffResult(BuffBase& buff) = 0;
};

// Puts a debuff on the unit the holder hits.
class IApplyDeBuffEntity {
public:
    virtual ~IApplyDeBuffEntity() = default;
    virtual BuffBase* ApplyDeBuff(HeroBase* target) = 0;
};

}  // namespace Buff::Interface
