#pragma once
// [SECTION] BaseEffect
// A short-lived visual of a battle (hit flash, skill area, buff marker) made from a template and kept
// in a named pool (EffectCacheAsset). It is either parked (hidden, in its pool) or shown: Play starts
// its life and, with isAutoRecycle, it goes back to its pool `duration` seconds (scaled) later.
// Subclasses override Setup/Play (calling the base first) and end early with RecycleEffect.

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/singleton/BremForDebug.h"

class BaseEffect : public engine::Cloneable<BaseEffect, BremForDebug> {
public:
    // [SECTION] Template settings
    float duration = 2.f;        // seconds of scaled time before the automatic recycle
    bool isAutoRecycle = true;

    // [SECTION] Life
    // The action that parks this effect again; set when it leaves its pool.
    virtual void SetupRecycle(std::function<void()> action);
    virtual void Setup() {}
    // Detaches the effect to the top of the world when its parent is inactive (so it still shows) and
    // starts its lifetime.
    virtual void Play();
    // Kills mainTween (without completing it), then runs the recycle action when there is one.
    virtual void Recycle();
    virtual void RecycleEffect();  // ends the effect early

    // Local scale = the template's own scale (captured on the first call) x s; calls never compound.
    void SetScale(float s);
    void ChangeDuration(float d) { duration = d; }

    float RecycleTimer() const { return recycleTimer; }

    void Update() override;

protected:
    std::function<void()> recycleCallback;
    engine::Sequence mainTween;  // the subclass's sequence; may be empty
    float recycleTimer = 0.f;
    glm::vec3 initScale{0.f};
};
