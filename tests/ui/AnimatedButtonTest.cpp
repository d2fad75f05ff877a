/*
 * Drives one AnimatedButton with simulated taps and checks its click count, sound requests, sprite
 * and scale. Most input goes through the event system of the shared scene; a few checks call the
 * component directly to reach cases a tap cannot. Waits are whole frames at 60 per second, so the
 * timings come down to frame counts.
 */
#include "ui/buttons/AnimatedButton.h"

#include <gtest/gtest.h>

#include "ButtonTestScene.h"
#include "engine/ui/Image.h"

namespace {

class AnimatedButtonTest : public uitest::ButtonTestScene {
protected:
    AnimatedButton* MakeButton() {
        auto* button = object->AddComponent<AnimatedButton>();
        button->clickSprite = "btn_pressed";
        button->onClick().AddListener([this] { ++clicks; });
        return button;
    }
    int clicks = 0;
};

TEST_F(AnimatedButtonTest, AClickBlocksTheButtonForHalfASecondOfRealTime) {
    MakeButton();
    Tap();  // t = 0
    EXPECT_EQ(clicks, 1);
    // This wait is 16 frames and Tap runs five of its own, so the releases lie 21 frames (0.35 s)
    // apart, inside the block. The third tap comes 0.7 s after the first but 0.35 s after the
    // blocked one, so it also shows that a blocked tap does not restart the block.
    Wait(0.3f - 2.f / 60.f);
    Tap();  // about 0.3 s after the first
    EXPECT_EQ(clicks, 1) << "blocked";
    Wait(0.6f - 0.3f - 2.f / 60.f);
    Tap();  // about 0.6 s after the first
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(sound->buttons, 2) << "a blocked release asks for no sound";
}

TEST_F(AnimatedButtonTest, PressSquashesReleaseBouncesBackAndThePressedSpriteStaysLongEnough) {
    AnimatedButton* button = MakeButton();
    Press({200, 200});
    Frame();
    EXPECT_EQ(image->Sprite(), "btn_pressed");
    Wait(0.2f);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 0.9f, 1e-3f);
    EXPECT_NEAR(object->GetTransform().LocalScale().y, 0.85f, 1e-3f);
    Release({200, 200});
    Frame();
    EXPECT_EQ(image->Sprite(), "btn_normal") << "held longer than 0.075 s: back at once";
    Wait(0.3f);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 1.f, 1e-3f);

    // A very short tap keeps the pressed sprite for 0.075 s.
    Wait(0.5f);
    engine::PointerEventData data;
    // Calling the handlers directly gives a hold of zero frames. Three frames later (0.05 s) the
    // pressed sprite must still show; after six (0.1 s) it must be gone.
    button->OnPointerDown(data);
    button->OnPointerUp(data);
    EXPECT_EQ(image->Sprite(), "btn_pressed");
    Wait(3.f / 60.f);
    EXPECT_EQ(image->Sprite(), "btn_pressed");
    Wait(3.f / 60.f);
    EXPECT_EQ(image->Sprite(), "btn_normal");
}

TEST_F(AnimatedButtonTest, WithoutAnimationAClickStillFiresAndSoundsAndClickByCodeNeverFires) {
    AnimatedButton* button = MakeButton();
    button->hasAnim = false;
    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sound->buttons, 1);
    EXPECT_EQ(object->GetTransform().LocalScale(), glm::vec3(1.f));
    EXPECT_EQ(image->Sprite(), "btn_normal");

    button->hasAnim = true;
    Wait(1.f);
    button->Click();
    EXPECT_EQ(clicks, 1) << "Click animates without firing";
    EXPECT_EQ(sound->buttons, 2);
    // Follows Click with no wait, so Click must not block it.
    button->Press();
    EXPECT_EQ(clicks, 2) << "Press fires";
}

TEST_F(AnimatedButtonTest, NotInteractableShowsTheDisabledSpriteAndIgnoresTaps) {
    AnimatedButton* button = MakeButton();
    button->normalSprite = "btn_on";
    button->disableSprite = "btn_off";
    button->SetInteractable(false);
    EXPECT_EQ(image->Sprite(), "btn_off");
    Tap();
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    EXPECT_EQ(image->Sprite(), "btn_on");
    // Follows the ignored tap with no wait, so that tap must not have started a block.
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(AnimatedButtonTest, WithTheGamePausedTheButtonStillAnimatesAndUnblocks) {
    MakeButton();
    engine::Time::SetTimeScale(0.f);
    Press({200, 200});
    Frame();
    Wait(0.2f);
    EXPECT_NEAR(object->GetTransform().LocalScale().y, 0.85f, 1e-3f) << "unscaled tween";
    Release({200, 200});
    Frame();
    EXPECT_EQ(clicks, 1);
    Wait(0.6f);
    Tap();
    EXPECT_EQ(clicks, 2) << "the block runs on real time";
    // The time scale is global and would stay at 0 for later tests. A failed EXPECT does not
    // return, so this line is still reached.
    engine::Time::SetTimeScale(1.f);
}

}  // namespace
