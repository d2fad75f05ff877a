#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

// A half-line in world space. The direction is kept normalised, so distances along the ray are world
// distances; a zero direction stays zero and hits nothing.
struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};

    Ray() = default;
    Ray(glm::vec3 origin_, glm::vec3 direction_) : origin(origin_), direction(Normalised(direction_)) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

private:
    static glm::vec3 Normalised(glm::vec3 v) {
        const float length = glm::length(v);
        return length > 0.f ? v / length : glm::vec3(0.f);
    }
};

}  // namespace engine
