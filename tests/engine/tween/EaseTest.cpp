/*
 * Checks the easing functions through one Evaluate call that takes the ease, the progress from 0
 * to 1 and two optional parameters. Tables cover the end points and selected points in between,
 * while separate tests look at what the parameters do. The first parameter changes its meaning
 * with the ease: overshoot for back, amplitude for elastic and the number of passes for flash.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// One row per ease, holding the values expected at progress 0 and 1 with default parameters.
struct EndPoints {
    Ease ease;
    float at0;
    float at1;
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // A new ease needs a row here, because the size check below is tied to the enum's numbering:
    // 35 rows require Custom to have the value 36.
    const std::vector<EndPoints> rows = {
        {Ease::Linear, 0, 1},      {Ease::InSine, 0, 1},       {Ease::OutSine, 0, 1},
        {Ease::InOutSine, 0, 1},   {Ease::InQuad, 0, 1},       {Ease::OutQuad, 0, 1},
        {Ease::InOutQuad, 0, 1},   {Ease::InCubic, 0, 1},      {Ease::OutCubic, 0, 1},
        {Ease::InOutCubic, 0, 1},  {Ease::InQuart, 0, 1},      {Ease::OutQuart, 0, 1},
        {Ease::InOutQuart, 0, 1},  {Ease::InQuint, 0, 1},      {Ease::OutQuint, 0, 1},
        {Ease::InOutQuint, 0, 1},  {Ease::InExpo, 0, 1},       {Ease::OutExpo, 0, 1},
        {Ease::InOutExpo, 0, 1},   {Ease::InCirc, 0, 1},       {Ease::OutCirc, 0, 1},
        {Ease::InOutCirc, 0, 1},   {Ease::InElastic, 0, 1},    {Ease::OutElastic, 0, 1},
        {Ease::InOutElastic, 0, 1}, {Ease::InBack, 0, 1},      {Ease::OutBack, 0, 1},
        {Ease::InOutBack, 0, 1},   {Ease::InBounce, 0, 1},     {Ease::OutBounce, 0, 1},
        {Ease::InOutBounce, 0, 1}, {Ease::Flash, 0, 1},        {Ease::InFlash, 0, 1},
        {Ease::OutFlash, 0, 1},    {Ease::InOutFlash, 0, 1},
    };
    // Every ease but the placeholders is in the table.
    EXPECT_EQ(rows.size(), static_cast<size_t>(Ease::Custom) - 1);
    for (const EndPoints& row : rows) {
        SCOPED_TRACE(Easing::Name(row.ease));
        EXPECT_NEAR(Easing::Evaluate(row.ease, 0.f), row.at0, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(row.ease, 1.f), row.at1, 1e-5f);
        // With parameters too (overshoot 5, amplitude 2, period 0.5).
        EXPECT_NEAR(Easing::Evaluate(row.ease, 0.f, 5.f, 0.5f), 0.f, 1e-5f);
        // The flash eases take the 2 as a pass count and would end at 0, so they are left out. The
        // comparison relies on the flash eases following the others in the enum.
        if (row.ease < Ease::Flash) {
            EXPECT_NEAR(Easing::Evaluate(row.ease, 1.f, 2.f, 0.5f), 1.f, 1e-5f);
        }
    }
}

// One sample of a curve; the same ease may appear in several rows to cover both of its halves.
struct MidPoint {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, MidpointsFollowTheirCurves) {
    // The samples were chosen for results that can be checked by hand. In-out-quad at 0.25 is 2 *
    // 0.0625 = 0.125, out-sine at 1/3 is the sine of 30 degrees, and in-circ at 0.6 is 1 - sqrt(1
    // - 0.36) = 0.2. In-back at 0.5 is about -0.088, below its start value.
    const std::vector<MidPoint> rows = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 1.f / 3.f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBounce, 1.f / 2.75f, 1.f},
        {Ease::InBounce, 1.f - 1.f / 2.75f, 0.f},
        {Ease::InBack, 0.5f, (2.70158f * 0.125f) - 1.70158f * 0.25f},
    };
    for (const MidPoint& row : rows) {
        SCOPED_TRACE(Easing::Name(row.ease));
        EXPECT_NEAR(Easing::Evaluate(row.ease, row.t), row.expected, 1e-4f);
    }
}

TEST(EaseTest, BackOvershootsByItsParameter) {
    // Out-back peaks above 1 and a larger overshoot peaks higher.
    auto peak = [](float overshoot) {
        float best = 0.f;
        // The peak is found by sampling 1001 points, which is close enough for the bounds below.
        for (int i = 0; i <= 1000; ++i) best = std::max(best, Easing::Evaluate(Ease::OutBack, i / 1000.f, overshoot));
        return best;
    };
    EXPECT_GT(peak(1.70158f), 1.09f);
    EXPECT_LT(peak(1.70158f), 1.11f);  // the classic 10 % overshoot
    EXPECT_GT(peak(5.f), peak(1.70158f) + 0.1f);
    // Leaving the parameter out must equal passing 1.70158.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutBack, 0.5f), Easing::Evaluate(Ease::OutBack, 0.5f, 1.70158f));
    // Without overshoot the back formula shrinks to (t - 1)^3 + 1, which is out-cubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 0.f), Easing::Evaluate(Ease::OutCubic, 0.5f), 1e-6f);
}

TEST(EaseTest, ElasticOscillatesAroundTheEnd) {
    int crossings = 0;
    // Differences are taken from the end value 1, so a change of sign means the curve has crossed
    // it.
    float prev = Easing::Evaluate(Ease::OutElastic, 0.01f) - 1.f;
    for (int i = 2; i < 100; ++i) {
        const float d = Easing::Evaluate(Ease::OutElastic, i / 100.f) - 1.f;
        if ((d > 0.f) != (prev > 0.f)) ++crossings;
        prev = d;
    }
    EXPECT_GE(crossings, 4);
    // Early in the curve a larger amplitude must swing further.
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f, 2.f), Easing::Evaluate(Ease::OutElastic, 0.1f, 1.f));
}

TEST(EaseTest, FlashCountsItsPasses) {
    // Default: one pass up. Two flashes go up and back; three end up again.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f), 0.5f, 1e-6f);
    // With two passes each takes half the time: the top is reached at 0.5, 0.75 is halfway down,
    // and the end is back at 0. An odd count ends at 1.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 2.f), 1.f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.75f, 2.f), 0.5f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.f, 2.f), 0.f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.f, 3.f), 1.f, 1e-6f);
    // Each pass is shaped: out-flash rushes, in-flash lingers.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutFlash, 0.25f, 2.f), 0.75f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::InFlash, 0.25f, 2.f), 0.25f, 1e-6f);
    // The way down mirrors the shaped value, not the time: halfway through the second pass
    // out-flash has covered 0.75, which leaves 1 - 0.75 = 0.25.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutFlash, 0.75f, 2.f), 0.25f, 1e-6f);
}

}  // namespace
}  // namespace engine
