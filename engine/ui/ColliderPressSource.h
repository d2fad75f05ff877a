#pragma once
// [SECTION] ColliderPressSource
// Sends the presses of the primary pointer that land on no UI graphic into the world: a ray from the
// main camera (Camera::Main) through the press reaches the nearest collider, whose object's
// IMouseDownHandler components are told (ColliderPresses). A press on a button or a dialog never
// reaches the world behind it. One per scene that has pressable world objects.

#include "engine/core/Component.h"

namespace engine {

class ColliderPressSource : public Cloneable<ColliderPressSource> {
public:
    uint32_t layerMask = ~(1u << 2);  // every layer but "Ignore Raycast"

    void Update() override;
};

}  // namespace engine
