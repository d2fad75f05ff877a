/*
 * Hits the enemies in a rectangle along the aim and tosses them into the air one after another. Do
 * and SkillFx1 are separate entry points that share `enemies` and `picked`: Do fills the list and
 * raises the flag, while SkillFx1 shows the effect and starts a routine that waits for that flag.
 * Both must therefore be called on the same object. The toss moves transforms and deals no damage;
 * the hits come from Do.
 */
#include "skills/skill/LandSlideSkill.h"

#include "battle/combat/CombatRangeJudge.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "skills/skill/SkillAim.h"

namespace HeroSkill::SantaGiant {

// Returns an empty list when the skill or caster is missing, so Do can store the result as it is.
HeroList LandSlideSkill::GetEnemies(const ReleaseSkillParameter* parameter) {
    HeroList found;
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return found;
    const glm::vec3 anchor = caster->GetTransform().Position();
    const glm::vec3 direction = SkillAim::Direction(*caster, parameter);
    for (const engine::Ref<HeroBase>& ref : caster->GetAllEnemyHeroesAndSoldiers()) {
        HeroBase* unit = ref.Get();
        if (unit == nullptr || unit->State() == ERoleState::Die) continue;
        if (CombatRangeJudge::RectAttackJudge(anchor, unit->GetTransform().Position(), direction, skill->Range, skill->Radius)) {
            found.push_back(ref);
        }
    }
    return found;
}

void LandSlideSkill::Do(const ReleaseSkillParameter* parameter) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    enemies = GetEnemies(parameter);
    // Set after `enemies` is filled, and set even when nobody was found, so that the routine stops
    // waiting in either case.
    picked = true;
    const Skill row = *skill;
    for (const engine::Ref<HeroBase>& ref : enemies) {
        HeroBase* unit = ref.Get();
        // Read again each round because an earlier hit may have removed the caster; the remaining
        // entries are then passed over.
        caster = heroBase.Get();
        if (unit == nullptr || caster == nullptr) continue;
        caster->AttackForTarget(unit, row);
    }
}

void LandSlideSkill::SkillFx1(HeroBase* component) {
    if (component == nullptr) return;
    if (engine::SceneObject* tpl = skillFx1.Get()) {
        if (engine::SceneObject* copy = engine::SceneObject::Clone(*tpl)) {
            engine::Transform& t = copy->GetTransform();
            t.SetPosition(tpl->GetTransform().Position());
            t.SetRotation(tpl->GetTransform().Rotation());
            // The copy's own x scale multiplies the caster's scale on all axes: x of 2 and a
            // caster at 1.5 give 3 on each.
            const glm::vec3 scale = component->GetTransform().LocalScale() * t.LocalScale().x;
            t.SetLocalScale(scale);
            copy->SetActive(true);
            shownFx = engine::Ref<engine::SceneObject>(copy);
        }
    }
    const std::weak_ptr<LandSlideSkill> weak = weak_from_this();
    // The lock is empty when no shared_ptr owns this object, and then no throw starts. Otherwise
    // the routine takes the shared_ptr by value, which keeps this object alive until the routine
    // ends.
    if (std::shared_ptr<LandSlideSkill> self = weak.lock()) component->StartRoutine(ThrowUpEnemies(self), "LandSlide.ThrowUpEnemies");
}

// If the wait runs out before Do has run, `enemies` is still empty and the routine ends without a
// throw.
engine::Routine LandSlideSkill::ThrowUpEnemies(std::shared_ptr<LandSlideSkill> self) {
    // The two frame events may come in either order: the throw begins once the targets are chosen.
    for (float waited = 0.f; !self->picked && waited < THROW_WAIT_LIMIT; waited += engine::Time::DeltaTime()) {
        co_await engine::WaitNextFrame{};
    }
    // Walks by index and reads the size anew each round, since Do may replace the list while the
    // routine is suspended.
    for (std::size_t i = 0; i < self->enemies.size(); ++i) {
        // The gap comes before each throw, the first included, so the third unit leaves after
        // about 0.15 s.
        co_await engine::WaitSeconds{THROW_GAP};
        if (HeroBase* unit = self->enemies[i].Get()) ThrowUpOne(unit);
    }
}

void LandSlideSkill::ThrowUpOne(HeroBase* unit) {
    if (unit == nullptr) return;
    engine::Transform& t = unit->GetTransform();
    // Both moves use this one stored position, so a unit at height 0 rises to 15 and returns to 0,
    // 1.12 s in all.
    const glm::vec3 from = t.Position();
    engine::Tweens::NewSequence()
        .Append(engine::TransformTweens::Move(t, from + glm::vec3(0.f, THROW_HEIGHT, 0.f), UP_SECONDS).SetEase(engine::Ease::OutQuad))
        .AppendInterval(HOLD_SECONDS)
        .Append(engine::TransformTweens::Move(t, from, DOWN_SECONDS).SetEase(engine::Ease::InQuad));
}

}  // namespace HeroSkill::SantaGiant
