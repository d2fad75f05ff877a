#pragma once
// [SECTION] Ray
// A half-line in world space: cameras make them from screen points (Camera::ScreenPointToRay) and
// raycasts consume them. Header-only and free of the scene graph, so any module may use it.

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};  // unit length when made by Make or a camera

    // Normalises `dir`; a zero direction keeps +Z so the ray stays usable.
    static Ray Make(glm::vec3 from, glm::vec3 dir) {
        const float len = glm::length(dir);
        return Ray{from, len > 0.f ? dir / len : glm::vec3{0.f, 0.f, 1.f}};
    }

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }  // world units
};

}  // namespace engine
