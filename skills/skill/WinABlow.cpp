/*
 * Runs the rectangle attack through a temporary RectAttackSkill built for this one call.
 */
#include "skills/skill/WinABlow.h"

#include "skills/skill/RectAttackSkill.h"

namespace HeroSkill::IronGuard {

void WinABlow::Do(const ReleaseSkillParameter* parameter) {
    if (!skill) return;
    RectAttackSkill(heroBase.Get(), &*skill).Do(parameter);
}

}  // namespace HeroSkill::IronGuard
