#pragma once
// [SECTION] Buff seam
// What the battle core knows of buffs: a unit keeps a list of BuffBase and hands it to HandleBuffHelper
// every frame and on every hit; a buff comes with the entity component that carries it (BuffBaseEntity),
// which the unit binds to itself. The buff engine derives from these; the bases do nothing, so units
// fight without it.

#include <memory>
#include <vector>

#include "foundation/singleton/BremForDebug.h"

class HeroBase;

class BuffBase {
public:
    virtual ~BuffBase() = default;
};

using BuffList = std::vector<std::shared_ptr<BuffBase>>;

class BuffBaseEntity : public BremForDebug {
public:
    // Binds the entity to the unit it serves. The unit is valid for this call only.
    virtual void Init(HeroBase* /*unit*/) {}
};
