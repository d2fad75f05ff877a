#pragma once
// [SECTION] Buff carrier
// A buff comes with the entity component that applies it to a unit's live sheet: one entity per buff,
// attached to the unit's object. The unit binds the entity to itself (Init) before the buff is
// registered. The buff engine derives one entity class per buff kind from this base.

#include "battle/unit/BattleHero.h"
#include "battle/unit/HeroBase.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "foundation/singleton/BremForDebug.h"

// Marker of every buff entity.
class IBuffAffectObject {
public:
    virtual ~IBuffAffectObject() = default;
};

class BuffBaseEntity : public BremForDebug, public IBuffAffectObject {
public:
    float affectValue = 0.f;         // what this entity added, so the release takes back exactly that
    engine::Ref<HeroBase> heroBase;  // the unit served

    // Binds the entity to the unit. The unit is valid for this call only.
    virtual void Init(HeroBase* unit) { heroBase = unit; }

    // The unit's live sheet, or null when the unit (or its sheet) is gone.
    BattleHero* battleHero() const {
        HeroBase* unit = heroBase.Get();
        return unit != nullptr ? unit->battleHero.get() : nullptr;
    }
    // Destroys this component (the unit stays).
    void Release() {
        if (IsAlive()) engine::SceneObject::Destroy(this);
    }
};
