#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace engine {

std::optional<ShapeHit> BoxCollider::RaycastShape(const Ray& ray, float maxDistance) const {
    // Test in the box's local space: the affine map keeps the ray parameter, so with a unit world
    // direction the local hit parameter is the world distance.
    const Transform& t = GetTransform();
    const glm::mat4 worldToLocal = t.WorldToLocalMatrix();
    const glm::vec3 localOrigin = glm::vec3(worldToLocal * glm::vec4(ray.origin, 1.f));
    const glm::vec3 localDirection = glm::vec3(worldToLocal * glm::vec4(ray.direction, 0.f));
    auto hit = RayBoxIntersection(localOrigin, localDirection, Center(), Size() * 0.5f);
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    // Normals go to world space with the inverse transpose of the local-to-world map.
    const glm::mat3 normalMatrix = glm::transpose(glm::mat3(worldToLocal));
    const glm::vec3 n = normalMatrix * hit->normal;
    const float len = glm::length(n);
    hit->normal = len > 0.f ? n / len : -ray.direction;
    return hit;
}

}  // namespace engine
