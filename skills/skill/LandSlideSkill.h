#pragma once
// [SECTION] LandSlideSkill
// The Santa Giant's main skill, driven by two frame events of the hero. "SkillFx1" makes a new object the
// hero keeps and calls SkillFx1: a copy of the `skillFx1` template appears at the template's place,
// scaled to the caster, and the throw routine starts on the hero. "Skill1" calls Do on the kept object:
// every enemy hero or soldier not dying inside the rectangle along the aim (Range deep, 2 x Radius wide)
// is hit with a skill record made for it and kept in `enemies`. The throw waits for Do to have picked
// the targets (at most THROW_WAIT_LIMIT seconds), then throws them one by one, 0.05 s apart: 15 units
// up in 0.4 s, a 0.12 s hold, back down in 0.6 s to where each stood.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "skills/skill/SkillBase.h"

namespace HeroSkill::SantaGiant {

class LandSlideSkill : public SkillBase, public std::enable_shared_from_this<LandSlideSkill> {
public:
    static constexpr float THROW_GAP = 0.05f;
    static constexpr float THROW_HEIGHT = 15.f;
    static constexpr float UP_SECONDS = 0.4f;
    static constexpr float HOLD_SECONDS = 0.12f;
    static constexpr float DOWN_SECONDS = 0.6f;
    static constexpr float THROW_WAIT_LIMIT = 3.f;

    LandSlideSkill(HeroBase* heroBase, const Skill* skill, engine::SceneObject* skillFx1)
        : SkillBase(heroBase, skill), skillFx1(skillFx1) {}
    void Do(const ReleaseSkillParameter* parameter) override;

    HeroList GetEnemies(const ReleaseSkillParameter* parameter);
    // Shows the copy of the template and starts the throw on `component` (the hero). The object must be
    // held by a shared_ptr for the throw to start; a missing template is skipped.
    void SkillFx1(HeroBase* component);
    static engine::Routine ThrowUpEnemies(std::shared_ptr<LandSlideSkill> self);
    static void ThrowUpOne(HeroBase* unit);

    HeroList enemies;
    bool picked = false;  // Do has chosen `enemies`
    engine::Ref<engine::SceneObject> skillFx1;
    engine::Ref<engine::SceneObject> shownFx;  // the copy SkillFx1 made
};

}  // namespace HeroSkill::SantaGiant
