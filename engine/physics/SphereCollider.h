#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around the centre; its world radius is the radius times the largest axis of the lossy scale.
class SphereCollider : public Cloneable<SphereCollider, Collider> {
public:
    float Radius() const { return radius; }
    void SetRadius(float r) { radius = r; }

    float WorldRadius() const;
    std::optional<ShapeHit> RaycastShape(const Ray& ray, float maxDistance) const override;

private:
    float radius = 0.5f;
};

}  // namespace engine
