/*
 * Checks a cubic curve at its ends, on a straight line, after a change of points, and when its
 * points coincide at zero.
 */
#include "foundation/ostrel/GetBezierPoint.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

TEST(GetBezierPointTest, EndsStraightLinesChangedPointsAndTheZeroCurve) {
    Ostrel::GetBezierPoint curve({1, 2, 3}, {0, 5, 0}, {0, 5, 0}, {7, 2, 3});
    EXPECT_EQ(curve.GetPoint(0.f), glm::vec3(1, 2, 3));
    EXPECT_LT(glm::distance(curve.GetPoint(1.f), glm::vec3(7, 2, 3)), 1e-5f);
    EXPECT_GT(curve.GetPoint(0.5f).y, 2.f) << "the control points bend it upwards";

    // No control offsets: the straight line, with the cubic's speed profile (slow ends).
    curve.ChangePoint({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {10, 0, 0});
    // With zero offsets x is 10(3t^2 - 2t^3): at t = 0.25 that is 10(0.1875 - 0.03125) = 1.5625.
    // The third argument counts from the end point; taken as a position it would give 1.25 at t =
    // 0.5, not 5.
    const float samples[][2] = {{0.f, 0.f}, {0.25f, 1.5625f}, {0.5f, 5.f}, {0.75f, 8.4375f}, {1.f, 10.f}};
    for (const auto& s : samples) {
        SCOPED_TRACE(s[0]);
        const glm::vec3 p = curve.GetPoint(s[0]);
        EXPECT_NEAR(p.x, s[1], 1e-4f);
        EXPECT_EQ(p.y, 0.f);
    }
    curve.ChangePoint({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    for (float t : {0.f, 0.3f, 1.f}) EXPECT_EQ(curve.GetPoint(t), glm::vec3(0.f));
}

}  // namespace
