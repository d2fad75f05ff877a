// The drop-down driven through the engine's input path: a tap opens the list above everything else of
// its canvas, a tap on a row chooses it and closes the list, the caption follows the choice.

#include "engine/ui/Dropdown.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::testing {
namespace {

// Sets up a dropdown with a button directly below it and records the chosen values and the
// button's clicks, so a test can tell which of the two took a tap.
class DropdownTest : public UiTestScene {
protected:
    // The dropdown starts without options; each test adds the ones it needs.
    Dropdown* MakeDropdown() {
        Canvas* canvas = MakeCanvas("Canvas");
        MakeEventSystem();
        Image* image = MakeImage("Dropdown", canvas->GetSceneObject(), {0.f, 200.f}, {400.f, 80.f});
        auto* dropdown = image->GetSceneObject()->AddComponent<Dropdown>();
        RectTransform* label = MakeRect("Label", image->GetSceneObject(), {0.f, 0.f}, {380.f, 70.f});
        auto* text = label->GetSceneObject()->AddComponent<Text>();
        // The label covers most of the dropdown, so it is taken out of raycasts and a tap in the
        // middle lands on the dropdown's own image.
        text->SetRaycastTarget(false);
        dropdown->SetCaptionText(text);
        dropdown->itemHeight = 60.f;
        // A button drawn after the dropdown, where the open list will lie.
        Image* below = MakeImage("Below", canvas->GetSceneObject(), {0.f, 60.f}, {400.f, 200.f});
        // The button spans canvas y -40..160, and the dropdown's lower edge is at 200 - 40 = 160,
        // so the two meet without overlapping.
        below->GetSceneObject()->AddComponent<Button>()->OnClick().AddListener([this] { ++belowClicks; });
        dropdown->OnValueChanged().AddListener([this](int v) { values.push_back(v); });
        Frame();
        return dropdown;
    }
    void Tap(glm::vec2 p) {
        Press(p);
        Frame();
        Release(p);
        Frame();
    }
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle.
    static glm::vec2 Centre(const SceneObject& object) {
        const auto c = RectTransform::Of(&object)->WorldCorners();
        return {(c[0].x + c[2].x) / 2.f, (c[0].y + c[2].y) / 2.f};
    }
    // The dropdown's centre in screen pixels. It sits 200 above the canvas centre, which is
    // therefore at (540, 960).
    static constexpr glm::vec2 DROPDOWN{540.f, 1160.f};
    std::vector<int> values;
    int belowClicks = 0;
};

TEST_F(DropdownTest, ATapOpensTheListAndATapOnARowChoosesIt) {
    Dropdown* dropdown = MakeDropdown();
    dropdown->AddOptions({"Common", "Rare", "Elite", "Legend", "Mythic"});
    // Adding options to an empty dropdown shows the first one without reporting a change: the
    // values checked at the end hold only the later choice.
    EXPECT_EQ(dropdown->CaptionText()->GetText(), "Common");
    Tap(DROPDOWN);
    ASSERT_TRUE(dropdown->IsExpanded());
    const std::vector<Button*> rows = dropdown->ItemButtons();
    ASSERT_EQ(rows.size(), 5u);
    // Rows hang under the dropdown, one item height apart.
    const glm::vec2 first = Centre(*rows[0]->GetSceneObject());
    // Half the dropdown (40) and half a row (30) below its centre: 1160 - 70 = 1090.
    EXPECT_NEAR(first.y, DROPDOWN.y - 40.f - 30.f, 0.5f);
    // Two rows of 60 further down, at y 970. The button covers 920..1120, so this row really does
    // lie over it.
    EXPECT_NEAR(Centre(*rows[2]->GetSceneObject()).y, first.y - 120.f, 0.5f);
    // The third row lies over the later button: the list takes the tap.
    Tap(Centre(*rows[2]->GetSceneObject()));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(dropdown->CaptionTextValue(), "Elite");
    EXPECT_EQ(dropdown->CaptionText()->GetText(), "Elite");
    EXPECT_EQ(values, std::vector<int>{2});
    EXPECT_EQ(belowClicks, 0);
    // Closed, the same point reaches the button beneath.
    Tap(Centre(*RectTransform::Of(dropdown->GetSceneObject())->GetSceneObject()) + glm::vec2(0.f, -140.f));
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(DropdownTest, ReopeningAndClosingWithoutAChoiceChangesNothingAndValuesAreClamped) {
    Dropdown* dropdown = MakeDropdown();
    Tap(DROPDOWN);
    EXPECT_FALSE(dropdown->IsExpanded()) << "no options: no list";
    dropdown->AddOptions({"a", "b", "c"});
    Tap(DROPDOWN);
    ASSERT_TRUE(dropdown->IsExpanded());
    // A tap on the dropdown while its list is open closes it, and no value is reported.
    Tap(DROPDOWN);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(values.empty());
    struct Case {
        int set, value;
    };
    // Three options allow 0..2, so 7 becomes 2 and -3 becomes 0. Each result differs from the
    // value before it, which is why each call reports one change.
    for (const Case& c : std::vector<Case>{{1, 1}, {7, 2}, {-3, 0}}) {
        SCOPED_TRACE(c.set);
        dropdown->SetValue(c.set);
        EXPECT_EQ(dropdown->Value(), c.value);
    }
    EXPECT_EQ(values, (std::vector<int>{1, 2, 0}));
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->CaptionText()->GetText(), "");
}

TEST_F(DropdownTest, ManyOptionsFillColumnsOfAtMostMaxRows) {
    Dropdown* dropdown = MakeDropdown();
    // Nine options at four rows a column need three columns, holding 4, 4 and 1. Columns fill
    // downwards, so options 0, 4 and 8 stand at their tops.
    dropdown->maxRows = 4;
    dropdown->AddOptions({"o0", "o1", "o2", "o3", "o4", "o5", "o6", "o7", "o8"});
    Tap(DROPDOWN);
    const std::vector<Button*> rows = dropdown->ItemButtons();
    ASSERT_EQ(rows.size(), 9u);
    const glm::vec2 first = Centre(*rows[0]->GetSceneObject());
    const glm::vec2 fifth = Centre(*rows[4]->GetSceneObject());
    const glm::vec2 ninth = Centre(*rows[8]->GetSceneObject());
    EXPECT_NEAR(fifth.y, first.y, 0.5f) << "the fifth option heads the second column";
    EXPECT_NEAR(fifth.x - first.x, 400.f / 3.f, 0.5f) << "three columns share the width";
    // Each column is 400 / 3, about 133.3 wide, so the third one starts about 266.7 to the right
    // of the first.
    EXPECT_NEAR(ninth.x - first.x, 2.f * 400.f / 3.f, 0.5f);
    // Option 6 is the third row of the second column, so a tap there checks that positions in
    // later columns map back to the right index.
    Tap(Centre(*rows[6]->GetSceneObject()));
    EXPECT_EQ(dropdown->Value(), 6);
}

}  // namespace
}  // namespace engine::testing
