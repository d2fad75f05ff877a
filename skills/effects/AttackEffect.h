#pragma once
// [SECTION] AttackEffect
// A pooled effect that deals a skill's area damage by itself. The skill shows it (the effect starts
// playing at once), then fills the caster, the candidates and the attack record; every routine of a
// subclass therefore waits first and reads the fields only after that wait. Units are held by handle
// and re-resolved after every wait.

#include <functional>
#include <vector>

#include "battle/combat/AttackInfo.h"
#include "battle/effects/BaseEffect.h"
#include "battle/unit/BattleTypes.h"
#include "engine/core/Ref.h"

class HeroBase;
struct Skill;

class AttackEffect : public engine::Cloneable<AttackEffect, BaseEffect> {
public:
    void Setup(HeroBase* source, HeroBase* enemy, const AttackInfo& info);
    void Setup(HeroBase* source, const HeroList& enemies, const AttackInfo& info);
    using BaseEffect::Setup;

    engine::Ref<HeroBase> enemy;  // a single target
    HeroList enemies;             // the candidates
    engine::Ref<HeroBase> source;  // the caster
    AttackInfo attackInfo;

protected:
    // The caster's main skill row, or null when the caster is gone or has none.
    const Skill* MainSkill() const;
    // Hits every existing unit of a copy of the candidates whose squared distance to the effect passes
    // `inside`; the copy replaces the candidates. Nothing when the caster is gone.
    void Volley(const std::function<bool(float distancePow2)>& inside);
    // One hit by the caster, or directly through the combat formula when the caster is gone.
    void Hit(HeroBase* unit);
};
