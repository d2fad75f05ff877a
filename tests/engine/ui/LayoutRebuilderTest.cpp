#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <functional>

namespace engine {
namespace {

class LayoutRebuilderTest : public testing::UiTestScene {
protected:
    // A group object of the given size at the canvas centre.
    RectTransform* Panel(glm::vec2 size) {
        canvas = MakeCanvas("Canvas");
        return MakeRect("Panel", canvas->GetSceneObject(), {0, 0}, size);
    }
    // The child's rect in the panel's space: x, y of the bottom-left corner, width, height.
    static glm::vec4 Box(const RectTransform& panel, const RectTransform& child) {
        const glm::vec3 lo = panel.InverseTransformPoint(child.WorldCorners()[0]);
        const glm::vec3 hi = panel.InverseTransformPoint(child.WorldCorners()[2]);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    static void ExpectBox(glm::vec4 actual, glm::vec4 expected) {
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 0.01f) << "component " << i;
    }

    Canvas* canvas = nullptr;
};

TEST_F(LayoutRebuilderTest, GridPlacesCellsRowByRowInsidePaddingWithSpacing) {
    // Panel 400 x 300 (bottom-left at -200, -150). Cells 100 x 50, spacing 10 x 20, padding l10 r10 t5 b5:
    // three columns fit (10 + 100 + 10 + 100 + 10 + 100 = 330 <= 390).
    RectTransform* panel = Panel({400, 300});
    auto* grid = panel->GetSceneObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 20});
    grid->SetPadding({10, 10, 5, 5});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), panel->GetSceneObject(), {0, 0}, {1, 1}));
    SceneObject* hidden = MakeRect("Hidden", panel->GetSceneObject(), {0, 0}, {1, 1})->GetSceneObject();
    hidden->SetActive(false);  // inactive children take no cell

    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    const float top = 150 - 5;
    const glm::vec4 expected[5] = {
        {-190, top - 50, 100, 50}, {-80, top - 50, 100, 50}, {30, top - 50, 100, 50},
        {-190, top - 120, 100, 50}, {-80, top - 120, 100, 50},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ExpectBox(Box(*panel, *cells[i]), expected[i]);
    }
    EXPECT_NEAR(grid->PreferredHeight(), 5 + 50 + 20 + 50 + 5, 0.01f);

    // Fixed two columns, started from the lower right, centred: rows go up, columns go left.
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    grid->SetChildAlignment(TextAnchor::MiddleCenter);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // Required 210 x 190 inside 380 x 290, centred: columns start at x = -105, rows 55 below the top.
    // The first child lands in the last column of the last row.
    ExpectBox(Box(*panel, *cells[0]), {5, -95, 100, 50});
    ExpectBox(Box(*panel, *cells[1]), {-105, -95, 100, 50});
    ExpectBox(Box(*panel, *cells[4]), {5, 45, 100, 50});
}

TEST_F(LayoutRebuilderTest, VerticalGroupStacksChildrenWithPaddingSpacingAndExpansion) {
    RectTransform* panel = Panel({300, 400});
    auto* group = panel->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    group->SetChildForceExpandWidth(true);
    group->SetChildForceExpandHeight(false);
    std::vector<RectTransform*> rows;
    for (float h : {50.f, 70.f, 30.f}) {
        RectTransform* row = MakeRect("Row", panel->GetSceneObject(), {0, 0}, {10, 10});
        auto* element = row->GetSceneObject()->AddComponent<LayoutElement>();
        element->SetPreferredHeight(h);
        element->SetMinHeight(h / 2);
        rows.push_back(row);
    }
    RectTransform* ignored = MakeRect("Badge", panel->GetSceneObject(), {7, 7}, {10, 10});
    ignored->GetSceneObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);

    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // Width: 300 - 10 - 20 = 270 from x = -150 + 10. Heights at preferred, from y = 200 - 30 going down.
    ExpectBox(Box(*panel, *rows[0]), {-140, 170 - 50, 270, 50});
    ExpectBox(Box(*panel, *rows[1]), {-140, 170 - 50 - 5 - 70, 270, 70});
    ExpectBox(Box(*panel, *rows[2]), {-140, 170 - 50 - 5 - 70 - 5 - 30, 270, 30});
    EXPECT_EQ(ignored->AnchoredPosition(), glm::vec2(7, 7)) << "an ignored child stays where it was put";
    EXPECT_NEAR(group->PreferredHeight(), 30 + 50 + 5 + 70 + 5 + 30 + 40, 0.01f);
    EXPECT_NEAR(group->MinHeight(), 30 + 25 + 5 + 35 + 5 + 15 + 40, 0.01f);

    // Too little room: children shrink between min and preferred, in step.
    panel->SetSizeDelta({300, 30 + 40 + 10 + 50});  // room for 50 of content, min total 75 -> at min
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    EXPECT_NEAR(Box(*panel, *rows[1])[3], 35, 0.01f);

    // Spare room with force-expand: shared out evenly on top of the preferred sizes.
    group->SetChildForceExpandHeight(true);
    panel->SetSizeDelta({300, 30 + 40 + 160 + 30});  // 30 spare
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    EXPECT_NEAR(Box(*panel, *rows[0])[3], 60, 0.01f);
    EXPECT_NEAR(Box(*panel, *rows[1])[3], 80, 0.01f);

    // Without force-expand and without width control, the rows keep their width and sit by alignment.
    group->SetChildForceExpandHeight(false);
    group->SetChildControlWidth(false);
    group->SetChildAlignment(TextAnchor::UpperRight);
    rows[0]->SetSizeDelta({100, rows[0]->SizeDelta().y});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    EXPECT_NEAR(Box(*panel, *rows[0])[0], 150 - 20 - 100, 0.01f);
    EXPECT_NEAR(Box(*panel, *rows[0])[2], 100, 0.01f);
}

