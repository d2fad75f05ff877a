/*
 * Flies a bullet in a straight line to a point and runs the hit action on arrival. Both Init forms
 * read the target's position once, at launch, so a target that moves later is not followed.
 */
#include "skills/bullets/Bullet.h"

#include <memory>

#include "battle/unit/HeroBase.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void Bullet::Init(engine::Transform* seekTarget, float duration, std::function<void()> hitAction) {
    if (seekTarget == nullptr || !seekTarget->IsAlive()) {
        // With no living target there is no flight, but the action still runs, at once.
        if (hitAction) hitAction();
        return;
    }
    Fly(seekTarget->Position(), duration, std::move(hitAction));
}

void Bullet::Init(HeroBase* seekTarget, float duration, std::function<void()> hitAction) {
    if (seekTarget == nullptr || !seekTarget->IsAlive()) {
        if (hitAction) hitAction();
        return;
    }
    Fly(seekTarget->Center(), duration, std::move(hitAction));
}

void Bullet::Fly(glm::vec3 to, float duration, std::function<void()> hitAction) {
    engine::Transform& t = GetTransform();
    t.LookAt(to);
    const engine::Ref<Bullet> self(this);
    // Shared because one callback writes the starting point and another reads it after Fly has
    // returned.
    auto from = std::make_shared<glm::vec3>(t.Position());
    // No tween target: the tween ends on its own; arrival is reported only to a bullet still alive.
    engine::Tweens::Custom(
        [self, from] {
            if (Bullet* b = self.Get()) *from = b->GetTransform().Position();
        },
        [self, from, to](float progress) {
            // At progress 0.25 the bullet is a quarter of the way.
            if (Bullet* b = self.Get()) b->GetTransform().SetPosition(*from + (to - *from) * progress);
        },
        duration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, hit = std::move(hitAction)] {
            if (hit && self.Get() != nullptr) hit();
        });
}
