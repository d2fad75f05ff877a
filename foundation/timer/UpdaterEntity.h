#pragma once
// [SECTION] Per-frame job component
// Runs its action once in every Update of its object (scaled frames: it stops with the object, its
// component and the engine's pause of updates). Added by whoever needs a per-frame check on an object
// and destroyed by the same owner when the job ends.

#include <functional>
#include <utility>

#include "engine/core/Component.h"

class UpdaterEntity : public engine::Component {
public:
    std::function<void()> onUpdate;

    // Stores the action run every frame (an empty one runs nothing).
    void SetupAction(std::function<void()> action) { onUpdate = std::move(action); }

    void Update() override {
        if (onUpdate) onUpdate();
    }
};
