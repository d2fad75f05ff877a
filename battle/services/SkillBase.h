#pragma once
// [SECTION] Older-model skill seam
// Skill components listed on a unit's template (HeroBase::battleSkills). At set-up the unit binds entry
// i to itself and to its sheet's skill row i. The base does nothing with them.

#include "foundation/singleton/BremForDebug.h"

class HeroBase;
struct Skill;

namespace Role::HeroSkills {

class SkillBase : public BremForDebug {
public:
    // Both valid for this call only; keep a handle to the unit if needed later.
    virtual void Setup(HeroBase* /*unit*/, const Skill* /*skill*/) {}
};

}  // namespace Role::HeroSkills
