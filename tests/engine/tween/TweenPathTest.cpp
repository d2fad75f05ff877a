#include "engine/tween/TweenPath.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(TweenPathTest, CatmullRomPassesThroughEveryWaypoint) {
    const std::vector<glm::vec3> points = {{0, 0, 0}, {2, 2, 0}, {4, 0, 1}, {6, 3, -1}};
    const TweenPath path(points, PathType::CatmullRom, 20);
    ExpectNear(path.Evaluate(0.f), points.front(), 1e-5f);
    ExpectNear(path.Evaluate(1.f), points.back(), 1e-5f);
    // Each inner waypoint lies on the path: the closest sample is within the sampling error.
    for (size_t k = 1; k + 1 < points.size(); ++k) {
        float best = 1e9f;
        for (int i = 0; i <= 2000; ++i) best = std::min(best, glm::length(path.Evaluate(i / 2000.f) - points[k]));
        EXPECT_LT(best, 0.02f) << "waypoint " << k;
    }
    EXPECT_GT(path.Length(), glm::length(points[1] - points[0]) * 3.f);  // longer than the straight pieces
}

TEST(TweenPathTest, LinearPathMovesAtConstantSpeed) {
    // Segments of length 1 and 3: a quarter of the way is the corner.
    const TweenPath path({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, PathType::Linear);
    EXPECT_FLOAT_EQ(path.Length(), 4.f);
    ExpectNear(path.Evaluate(0.25f), {1, 0, 0}, 1e-5f);
    ExpectNear(path.Evaluate(0.5f), {1, 1, 0}, 1e-5f);
    ExpectNear(path.Evaluate(2.f), {1, 3, 0}, 1e-5f);  // clamped
}

TEST(TweenPathTest, DegeneratePaths) {
    EXPECT_EQ(TweenPath({}, PathType::CatmullRom).Evaluate(0.5f), glm::vec3(0.f));
    EXPECT_EQ(TweenPath({{1, 2, 3}}, PathType::CatmullRom).Evaluate(0.5f), glm::vec3(1, 2, 3));
    EXPECT_EQ(TweenPath({{1, 2, 3}, {1, 2, 3}}, PathType::CatmullRom).Evaluate(0.5f), glm::vec3(1, 2, 3));
}

}  // namespace
}  // namespace engine
