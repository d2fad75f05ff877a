#pragma once
// [SECTION] Presses on colliders
// A component on an object with a collider that wants to hear a press on that collider implements
// IMouseDownHandler. ColliderPresses::Press sends a press along a ray to every such component of the
// nearest collider's object (the engine's press source, engine/ui/ColliderPressSource, turns screen
// presses that miss the UI into such rays).

#include <cstdint>

#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"

namespace engine {

class SceneObject;

class IMouseDownHandler {
public:
    virtual ~IMouseDownHandler() = default;
    virtual void OnMouseDown() = 0;
};

class ColliderPresses {
public:
    // The object of the nearest collider the ray hits (enabled, active, in the mask), after each of its
    // enabled IMouseDownHandler components was told; null when the ray hits nothing. The object is
    // valid until the end of the frame.
    static SceneObject* Press(const Ray& ray, uint32_t layerMask = Physics::DEFAULT_RAYCAST_LAYERS);
};

}  // namespace engine
