#pragma once
// [SECTION] Older skill components
// LandSlide is an older component skill with no behaviour: a Release reports that it is not
// implemented. SkillDispacher is an empty leftover of the same model.

#include "battle/services/SkillBase.h"
#include "engine/core/Log.h"

namespace Role::HeroSkills {

class LandSlide : public SkillBase {
public:
    void Release() override { LOG_ERROR("LandSlide::Release: not implemented"); }
};

}  // namespace Role::HeroSkills

class SkillDispacher {};
