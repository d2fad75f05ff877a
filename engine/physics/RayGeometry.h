#pragma once

// Ray tests against the primitive shapes, in the shapes' own space. A ray whose origin is inside a
// shape does not hit it (as the colliders behave: they are hit from outside only). Distances are in
// units of the ray direction's length; pass a unit direction for world distances.

#include <glm/vec3.hpp>

#include <optional>

namespace engine {

struct ShapeHit {
    float distance = 0.f;   // along the ray, >= 0
    glm::vec3 normal{0.f};  // unit, pointing out of the shape at the hit point
};

// Axis-aligned box given by centre and half extents (negative extents count as their magnitude).
std::optional<ShapeHit> RayBoxIntersection(glm::vec3 origin, glm::vec3 direction, glm::vec3 center,
                                           glm::vec3 halfExtents);
std::optional<ShapeHit> RaySphereIntersection(glm::vec3 origin, glm::vec3 direction, glm::vec3 center, float radius);
// Capsule around the segment a..b (a == b gives a sphere).
std::optional<ShapeHit> RayCapsuleIntersection(glm::vec3 origin, glm::vec3 direction, glm::vec3 a, glm::vec3 b,
                                               float radius);

}  // namespace engine