TEST_F(LayoutRebuilderTest, ContentSizeFitterGrowsAListToItsRowsAndATextToItsWords) {
    RectTransform* content = Panel({200, 10});
    content->SetPivot({0.5f, 1.f});
    auto* group = content->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(4);
    group->SetPadding({0, 0, 6, 6});
    auto* fitter = content->GetSceneObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) {
        MakeRect("Row", content->GetSceneObject(), {0, 0}, {0, 0})
            ->GetSceneObject()->AddComponent<LayoutElement>()->SetPreferredHeight(25);
    }
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(content->Size().y, 6 + 4 * 25 + 3 * 4 + 6, 0.01f);
    EXPECT_NEAR(content->Size().x, 200, 0.01f) << "the unconstrained axis is left alone";

    // A label sized to its text (the headless estimate: half the font size per Latin letter).
    RectTransform* labelRect = MakeRect("Label", canvas->GetSceneObject(), {0, 0}, {10, 10});
    auto* label = labelRect->GetSceneObject()->AddComponent<Text>();
    label->SetFontSize(20);
    label->SetText("Hello <color=red>world</color>");
    auto* labelFitter = labelRect->GetSceneObject()->AddComponent<ContentSizeFitter>();
    labelFitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    labelFitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(labelRect->Size().x, 11 * 10, 0.01f) << "tags take no room";
    EXPECT_NEAR(labelRect->Size().y, 24, 0.01f);
}

