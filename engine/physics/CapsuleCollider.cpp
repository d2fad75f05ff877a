/*
 * Rebuilds the capsule as a world-space segment and radius on every ray test, so a changed
 * Transform or size takes effect in the next query.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        LOG_ERROR("CapsuleCollider: direction ", axis, " is not an axis (0 x, 1 y, 2 z)");
        return;
    }
    direction = axis;
}

void CapsuleCollider::WorldShape(glm::vec3& a, glm::vec3& b, float& worldRadius) const {
    const Transform& t = GetTransform();
    const glm::vec3 s = glm::abs(t.LossyScale());
    // Direction 1 gives 2 and 0, the two axes across the capsule.
    const int other1 = (direction + 1) % 3;
    const int other2 = (direction + 2) % 3;
    worldRadius = std::abs(radius) * std::max(s[other1], s[other2]);
    const float worldHeight = std::abs(height) * s[direction];
    // Each cap takes one radius off its end: radius 0.5 and height 2 at scale 1 leave 1 - 0.5 =
    // 0.5 either side of the centre. The clamp at 0 makes a and b coincide, which the ray test
    // handles as a sphere.
    const float halfSegment = std::max(0.f, worldHeight * 0.5f - worldRadius);
    glm::vec3 axis(0.f);
    axis[direction] = 1.f;
    const glm::vec3 worldAxis = t.Rotation() * axis;
    const glm::vec3 worldCenter = t.TransformPoint(Center());
    a = worldCenter - worldAxis * halfSegment;
    b = worldCenter + worldAxis * halfSegment;
}

std::optional<ShapeHit> CapsuleCollider::RaycastShape(const Ray& ray, float maxDistance) const {
    glm::vec3 a, b;
    float r = 0.f;
    WorldShape(a, b, r);
    auto hit = RayCapsuleIntersection(ray.origin, ray.direction, a, b, r);
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    return hit;
}

}  // namespace engine
