/*
 * Checks keyframe curves against values worked out separately. A local Hermite function recomputes
 * the segments between keys, and the remaining tests cover the ready-made curves, the wrap modes
 * outside the key range, stepped keys and editing. Keys are held in time order, so the editing
 * calls report the index where a key ended up, or -1 when its time is already taken.
 */
#include "engine/tween/AnimationCurve.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Cubic Hermite by hand: p(s) = h00 v0 + h10 dt m0 + h01 v1 + h11 dt m1.
float Hermite(float t0, float v0, float m0, float t1, float v1, float m1, float t) {
    // Tangents are slopes per unit of time while s runs from 0 to 1, so they are multiplied by dt
    // to fit the segment's width.
    const float dt = t1 - t0;
    const float s = (t - t0) / dt;
    return (2 * s * s * s - 3 * s * s + 1) * v0 + (s * s * s - 2 * s * s + s) * dt * m0 +
           (-2 * s * s * s + 3 * s * s) * v1 + (s * s * s - s * s) * dt * m1;
}

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsBetweenKeys) {
    // Two segments with unequal widths and non-zero tangents on both sides.
    AnimationCurve curve({{0.f, 0.f, 0.f, 2.f}, {0.5f, 1.f, -1.f, 3.f}, {2.f, -1.f, 0.5f, 0.f}});
    struct Row {
        float t;
        float expected;
    };
    // A key lists time, value, incoming and outgoing slope. The middle key therefore gives -1 to
    // the segment on its left and 3 to the one on its right. At t = 1 the second segment has s =
    // 0.5 / 1.5 = 1/3, and the result is about 1.0926.
    const std::vector<Row> rows = {
        {0.f, 0.f},
        {0.25f, Hermite(0, 0, 2, 0.5f, 1, -1, 0.25f)},  // 0.4375
        {0.5f, 1.f},
        {1.f, Hermite(0.5f, 1, 3, 2, -1, 0.5f, 1.f)},
        {1.75f, Hermite(0.5f, 1, 3, 2, -1, 0.5f, 1.75f)},
        {2.f, -1.f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.t);
        EXPECT_NEAR(curve.Evaluate(row.t), row.expected, 1e-5f);
    }
    // The first one worked by hand: s = 0.5, h10 = 0.125, h01 = 0.5, h11 = -0.125, dt = 0.5.
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.125f * 0.5f * 2.f + 0.5f * 1.f + -0.125f * 0.5f * -1.f, 1e-6f);
}

TEST(AnimationCurveTest, LinearAndEaseInOutHelpers) {
    const AnimationCurve linear = AnimationCurve::Linear(0.f, 2.f, 4.f, 10.f);
    // The slope is (10 - 2) / 4 = 2, so one unit after the start value 2 the curve is at 4.
    EXPECT_NEAR(linear.Evaluate(1.f), 4.f, 1e-5f);
    EXPECT_NEAR(linear.Evaluate(3.f), 8.f, 1e-5f);
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3s^2 - 2s^3
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
}

TEST(AnimationCurveTest, WrapModesOutsideTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(1.f, 0.f, 3.f, 4.f);  // slope 2 over [1, 3]
    // Until a wrap mode is set, times outside the keys hold the nearest end value.
    EXPECT_FLOAT_EQ(curve.Evaluate(-5.f), 0.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(10.f), 4.f);

    // Looping wraps the distance from the first key by the width of 2: time 6 is 5 past the key,
    // which leaves 1, so the curve is read at 2. Times before the first key wrap from the other
    // end.
    curve.postWrapMode = CurveWrap::Loop;
    curve.preWrapMode = CurveWrap::Loop;
    EXPECT_NEAR(curve.Evaluate(3.5f), 1.f, 1e-5f);   // 1.5
    EXPECT_NEAR(curve.Evaluate(6.f), 2.f, 1e-5f);    // 2
    EXPECT_NEAR(curve.Evaluate(0.5f), 3.f, 1e-5f);   // 2.5

    // Here every second pass runs backwards. Time 5.5 is 4.5 past the first key, two full passes
    // and 0.5, so the direction is forwards again.
    curve.postWrapMode = CurveWrap::PingPong;
    curve.preWrapMode = CurveWrap::PingPong;
    EXPECT_NEAR(curve.Evaluate(3.5f), 3.f, 1e-5f);   // mirrored: 2.5
    EXPECT_NEAR(curve.Evaluate(5.5f), 1.f, 1e-5f);   // forwards again: 1.5
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.f, 1e-5f);   // mirrored before: 1.5
}

TEST(AnimationCurveTest, InfiniteTangentMakesAStep) {
    // An infinite slope would turn the Hermite sum into infinity or NaN, so such a segment holds
    // its left value until the next key is reached.
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve curve({{0.f, 1.f, 0.f, inf}, {1.f, 5.f, 0.f, 0.f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 1.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.f), 5.f);
}

TEST(AnimationCurveTest, KeyEditing) {
    AnimationCurve curve;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.3f), 0.f);  // no keys
    EXPECT_EQ(curve.AddKey(1.f, 3.f), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(-2.f), 3.f);  // one key: constant
    EXPECT_EQ(curve.AddKey(0.f, 1.f), 0);        // kept in time order
    EXPECT_EQ(curve.AddKey(1.f, 9.f), -1);       // same time refused
    EXPECT_EQ(curve.Length(), 2);
    // The key at time 0 moves behind the one at time 1, and the call returns its new index.
    EXPECT_EQ(curve.MoveKey(0, {2.f, 7.f, 0.f, 0.f}), 1);
    EXPECT_FLOAT_EQ(curve.Keys()[1].value, 7.f);
    EXPECT_EQ(curve.MoveKey(0, {2.f, 0.f, 0.f, 0.f}), -1);  // would collide
    EXPECT_TRUE(curve.RemoveKey(0));
    EXPECT_FALSE(curve.RemoveKey(5));
    // After the removal the key at time 2 with value 7 is the last one left, and a single key
    // applies to all times.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.f), 7.f);
}

}  // namespace
}  // namespace engine
