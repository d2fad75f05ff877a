/*
 * Presses, leaves, re-enters and releases a button that carries a ButtonDownEffect, and compares
 * its scale after each move. A step is one frame to deliver the event, then 12 frames (0.2 s) for
 * the scale to settle, so the end values are checked and not the path between them.
 */
#include "ui/buttons/ButtonDownEffect.h"

#include <gtest/gtest.h>

#include "ButtonTestScene.h"
#include "engine/ui/Button.h"

namespace {

class ButtonDownEffectTest : public uitest::ButtonTestScene {};

TEST_F(ButtonDownEffectTest, ZoomInGrowsWhilePressedShrinksWhenLeftAndGrowsOnReturn) {
    auto* button = object->AddComponent<engine::Button>();
    auto* effect = object->AddComponent<ButtonDownEffect>();
    effect->isZoomIn = true;
    // Without a later sibling the button would already be last and the drawn-on-top check would
    // prove nothing. It sits 100 units off the centre, clear of the pointer positions used here.
    MakeImage("Sibling", canvas->GetSceneObject(), {0, 100}, {50, 50});  // after the button
    const auto scale = [this] { return object->GetTransform().LocalScale().x; };

    Press({200, 200});
    Frame();
    Wait(0.2f);
    EXPECT_NEAR(scale(), 1.5f, 1e-3f);
    EXPECT_EQ(object->GetTransform().SiblingIndex(), canvas->GetSceneObject()->ChildCount() - 1) << "drawn on top";
    Move({390, 390});
    Frame();
    Wait(0.2f);
    EXPECT_NEAR(scale(), 1.f, 1e-3f);
    EXPECT_TRUE(effect->IsDownButton()) << "still held";
    Move({200, 200});
    Frame();
    Wait(0.2f);
    EXPECT_NEAR(scale(), 1.5f, 1e-3f);
    Release({200, 200});
    Frame();
    Wait(0.2f);
    EXPECT_NEAR(scale(), 1.f, 1e-3f);

    // Not interactable: nothing moves.
    button->SetInteractable(false);
    Press({200, 200});
    Frame();
    Wait(0.2f);
    EXPECT_NEAR(scale(), 1.f, 1e-3f);
    Release({200, 200});
    Frame();

    // Destroyed, it leaves the button without its code listeners (and keeps the template's).
    int clicks = 0;
    // This listener belongs to the test, not to the effect: a count of 0 after the destroy shows
    // that the effect clears the button's whole list of code listeners.
    button->OnClick().AddListener([&clicks] { ++clicks; });
    engine::SceneObject::Destroy(effect);
    Frame();
    EXPECT_EQ(button->OnClick().ListenerCount(), 0);
}

TEST_F(ButtonDownEffectTest, ZoomOutShrinksToNineTenths) {
    object->AddComponent<engine::Button>();
    auto* effect = object->AddComponent<ButtonDownEffect>();
    object->GetTransform().SetLocalScale({2, 2, 1});
    effect->Awake();  // the scale it returns to is read at creation
    Press({200, 200});
    Frame();
    Wait(0.2f);
    // The factor 0.9 applies to all three axes: 2 becomes 1.8 and z goes from 1 to 0.9. Release
    // must lead back to 2, not to 1.
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 1.8f, 1e-3f);
    EXPECT_NEAR(object->GetTransform().LocalScale().z, 0.9f, 1e-3f);
    Release({200, 200});
    Frame();
    Wait(0.2f);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 2.f, 1e-3f);
}

}  // namespace
