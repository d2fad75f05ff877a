/*
 * Tests rays against a sphere already moved and scaled to world space, so the hit distance
 * compares directly with maxDistance.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

float SphereCollider::WorldRadius() const {
    const glm::vec3 s = glm::abs(GetTransform().LossyScale());
    // Radius 0.5 at scale (1, -3, 2) gives 1.5; uneven scale never produces an ellipsoid.
    return std::abs(radius) * std::max({s.x, s.y, s.z});
}

std::optional<ShapeHit> SphereCollider::RaycastShape(const Ray& ray, float maxDistance) const {
    const glm::vec3 worldCenter = GetTransform().TransformPoint(Center());
    auto hit = RaySphereIntersection(ray.origin, ray.direction, worldCenter, WorldRadius());
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    return hit;
}

}  // namespace engine
