/*
 * Holds and taps a long-press button by touch and by mouse and checks when it fires. The listeners
 * from MakeButton record each firing as scaled seconds since pressedAt, which HoldFor sets once
 * the frame with the press has run.
 */
#include "ui/buttons/LongPressButton.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ButtonTestScene.h"
#include "engine/input/InputTypes.h"

namespace {

class LongPressButtonTest : public uitest::ButtonTestScene {
protected:
    LongPressButton* MakeButton() {
        auto* button = object->AddComponent<LongPressButton>();
        button->onLongPress.AddListener([this] { fired.push_back(float(engine::Time::ScaledTime() - pressedAt)); });
        button->onPreheat.AddListener([this] { ++preheats; });
        return button;
    }
    // The frame after the push lets the button see the press before the clock starts, and the last
    // frame lets it see the release.
    void HoldFor(float seconds, bool mouse) {
        if (mouse) {
            input.Push(engine::InputEvent::PointerDown({200, 200}));
        } else {
            Press({200, 200});
        }
        Frame();
        pressedAt = engine::Time::ScaledTime();
        Wait(seconds);
        if (mouse) {
            input.Push(engine::InputEvent::PointerUp({200, 200}));
        } else {
            Release({200, 200});
        }
        Frame();
    }
    std::vector<float> fired;
    int preheats = 0;
    double pressedAt = 0.0;
};

TEST_F(LongPressButtonTest, HoldingRepeatsAndATapActsOnceOnReleaseByTouchAndByMouse) {
    for (bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "touch");
        fired.clear();
        preheats = 0;
        LongPressButton* button = MakeButton();
        HoldFor(1.f, mouse);
        ASSERT_EQ(fired.size(), 4u) << "a held mouse button counts as a touch";
        // The first firing comes after 0.3 s and the next ones 0.2 s apart. The fifth would be due
        // at 1.1 s, after the release at 1 s, and the release itself adds none.
        const float expected[4] = {0.3f, 0.5f, 0.7f, 0.9f};
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(fired[std::size_t(i)], expected[i], 0.03f) << i;
        EXPECT_EQ(preheats, 1);
        EXPECT_FALSE(button->Repeating());

        fired.clear();
        Wait(0.5f);
        HoldFor(0.1f, mouse);
        EXPECT_EQ(fired.size(), 1u) << "a tap fires once, on release";
        EXPECT_EQ(preheats, 2);
        // Waits well past the 0.3 s delay to show that no repeat is left running after a tap.
        Wait(1.f);
        EXPECT_EQ(fired.size(), 1u);
        // Both passes use the same object, so the first button must be gone before the second is
        // added, or both would answer the press.
        engine::SceneObject::Destroy(button);
        Frame();
    }
}

TEST_F(LongPressButtonTest, TimeScaleZeroHaltsTheRepeatButATapStillFires) {
    MakeButton();
    engine::Time::SetTimeScale(0.f);
    Press({200, 200});
    Frame();
    Wait(1.f);
    EXPECT_TRUE(fired.empty()) << "the repeat runs on scaled time";
    EXPECT_NEAR(object->GetTransform().LocalScale().y, 0.85f, 1e-3f) << "the squash runs on real time";
    Release({200, 200});
    Frame();
    EXPECT_TRUE(fired.empty()) << "held 1 s of real time: not a tap";
    Press({200, 200});
    Frame();
    Release({200, 200});
    Frame();
    EXPECT_EQ(fired.size(), 1u);
    // The time scale is global and would stay at 0 for the tests that follow.
    engine::Time::SetTimeScale(1.f);
}

}  // namespace
