/*
 * Links animation frame events to the unit's combat actions and keeps the playback speed in step
 * with battle state. Awake registers FrameEvent with the wrapper, and FrameEvent routes each text
 * to an attack, a skill hit, a state change or the custom callback. The speed methods skip a
 * missing wrapper, so such a unit still runs the base class logic.
 */
#include "skills/units/AnimHeroBase.h"

#include <charconv>

#include "battle/anim/AnimHeroAnim.h"
#include "battle/unit/BattleHero.h"
#include "engine/core/Log.h"

namespace {
constexpr float CASTER_SPEED_FACTOR = 0.6f;
}

AnimHeroAnim* AnimHeroBase::GetAnimHeroAnim() const { return animAnim.Get(); }

void AnimHeroBase::Awake() {
    HeroBase::Awake();
    animAnim = engine::RefCast<AnimHeroAnim>(anim);
    AnimHeroAnim* wrapper = animAnim.Get();
    if (wrapper == nullptr) {
        LOG_ERROR("没有KelvarHeroAnim");
        return;
    }
    wrapper->AddFrameEventListener(AnimHeroAnim::FrameListener::Bind(this, &AnimHeroBase::FrameEvent));
}

void AnimHeroBase::FrameEvent(const std::string& e) {
    if (e.empty()) return;
    if (e.rfind("cus", 0) == 0) {
        // The argument is a set of characters, not a prefix: "cus_fire" gives "_fire", but
        // "cussun" gives "n". A bare "cus" passes an empty string on.
        const std::size_t start = e.find_first_not_of("cus");
        CustomFrameCallback(start == std::string::npos ? std::string() : e.substr(start));
        return;
    }
    if (e == "ApproachEnd") {
        SetState(ERoleState::FindTarget);
        return;
    }
    if (e == "Attack") {
        Attack(GetCommonAttackInfo());
        return;
    }
    if (e.rfind("Skill", 0) == 0) {
        std::string rest = e;
        for (std::size_t at = rest.find("Skill"); at != std::string::npos; at = rest.find("Skill")) rest.erase(at, 5);
        int n = 0;
        const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
        // The whole rest must be a number: "Skill2" leaves "2" and calls SkillAttack(1), while
        // "Skill" and "Skill2a" are refused.
        if (rest.empty() || ec != std::errc() || end != rest.data() + rest.size()) {
            LOG_ERROR("AnimHeroBase: frame event \"", e, "\" has no skill number; ignored");
            return;
        }
        SkillAttack(n - 1);
    }
}

float AnimHeroBase::NormalAnimationSpeed() const { return battleHero ? battleHero->BattleAnimationSpeed() : 1.f; }

void AnimHeroBase::OnHeroReleaseSkill(bool self) {
    if (AnimHeroAnim* wrapper = animAnim.Get()) {
        // With Haste 50 the normal speed is 1.5, so the caster plays at 0.9.
        wrapper->SetAnimatorSpeed(self ? CASTER_SPEED_FACTOR * NormalAnimationSpeed() : 0.f);
    }
    // The base call comes last because it ends in ReleaseSkillEnd, which restores the speed;
    // setting the speed after it would leave the unit slowed or frozen.
    HeroBase::OnHeroReleaseSkill(self);
}

void AnimHeroBase::ReleaseSkillEnd(bool self) {
    HeroBase::ReleaseSkillEnd(self);
    // A dead unit keeps its current speed.
    if (!IsAlive()) return;
    if (AnimHeroAnim* wrapper = animAnim.Get()) wrapper->SetAnimatorSpeed(NormalAnimationSpeed());
}

void AnimHeroBase::StaticSelf(bool value) {
    // Releasing the hold sets the normal speed, not the one in force before the hold.
    if (AnimHeroAnim* wrapper = animAnim.Get()) wrapper->SetAnimatorSpeed(value ? 0.f : NormalAnimationSpeed());
}
