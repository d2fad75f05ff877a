#pragma once
// [SECTION] Cooling performer
// The cool-down runner of one secondary skill of one unit. Update (every frame, while Cooling) adds
// the scaled frame time; at CD seconds or more the timer goes back to 0 (the overshoot is dropped) and
// the performer is ReadyOn. Do (at the unit's attack loop points) runs the action only when ReadyOn and
// goes back to Cooling whatever the action did: a refused release loses that charge. Freeze holds it
// until another status is set; the performer never freezes itself.

#include <functional>
#include <memory>

#include "battle/services/SkillPerformer.h"

namespace HeroSkill {

class SkillPerformer : public ::SkillPerformer {
public:
    SkillPerformer(Skill skill, std::function<void()> action) : ::SkillPerformer(std::move(skill), std::move(action)) {}

    void Update() override;
    void Do() override;
    void ChangeStatus(SkillStatus value) override { status = value; }
    SkillStatus Status() const override { return status; }

    float timer = 0.f;
    SkillStatus status = SkillStatus::Cooling;
};

// What the composition root installs for ISkillPerformerFactory.
class SkillPerformerFactory : public ISkillPerformerFactory {
public:
    std::unique_ptr<::SkillPerformer> Create(Skill skill, std::function<void()> action) override {
        return std::make_unique<SkillPerformer>(std::move(skill), std::move(action));
    }
};

}  // namespace HeroSkill
