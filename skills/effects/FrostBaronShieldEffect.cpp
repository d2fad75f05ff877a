/*
 * Throws a shield at a unit and grants the buff on landing. Play stores both units and the row and
 * starts the jump, whose completion calls Land; Recycle cancels a jump still under way.
 */
#include "skills/effects/FrostBaronShieldEffect.h"

#include <memory>

#include "battle/services/HandleBuffHelper.h"
#include "battle/unit/HeroBase.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "skills/buffs/Buffs.h"

void FrostBaronShieldEffect::Play(HeroBase* s, HeroBase* h, const Skill& row) {
    source = s;
    hero = h;
    // Kept as a copy, so landing does not depend on the caller's row.
    skill = row;
    BaseEffect::Play();
    if (h == nullptr) {
        RecycleEffect();
        return;
    }
    engine::Ref<FrostBaronShieldEffect> self(this);
    jump = engine::TransformTweens::Jump(GetTransform(), h->GetTransform().Position(), 10.f, 1, 0.3f).OnComplete([self] {
        if (FrostBaronShieldEffect* effect = self.Get()) effect->Land();
    });
}

void FrostBaronShieldEffect::Land() {
    jump = {};
    HeroBase* unit = hero.Get();
    HeroBase* caster = source.Get();
    if (unit != nullptr && unit->State() != ERoleState::Die && caster != nullptr && skill) {
        // The cast drops the fraction: attack 105 with BuffDef 0.5 gives 52.
        HandleBuffHelper::AddBuff(unit, std::make_shared<Buff::Derived::ShieldBuff>(static_cast<float>(ShieldValue(caster->Atk(), skill->BuffDef)),
                                                                     DurationType::LimitTime, skill->Duration));
    }
    RecycleEffect();
}

void FrostBaronShieldEffect::Recycle() {
    // Otherwise an unfinished jump could go on moving a recycled effect.
    if (jump.IsActive() && !jump.IsComplete()) jump.Kill(false);
    jump = {};
    BaseEffect::Recycle();
}
