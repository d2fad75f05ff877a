/*
 * Drives a slider and a group of toggles with simulated pointer input and checks the values they
 * report and how their graphics follow. The fixture supplies a 400 x 400 screen, an event system
 * and an empty canvas, and each test builds its own controls on it. Every press, move or release
 * is followed by a Frame, so the event system handles one step at a time. Listeners write the
 * notices into a local list, which shows their order as well as their number.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

class SliderTest : public testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        Screen::SetSize(400, 400);
        MakeEventSystem();
        canvas = MakeCanvas("Canvas");
    }
    Canvas* canvas = nullptr;
};

TEST_F(SliderTest, PressAndDragSetTheValueAndMoveFillAndHandle) {
    Image* back = MakeImage("Slider", canvas->GetSceneObject(), {0, 0}, {200, 20});  // x 100..300
    auto* slider = back->GetSceneObject()->AddComponent<Slider>();
    RectTransform* fill = MakeRect("Fill", back->GetSceneObject(), {0, 0}, {0, 0});
    RectTransform* handleArea = MakeRect("HandleArea", back->GetSceneObject(), {0, 0}, {0, 0});
    // The area fills the slider, so the handle's anchors are fractions of the slider's full width.
    handleArea->Stretch();
    RectTransform* handle = MakeRect("Handle", handleArea->GetSceneObject(), {0, 0}, {10, 0});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->OnValueChanged().AddListener([&](float v) { values.push_back(v); });

    Press({150, 200});  // a quarter: 2.5 rounds to 2 (to even)
    Frame();
    // (252 - 100) / 200 is 0.76 of the range, 7.6, which rounds to 8.
    Move({252, 200});  // drags need no threshold on a slider
    Frame();
    Move({400, 200});  // past the end: clamped
    Frame();
    Release({400, 200});
    Frame();
    // One notice per change: the release at the same spot adds none.
    EXPECT_EQ(values, (std::vector<float>{2, 8, 10}));
    EXPECT_EQ(fill->AnchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(handle->AnchorMin().x, 1.f);

    slider->SetValueWithoutNotify(5);
    EXPECT_EQ(values.size(), 3u);
    EXPECT_EQ(fill->AnchorMax().x, 0.5f);
    // Turning the direction moves the fill at once, with the value still 5: it now covers the
    // right half, 0.5 to 1.
    slider->SetDirection(Slider::Direction::RightToLeft);
    EXPECT_EQ(fill->AnchorMin().x, 0.5f);
    EXPECT_EQ(fill->AnchorMax().x, 1.f);
}

TEST_F(SliderTest, TogglesInAGroupKeepOneOn) {
    auto* group = canvas->GetSceneObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        Image* box = MakeImage("Tab" + std::to_string(i), canvas->GetSceneObject(), {-100.f + 100.f * i, 0}, {80, 40});
        auto* toggle = box->GetSceneObject()->AddComponent<Toggle>();
        Image* check = MakeImage("Check", box->GetSceneObject(), {0, 0}, {20, 20});
        toggle->SetCheckGraphic(check);
        // The starting state is set before the toggle joins the group and before the listener is
        // added, so the log begins empty with only the first tab on.
        toggle->SetIsOn(i == 0);
        toggle->SetGroup(group);
        // The index is captured by value because it changes with the loop.
        toggle->OnValueChanged().AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    const auto tap = [&](glm::vec2 p) {
        Press(p);
        Frame();
        Release(p);
        Frame();
    };
    tap({300, 200});  // the third tab
    // The tab that was on reports going off before the new one reports going on.
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(toggles[0]->CheckGraphic()->Tint().a, 0.f) << "the check of a toggle that is off is hidden";
    log.clear();
    tap({300, 200});  // the one that is on cannot be turned off in its group
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_TRUE(log.empty());
    // With this allowed, the same tap that did nothing before turns the last toggle off.
    group->SetAllowSwitchOff(true);
    tap({300, 200});
    EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace
}  // namespace engine