// The frame's layout pass (ForceUpdateCanvases) lays out only what changed: a long list that only scrolls
// costs nothing, a changed text re-lays its own group, and each kind of change still reaches the layout.
TEST_F(LayoutRebuilderTest, EachFrameLaysOutOnlyWhatChanged) {
    RectTransform* panel = Panel({400, 300});
    SceneObject* canvasObject = canvas->GetSceneObject();
    RectTransform* content = MakeRect("Content", panel->GetSceneObject(), {0, 0}, {400, 0});
    auto* column = content->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 1000; ++i) rows.push_back(MakeRect("Row" + std::to_string(i), content->GetSceneObject(), {0, 0}, {400, 20}));
    RectTransform* side = MakeRect("Side", canvasObject, {0, 0}, {100, 100});
    auto* sideColumn = side->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    sideColumn->SetChildControlHeight(true);
    sideColumn->SetChildForceExpandHeight(false);
    Text* label = MakeRect("Label", side->GetSceneObject(), {0, 0}, {100, 10})->GetSceneObject()->AddComponent<Text>();
    label->SetText("one");
    RectTransform* under = MakeRect("Under", side->GetSceneObject(), {0, 0}, {100, 10});
    auto* underSize = under->GetSceneObject()->AddComponent<LayoutElement>();
    underSize->SetMinHeight(10);

    const auto laidOut = [] {
        const uint64_t before = LayoutRebuilder::RectsLaidOut();
        Canvas::ForceUpdateCanvases();
        return LayoutRebuilder::RectsLaidOut() - before;
    };
    EXPECT_GE(laidOut(), 1000u) << "a new canvas is laid out whole";
    const float row10 = rows[10]->AnchoredPosition().y;
    EXPECT_NEAR(row10 - rows[11]->AnchoredPosition().y, 20.f, 0.01f);
    EXPECT_EQ(laidOut(), 0u) << "nothing changed";

    content->SetAnchoredPosition({0, 500});  // a scroll
    EXPECT_EQ(laidOut(), 0u) << "moving a rect lays out nothing";
    EXPECT_FLOAT_EQ(rows[10]->AnchoredPosition().y, row10);

    const float underY = under->AnchoredPosition().y;
    label->SetText("one two three four five six seven eight nine ten eleven twelve thirteen");
    const uint64_t sideOnly = laidOut();
    EXPECT_GT(sideOnly, 0u);
    EXPECT_LT(sideOnly, 20u) << "only the label's group";
    EXPECT_LT(under->AnchoredPosition().y, underY) << "the taller label pushed its neighbour down";
    label->SetText(label->GetText());
    EXPECT_EQ(laidOut(), 0u) << "the same text again changes nothing";

    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<bool()> placed;
    };
    const std::vector<Case> cases = {
        {"a row hidden", [&] { rows[5]->GetSceneObject()->SetActive(false); },
         [&] { return std::fabs(rows[6]->AnchoredPosition().y - (rows[4]->AnchoredPosition().y - 20.f)) < 0.01f; }},
        {"a row shown again", [&] { rows[5]->GetSceneObject()->SetActive(true); },
         [&] { return std::fabs(rows[6]->AnchoredPosition().y - (rows[4]->AnchoredPosition().y - 40.f)) < 0.01f; }},
        {"a row resized", [&] { rows[0]->SetSizeDelta({400, 60}); },
         [&] { return std::fabs(rows[1]->AnchoredPosition().y - (rows[0]->AnchoredPosition().y - 40.f)) < 0.01f; }},
        {"a row moved to the front", [&] { rows[999]->SetAsFirstSibling(); },
         [&] { return rows[999]->AnchoredPosition().y > rows[0]->AnchoredPosition().y; }},
        {"a row taken out", [&] { rows[999]->SetParent(side, false); },
         [&] { return rows[0]->AnchoredPosition().y > rows[1]->AnchoredPosition().y && rows[999]->Parent() == side; }},
        {"a layout element's size", [&] { underSize->SetMinHeight(40); },
         [&] { return std::fabs(under->Size().y - 40.f) < 0.01f; }},
        {"a group's spacing", [&] { column->SetSpacing(5); },
         [&] { return std::fabs(rows[2]->AnchoredPosition().y - rows[3]->AnchoredPosition().y - 25.f) < 0.01f; }},
        {"the group switched off and on", [&] { column->SetEnabled(false); column->SetSpacing(0); column->SetEnabled(true); },
         [&] { return std::fabs(rows[2]->AnchoredPosition().y - rows[3]->AnchoredPosition().y - 20.f) < 0.01f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_GT(laidOut(), 0u);
        EXPECT_TRUE(c.placed());
        EXPECT_EQ(laidOut(), 0u) << "and nothing more in the next frame";
    }
}

// Frames without a layout pass (a headless battle draws nothing): the marks of canvases shown and
// destroyed meanwhile do not pile up, and a hidden canvas's mark still waits for it to be shown.
TEST_F(LayoutRebuilderTest, MarksOfDestroyedObjectsDoNotPileUpBetweenPasses) {
    RectTransform* panel = Panel({300, 200});
    auto* column = panel->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    RectTransform* first = MakeRect("First", panel->GetSceneObject(), {0, 0}, {300, 30});
    RectTransform* second = MakeRect("Second", panel->GetSceneObject(), {0, 0}, {300, 30});
    canvas->GetSceneObject()->SetActive(false);  // marked while hidden: laid out when shown

    for (int i = 0; i < 2000; ++i) {
        Canvas* passing = MakeCanvas("Passing");  // a canvas marks itself whole when it appears
        SceneObject::Destroy(passing->GetSceneObject());
        Frame();
    }
    EXPECT_LE(LayoutRebuilder::MarksKept(), 130u) << "the marks of destroyed canvases are swept out";

    canvas->GetSceneObject()->SetActive(true);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(first->AnchoredPosition().y - second->AnchoredPosition().y, 30.f, 0.01f)
        << "the hidden canvas kept its mark through the sweeps";
    EXPECT_EQ(LayoutRebuilder::MarksKept(), 0u);
}

}  // namespace
}  // namespace engine
