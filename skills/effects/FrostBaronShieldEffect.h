#pragma once
// [SECTION] FrostBaronShieldEffect
// The thrown shield of "FrostShieldLauncherPoint": jumps to the unit's position of the moment (height
// 10, one jump, 0.3 s); on landing, when the unit exists and is not dead, it gets a shield entity and a
// ShieldBuff of source attack x `BuffDef` (truncated) for the row's `Duration`; then it ends itself.

#include <optional>

#include "battle/effects/BaseEffect.h"
#include "data/tables/Skill.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class HeroBase;

class FrostBaronShieldEffect : public engine::Cloneable<FrostBaronShieldEffect, BaseEffect> {
public:
    engine::Ref<HeroBase> hero;
    engine::Ref<HeroBase> source;
    std::optional<Skill> skill;

    using BaseEffect::Play;
    void Play(HeroBase* source, HeroBase* hero, const Skill& skill);
    void Recycle() override;

    // The shield's value for a caster attack and the row's BuffDef.
    static int ShieldValue(float atk, float buffDef) { return static_cast<int>(atk * buffDef); }

    private:
    void Land();

    engine::TweenHandle jump;
};
