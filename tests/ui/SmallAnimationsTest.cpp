// The small UI animations: what each does, and what stands still at time scale 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ButtonTestScene.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/anim/CountDownAnimation.h"
#include "ui/anim/FadeAndScanAnimation.h"
#include "ui/anim/RotateAnimation.h"
#include "ui/anim/ScanLightAnimation.h"
#include "ui/anim/ShowTip.h"

namespace {

class SmallAnimationsTest : public uitest::ButtonTestScene {
protected:
    // Starts at x = -80 and y = 5, so a sweep to x = 0 shows in x alone and any write to y would
    // be noticed.
    engine::RectTransform* Light() {
        engine::RectTransform* light = MakeRect("Light", object, {-80, 5}, {10, 60});
        return light;
    }
    // Euler angles wrap, so callers compare a turn modulo 360 rather than by plain subtraction.
    float Z(engine::Transform& t) { return t.EulerAngles().z; }
};

TEST_F(SmallAnimationsTest, FadeAndScanBuildsOneLoopAndStopResets) {
    auto* pulse = object->AddComponent<FadeAndScanAnimation>();
    pulse->selfRectTransform = engine::RectTransform::Of(object);
    engine::RectTransform* light = Light();
    pulse->scanLight = light;
    Wait(0.3f);
    EXPECT_EQ(pulse->SequencesBuilt(), 0) << "played 0.4 s after the start";
    // The first wait ends before the 0.4 s delay and this one ends after it, at 0.5 s, so the
    // automatic play must fall between the two checks.
    Wait(0.2f);
    EXPECT_EQ(pulse->SequencesBuilt(), 1);
    pulse->Play();
    EXPECT_EQ(pulse->SequencesBuilt(), 1) << "a second Play builds nothing";
    pulse->Stop();
    // Stop dropped the first sequence, so this Play builds the second. The one after the next Stop
    // is therefore the third.
    pulse->Play();  // a fresh cycle from now
    float peak = 0.f, low = 2.f;
    // Twenty frames are a third of a second, long enough for the rise to 1.1 and the dip to 0.925.
    // The low is sampled from the tenth frame on, so a dip before that would not count.
    for (int i = 0; i < 20; ++i) {
        Frame();
        peak = std::max(peak, object->GetTransform().LocalScale().x);
        if (i > 8) low = std::min(low, object->GetTransform().LocalScale().x);
    }
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    EXPECT_NEAR(low, 0.925f, 0.01f);
    Wait(0.4f);
    EXPECT_NEAR(light->AnchoredPosition().x, 0.f, 0.5f) << "the light swept to 0";
    EXPECT_NEAR(light->AnchoredPosition().y, 5.f, 1e-3f);
    pulse->Pause();
    const float held = object->GetTransform().LocalScale().x;
    Wait(0.3f);
    // Compared exactly: a paused pulse must not write even a slightly different scale.
    EXPECT_EQ(object->GetTransform().LocalScale().x, held);
    pulse->UnPause();
    pulse->Stop();
    EXPECT_EQ(pulse->Type(), AnimationType::Disable);
    EXPECT_EQ(object->GetTransform().LocalScale(), glm::vec3(1.f));
    pulse->Play();
    EXPECT_EQ(pulse->SequencesBuilt(), 3) << "Stop then Play builds anew";

    // Without a scan light it still pulses.
    engine::RectTransform* other = MakeRect("Other", canvas->GetSceneObject(), {0, 150}, {50, 50});
    auto* plain = other->GetSceneObject()->AddComponent<FadeAndScanAnimation>();
    plain->selfRectTransform = other;
    // With the automatic play off, the explicit Play starts the pulse at once, and 0.1 s is enough
    // to be more than halfway up to 1.1.
    plain->playOnAwake = false;
    plain->Play();
    Wait(0.1f);
    EXPECT_GT(other->LocalScale().x, 1.05f);
}

TEST_F(SmallAnimationsTest, AtTimeScaleZeroEverythingStandsStillButTheSpinner) {
    auto* pulse = object->AddComponent<FadeAndScanAnimation>();
    pulse->selfRectTransform = engine::RectTransform::Of(object);
    pulse->playOnAwake = false;
    engine::RectTransform* hand = MakeRect("Hand", canvas->GetSceneObject(), {100, 100}, {10, 40});
    auto* clock = hand->GetSceneObject()->AddComponent<CountDownAnimation>();
    clock->pointer = hand;
    engine::RectTransform* light = Light();
    auto* sweep = light->GetSceneObject()->AddComponent<ScanLightAnimation>();
    sweep->scanLight = light;
    sweep->playOnAwake = false;
    engine::RectTransform* spinner = MakeRect("Spinner", canvas->GetSceneObject(), {-100, 100}, {30, 30});
    spinner->GetSceneObject()->AddComponent<RotateAnimation>();
    Frame();
    // Both animations are started while time still runs, and the scale drops before another frame
    // can advance them. The later checks can then expect the exact starting scale and position.
    pulse->Play();
    sweep->Play();
    engine::Time::SetTimeScale(0.f);
    const float handZ = Z(*hand);
    const float spinZ = Z(*spinner);
    Wait(1.f);
    EXPECT_EQ(object->GetTransform().LocalScale(), glm::vec3(1.f)) << "no pulse";
    EXPECT_NEAR(light->AnchoredPosition().x, -80.f, 1e-3f) << "no sweep";
    EXPECT_NEAR(Z(*hand), handZ, 1e-3f) << "no tick";
    // The spinner turns towards smaller angles, so the old angle minus the new one is the turn.
    // Adding 720 keeps the value positive across a wrap before fmod: one second at 75 degrees a
    // second leaves 75.
    EXPECT_NEAR(std::fmod(spinZ - Z(*spinner) + 720.f, 360.f), 75.f, 1.f) << "the spinner runs on real time";
    engine::Time::SetTimeScale(1.f);
    Wait(0.6f);
    EXPECT_NEAR(light->AnchoredPosition().x, 0.f, 0.5f) << "swept once time ran again";
    Wait(1.f);
    // Two quarter turns back: the one the pause held and the next second's.
    EXPECT_NEAR(std::fmod(handZ - Z(*hand) + 720.f, 360.f), 180.f, 3.f);
}

TEST_F(SmallAnimationsTest, SpinnerStoppedCatchesUpAndTipFadesHoldsAndRestartsFromItsAlpha) {
    auto* spin = object->AddComponent<RotateAnimation>();
    Frame();
    spin->StopAnim();
    const float stoppedAt = Z(object->GetTransform());
    Wait(0.4f);
    EXPECT_NEAR(Z(object->GetTransform()), stoppedAt, 1e-3f);
    spin->StartAnim();
    Frame();
    // The time spent stopped is made up in the first frame after the restart: 0.4 s plus one frame
    // of 1/60 s, times 75 degrees, is 31.25 degrees.
    EXPECT_NEAR(std::fmod(stoppedAt - Z(object->GetTransform()) + 720.f, 360.f), 75.f * (0.4f + 1.f / 60.f), 1.f);

    engine::RectTransform* panel = MakeRect("Tip", canvas->GetSceneObject(), {0, 150}, {200, 60});
    auto* group = panel->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    auto* tip = object->AddComponent<ShowTip>();
    tip->tip = group;
    // The tip hides itself in its first frame, so the click that follows has to activate the panel
    // as well as fade it in.
    Frame();
    EXPECT_FALSE(panel->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(group->Alpha(), 0.f);
    tip->OnClickBtn();
    EXPECT_TRUE(panel->GetSceneObject()->ActiveSelf());
    Wait(0.35f);
    EXPECT_NEAR(group->Alpha(), 1.f, 1e-3f);
    Wait(1.f);  // during the hold
    tip->OnClickBtn();
    Frame();
    EXPECT_NEAR(group->Alpha(), 1.f, 1e-3f) << "no flicker to 0";
    // This is about 3.57 s after the first click but only 2.2 s after the second. A hold that had
    // not started again would be over by now, so full alpha proves the restart.
    Wait(2.2f);
    EXPECT_NEAR(group->Alpha(), 1.f, 1e-3f) << "the hold started again";
    Wait(0.4f);
    EXPECT_EQ(group->Alpha(), 0.f);
    EXPECT_FALSE(panel->GetSceneObject()->ActiveSelf());
}

}  // namespace
