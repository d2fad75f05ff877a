#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around the centre along one local axis (`direction`: 0 x, 1 y, 2 z). The height is the
// full length tip to tip, scaled by that axis of the lossy scale; the radius by the larger of the two
// other axes. A height under twice the radius gives a sphere.
class CapsuleCollider : public Cloneable<CapsuleCollider, Collider> {
public:
    float Radius() const { return radius; }
    void SetRadius(float r) { radius = r; }
    float Height() const { return height; }
    void SetHeight(float h) { height = h; }
    int Direction() const { return direction; }
    void SetDirection(int axis);   // 0..2; other values are logged and ignored

    // World-space segment and radius of the capsule.
    void WorldShape(glm::vec3& a, glm::vec3& b, float& worldRadius) const;
    std::optional<ShapeHit> RaycastShape(const Ray& ray, float maxDistance) const override;

private:
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;
};

}  // namespace engine
