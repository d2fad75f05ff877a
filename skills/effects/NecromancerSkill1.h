#pragma once
// [SECTION] NecromancerSkill1
// The curse of "NecromancerSkill1", one per enemy and parented to it: 1.4 s after play its `enemy` is
// hit, when it still exists.

#include "engine/core/Routine.h"
#include "skills/effects/AttackEffect.h"

class NecromancerSkill1 : public engine::Cloneable<NecromancerSkill1, AttackEffect> {
public:
    void Play() override;

    private:
    engine::Routine Curse();
};
