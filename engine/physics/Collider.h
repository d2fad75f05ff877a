#pragma once

// Base of the ray-testable shapes. A collider takes part in Physics queries once its object has been
// active (Awake) until it is destroyed; a disabled collider, or one on an object inactive in its
// hierarchy, is skipped. Its layer is its object's layer. Shapes are given in the object's local
// space (centre and sizes) and follow the Transform, scale included.

#include "engine/core/Component.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RayGeometry.h"

#include <glm/vec3.hpp>

#include <optional>

namespace engine {

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool trigger) { isTrigger = trigger; }
    glm::vec3 Center() const { return center; }   // local space
    void SetCenter(glm::vec3 c) { center = c; }

    // The first hit of `ray` (unit direction, world space) on this shape within maxDistance, whatever
    // the collider's enabled flag and layer (Physics checks those).
    virtual std::optional<ShapeHit> RaycastShape(const Ray& ray, float maxDistance) const = 0;

    void Awake() override;

protected:
    Collider() = default;
    Collider(const Collider& other);

private:
    bool isTrigger = false;
    glm::vec3 center{0.f};
    bool registered = false;
};

}  // namespace engine
