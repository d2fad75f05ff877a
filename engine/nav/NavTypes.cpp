/*
 * Turns a box top or single triangles into the triangle soup a navmesh is built from, and supplies
 * the avoidance sampling preset of each quality.
 */
#include "engine/nav/NavTypes.h"

#include <algorithm>

namespace engine {

NavGround NavGround::FromBox(glm::vec3 min, glm::vec3 max) {
    NavGround g;
    // Each axis is sorted on its own, so corners given in swapped order still describe the same
    // box.
    const float y = std::max(min.y, max.y);
    const float x0 = std::min(min.x, max.x), x1 = std::max(min.x, max.x);
    const float z0 = std::min(min.z, max.z), z1 = std::max(min.z, max.z);
    g.vertices = {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
    // This order winds both triangles so that their normals point up.
    g.indices = {0, 2, 1, 0, 3, 2};
    return g;
}

void NavGround::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    // Taken before the vertices go in: with 4 already stored, the new triangle gets indices 4, 5,
    // 6.
    const int base = static_cast<int>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

AvoidanceParams AvoidanceParams::Preset(ObstacleAvoidanceType type) {
    // Detour's own sample presets: 11, 22, 45 and 66 velocity samples per agent.
    AvoidanceParams p;
    p.velocityBias = 0.5f;
    switch (type) {
        case ObstacleAvoidanceType::Low: p.adaptiveDivisions = 5; p.adaptiveRings = 2; p.adaptiveDepth = 1; break;
        case ObstacleAvoidanceType::Medium: p.adaptiveDivisions = 5; p.adaptiveRings = 2; p.adaptiveDepth = 2; break;
        case ObstacleAvoidanceType::Good: p.adaptiveDivisions = 7; p.adaptiveRings = 2; p.adaptiveDepth = 3; break;
        case ObstacleAvoidanceType::High:
        case ObstacleAvoidanceType::None: p.adaptiveDivisions = 7; p.adaptiveRings = 3; p.adaptiveDepth = 3; break;
    }
    return p;
}

}  // namespace engine
