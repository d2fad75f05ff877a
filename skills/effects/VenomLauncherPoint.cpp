/*
 * Carries a poison pool to its landing point. Play starts the jump, Land passes the stored attack
 * data on to the pool effect, and Recycle cancels a jump still under way.
 */
#include "skills/effects/VenomLauncherPoint.h"

#include "battle/effects/GameEffectManager.h"
#include "battle/unit/HeroBase.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "skills/effects/VenomEffect.h"

void VenomLauncherPoint::Play(glm::vec3 target, float s, float t) {
    targetPos = target;
    size = s;
    time = t;
    AttackEffect::Play();
    engine::Ref<VenomLauncherPoint> self(this);
    jump = engine::TransformTweens::Jump(GetTransform(), targetPos, 10.f, 1, 0.3f).OnComplete([self] {
        if (VenomLauncherPoint* launcher = self.Get()) launcher->Land();
    });
}

void VenomLauncherPoint::Land() {
    jump = {};
    BaseEffect* shown = GameEffectManager::Instance().ShowEffect("VenomEffect", targetPos);
    // The cast also gives null when no effect was shown.
    if (auto* pool = dynamic_cast<VenomEffect*>(shown)) {
        // Setup precedes Play because the pool's first tick needs the candidates at once.
        pool->Setup(source.Get(), enemies, attackInfo);
        pool->Play(size, time);
    }
    RecycleEffect();
}

void VenomLauncherPoint::Recycle() {
    if (jump.IsActive() && !jump.IsComplete()) jump.Kill(false);
    jump = {};
    AttackEffect::Recycle();
}
