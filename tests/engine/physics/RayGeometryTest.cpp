/*
 * Tests the bare ray-against-shape functions with tables of rays, without a scene or colliders.
 * Rows give an origin, a direction and either an expected distance with its surface normal or a
 * miss, and Check compares them with what the function returned. The non-zero directions have unit
 * length, so distances are in the same units as the shapes.
 */
#include "engine/physics/RayGeometry.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <optional>
#include <vector>

namespace engine {
namespace {

struct Case {
    const char* name;
    glm::vec3 origin;
    glm::vec3 direction;
    std::optional<float> distance;   // nullopt: a miss
    // Left at zero in rows that miss, where Check returns before comparing it.
    glm::vec3 normal{0.f};
};

void Check(const Case& row, const std::optional<ShapeHit>& hit) {
    SCOPED_TRACE(row.name);
    // A fatal check in a helper leaves the helper only, so the remaining rows still run. Once it
    // passes, both optionals are known to agree.
    ASSERT_EQ(hit.has_value(), row.distance.has_value());
    if (!hit) return;
    EXPECT_NEAR(hit->distance, *row.distance, 1e-4f);
    EXPECT_NEAR(glm::distance(hit->normal, row.normal), 0.f, 1e-4f);
}

TEST(RayGeometryTest, Box) {
    const glm::vec3 center(1.f, 0.f, 0.f);
    const glm::vec3 half(1.f, 2.f, 3.f);   // x 0..2, y -2..2, z -3..3
    // In the diagonal row the ray crosses x = 0 at y = 3, still above the box, and reaches the top
    // at (1, 2, 0) after 2 x sqrt 2; the face entered last supplies the normal, here +y. In
    // "passing by" it is already at y = 5 when x reaches 0, beyond the top at 2.
    const std::vector<Case> rows = {
        {"from -x", {-5.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, 5.f, {-1.f, 0.f, 0.f}},
        {"from +x", {7.f, 1.f, 1.f}, {-1.f, 0.f, 0.f}, 5.f, {1.f, 0.f, 0.f}},
        {"from above", {1.f, 10.f, 2.f}, {0.f, -1.f, 0.f}, 8.f, {0.f, 1.f, 0.f}},
        {"from -z", {1.f, 0.f, -4.f}, {0.f, 0.f, 1.f}, 1.f, {0.f, 0.f, -1.f}},
        {"diagonal onto an edge face", {-1.f, 4.f, 0.f}, glm::normalize(glm::vec3(1.f, -1.f, 0.f)), 2.f * 1.41421356f,
         {0.f, 1.f, 0.f}},
        {"parallel beside", {-5.f, 2.5f, 0.f}, {1.f, 0.f, 0.f}, std::nullopt},
        {"pointing away", {-5.f, 0.f, 0.f}, {-1.f, 0.f, 0.f}, std::nullopt},
        {"passing by", {-5.f, 0.f, 0.f}, glm::normalize(glm::vec3(1.f, 1.f, 0.f)), std::nullopt},
        {"origin inside", {1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, std::nullopt},
        {"zero direction", {-5.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, std::nullopt},
    };
    for (const Case& row : rows) Check(row, RayBoxIntersection(row.origin, row.direction, center, half));
    // Negative extents are sizes all the same.
    Check(rows[0], RayBoxIntersection(rows[0].origin, rows[0].direction, center, -half));
}

TEST(RayGeometryTest, Sphere) {
    const glm::vec3 center(0.f, 1.f, 0.f);
    // With radius 2 the sphere spans x -2..2, so x = 2 is a tangent, which counts as a hit at its
    // touching point, while 2.01 misses.
    const std::vector<Case> rows = {
        {"head on", {0.f, 1.f, -10.f}, {0.f, 0.f, 1.f}, 8.f, {0.f, 0.f, -1.f}},
        {"from below", {0.f, -5.f, 0.f}, {0.f, 1.f, 0.f}, 4.f, {0.f, -1.f, 0.f}},
        {"grazing", {2.f, 1.f, -10.f}, {0.f, 0.f, 1.f}, 10.f, {1.f, 0.f, 0.f}},
        {"just beside", {2.01f, 1.f, -10.f}, {0.f, 0.f, 1.f}, std::nullopt},
        {"behind the origin", {0.f, 1.f, 10.f}, {0.f, 0.f, 1.f}, std::nullopt},
        {"origin inside", {0.f, 1.5f, 0.f}, {0.f, 0.f, 1.f}, std::nullopt},
    };
    for (const Case& row : rows) Check(row, RaySphereIntersection(row.origin, row.direction, center, 2.f));
}

TEST(RayGeometryTest, Capsule) {
    // Upright capsule: segment y 0..4, radius 1 (tips at -1 and 5).
    const glm::vec3 a(0.f, 0.f, 0.f);
    const glm::vec3 b(0.f, 4.f, 0.f);
    // The row below the segment meets the round cap at y = -0.5: x is -sqrt(1 - 0.25) = -0.866, so
    // the distance is 6 - 0.866.
    const std::vector<Case> rows = {
        {"side of the cylinder", {-6.f, 2.f, 0.f}, {1.f, 0.f, 0.f}, 5.f, {-1.f, 0.f, 0.f}},
        {"top cap along the axis", {0.f, 9.f, 0.f}, {0.f, -1.f, 0.f}, 4.f, {0.f, 1.f, 0.f}},
        {"bottom cap along the axis", {0.f, -3.f, 0.f}, {0.f, 1.f, 0.f}, 2.f, {0.f, -1.f, 0.f}},
        {"cap from the side below the segment", {-6.f, -0.5f, 0.f}, {1.f, 0.f, 0.f}, 6.f - 0.8660254f,
         glm::normalize(glm::vec3(-0.8660254f, -0.5f, 0.f))},
        {"above the tip", {-6.f, 5.5f, 0.f}, {1.f, 0.f, 0.f}, std::nullopt},
        {"beside", {-6.f, 2.f, 1.5f}, {1.f, 0.f, 0.f}, std::nullopt},
        {"origin inside", {0.f, 2.f, 0.5f}, {1.f, 0.f, 0.f}, std::nullopt},
        {"origin in a cap", {0.f, 4.5f, 0.f}, {0.f, 1.f, 0.f}, std::nullopt},
    };
    for (const Case& row : rows) Check(row, RayCapsuleIntersection(row.origin, row.direction, a, b, 1.f));
    // A capsule with no segment is a sphere.
    Check(rows[1], RayCapsuleIntersection(rows[1].origin, rows[1].direction, b, b, 1.f));
}

}  // namespace
}  // namespace engine
