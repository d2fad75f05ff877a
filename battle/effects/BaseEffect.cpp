/*
 * Runs an effect's life from Play, which zeroes the timer, through Update, which counts scaled
 * time, to Recycle, which stops the tween and hands the object to the stored action.
 */
#include "battle/effects/BaseEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void BaseEffect::SetupRecycle(std::function<void()> action) { recycleCallback = std::move(action); }

void BaseEffect::Play() {
    engine::Transform* parent = GetTransform().Parent();
    if (parent != nullptr && !parent->GetSceneObject()->ActiveInHierarchy()) {
        GetTransform().SetParent(nullptr, true);
    }
    recycleTimer = 0.f;
}

void BaseEffect::Recycle() {
    if (mainTween.IsActive()) mainTween.Kill(false);
    if (recycleCallback) {
        // The action may park (deactivate) this object; copy it so it outlives a replacement made meanwhile.
        const std::function<void()> action = recycleCallback;
        action();
    }
}

void BaseEffect::RecycleEffect() { Recycle(); }

void BaseEffect::SetScale(float s) {
    // A zero `initScale` means not captured yet; later calls multiply the stored scale, so 2
    // followed by 3 gives 3 times the original, not 6.
    if (initScale == glm::vec3(0.f)) initScale = GetTransform().LocalScale();
    GetTransform().SetLocalScale(initScale * s);
}

void BaseEffect::Update() {
    if (!isAutoRecycle) return;
    recycleTimer += engine::Time::DeltaTime();
    // Recycle leaves the timer as it is, so a reused effect needs Play to start a full new
    // lifetime.
    if (duration <= recycleTimer) Recycle();
}
