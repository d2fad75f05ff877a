#pragma once
// [SECTION] VenomLauncherPoint
// The poison shell of "VenomLauncherPoint": jumps to `targetPos` (height 10, one jump, 0.3 s); on landing
// it shows "VenomEffect" there, hands it the caster, the candidates and the attack record and plays it
// with `size` and `time`, then ends itself (also when the pool's template is not a VenomEffect).

#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"
#include "skills/effects/AttackEffect.h"

class VenomLauncherPoint : public engine::Cloneable<VenomLauncherPoint, AttackEffect> {
public:
    glm::vec3 targetPos{0.f};
    float size = 0.f;
    float time = 0.f;

    using AttackEffect::Play;
    void Play(glm::vec3 targetPos, float size, float time);
    void Recycle() override;

    private:
    void Land();

    engine::TweenHandle jump;
};
