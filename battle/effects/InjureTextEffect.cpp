#include "battle/effects/InjureTextEffect.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void InjureTextEffect::SetReduceHp(int hp, bool crit) {
    // -hp computed in 64 bits so the most negative int still reads as its positive value.
    labelText = std::to_string(-static_cast<long long>(hp));
    labelColour = crit ? RED : WHITE;
}

void InjureTextEffect::Setup() {
    BaseEffect::Setup();
    if (engine::Transform* label = text.Get()) {
        label->SetLocalScale(glm::vec3(1.f));
        label->SetLocalPosition(glm::vec3(0.f));
    }
}

void InjureTextEffect::Play() {
    BaseEffect::Play();
    engine::Transform* label = text.Get();
    if (label == nullptr) return;
    const engine::Ref<InjureTextEffect> self(this);
    engine::Tweens::NewSequence()
        .Append(engine::TransformTweens::LocalMoveY(*label, 0.5f, 0.7f))
        .OnComplete([self] {
            if (InjureTextEffect* effect = self.Get()) effect->RecycleEffect();
        });
}
