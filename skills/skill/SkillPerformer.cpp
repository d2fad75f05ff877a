/*
 * Gates one action behind a cooldown: Update turns Cooling into ReadyOn, and Do spends ReadyOn and
 * starts Cooling again.
 */
#include "skills/skill/SkillPerformer.h"

#include "engine/core/Time.h"

namespace HeroSkill {

void SkillPerformer::Update() {
    if (status != SkillStatus::Cooling) return;
    timer += engine::Time::DeltaTime();
    if (timer >= GetSkill().CD) {
        timer = 0.f;
        status = SkillStatus::ReadyOn;
    }
}

void SkillPerformer::Do() {
    if (status != SkillStatus::ReadyOn) return;
    // An empty action is skipped, since calling an empty std::function throws, but the charge is
    // spent all the same.
    if (Action()) Action()();
    status = SkillStatus::Cooling;
}

}  // namespace HeroSkill
