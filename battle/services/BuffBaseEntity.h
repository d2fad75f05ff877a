#pragma once
// [SECTION] Buff carrier seam
// A buff comes with the entity component that carries it; the unit binds the entity to itself before it
// registers the buff. The buff engine derives its entities from this base, which does nothing.

#include "foundation/singleton/BremForDebug.h"

class HeroBase;

class BuffBaseEntity : public BremForDebug {
public:
    // Binds the entity to the unit it serves. The unit is valid for this call only.
    virtual void Init(HeroBase* /*unit*/) {}
};
