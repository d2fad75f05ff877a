// The UI builder: placement shorthands, widgets and typed handles, and a built button pressed by a tap.
#include "ui/UiBuilder.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/lang/LocalizedText.h"

namespace uitest {
namespace {

class UiBuilderTest : public UiFixture {};

TEST_F(UiBuilderTest, PlacementShorthandsHangANodeFromItsParent) {
    engine::SceneObject* root = engine::SceneObject::Create("Screen");
    UiBuilder ui = UiBuilder::CanvasRoot(*root);
    ASSERT_NE(root->GetComponent<engine::CanvasScaler>(), nullptr);
    // The single anchor value is expected for both the minimum and the maximum, since each of
    // these placements hangs the node from a point and does not stretch it.
    struct Row {
        const char* name;
        std::function<UiBuilder(UiBuilder)> place;
        glm::vec2 anchor, pivot, position, size;
    };
    // The distances are given inwards from the named edge, so the sign depends on the side:
    // Top(30) gives y = -30 and Bottom(40) gives y = 40. The pivot equals the anchor, which makes
    // the distance run from edge to edge.
    const Row rows[] = {
        {"top", [](UiBuilder b) { return b.Top(30).Size(200, 50); }, {0.5f, 1.f}, {0.5f, 1.f}, {0, -30}, {200, 50}},
        {"bottom", [](UiBuilder b) { return b.Bottom(40).Size(100, 20); }, {0.5f, 0.f}, {0.5f, 0.f}, {0, 40}, {100, 20}},
        {"left", [](UiBuilder b) { return b.Left(10).Size(10, 10); }, {0.f, 0.5f}, {0.f, 0.5f}, {10, 0}, {10, 10}},
        {"right", [](UiBuilder b) { return b.Right(10).Size(10, 10); }, {1.f, 0.5f}, {1.f, 0.5f}, {-10, 0}, {10, 10}},
        {"top right", [](UiBuilder b) { return b.TopRight(5, 6).Size(70, 70); }, {1.f, 1.f}, {1.f, 1.f}, {-5, -6}, {70, 70}},
        {"centre", [](UiBuilder b) { return b.Pos(12, -8).Size(300, 100); }, {0.5f, 0.5f}, {0.5f, 0.5f}, {12, -8}, {300, 100}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UiBuilder node = row.place(ui.Child(row.name));
        EXPECT_EQ(node.Rect().AnchorMin(), row.anchor);
        EXPECT_EQ(node.Rect().AnchorMax(), row.anchor);
        EXPECT_EQ(node.Rect().Pivot(), row.pivot);
        EXPECT_EQ(node.Rect().AnchoredPosition(), row.position);
        EXPECT_EQ(node.Rect().Size(), row.size);
    }
    UiBuilder filled = ui.Child("filled").Stretch(20);
    engine::Canvas::ForceUpdateCanvases();  // the canvas takes the screen's size
    // The margin of 20 applies on every side, so each dimension loses 40: 1080 x 1920 becomes 1040
    // x 1880.
    EXPECT_EQ(filled.Rect().Size(), glm::vec2(1080.f - 40.f, 1920.f - 40.f));
    filled.Size(50, 50);  // a stretched rect keeps following its parent
    EXPECT_EQ(filled.Rect().Size(), glm::vec2(1080.f - 40.f, 1920.f - 40.f));
}

TEST_F(UiBuilderTest, WidgetsAndHandlesLandWhereTheFieldsAsk) {
    engine::SceneObject* root = engine::SceneObject::Create("Screen");
    // These handles are empty until Out fills them while the tree is being built.
    engine::Ref<engine::Image> panel;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Transform> frame;
    int clicks = 0;
    UiBuilder ui = UiBuilder::CanvasRoot(*root);
    // One node fills two handles here, and the type of each handle decides whether it gets the
    // image or the transform.
    ui.Child("frame").Size(600, 400).Sliced(UiBuilder::PANEL).Out(panel).Out(frame).Children([&](UiBuilder& f) {
        f.Child("title").Top(10).Size(500, 60).Label("common_ok", 40, engine::TextAnchor::MiddleCenter, UiBuilder::INK, true).Out(title);
        f.Child("button").Bottom(20).Size(200, 80).Image(UiBuilder::BUTTON_GREEN).Button([&] { ++clicks; });
    });
    ASSERT_TRUE(static_cast<bool>(panel));
    EXPECT_EQ(panel->GetType(), engine::Image::Type::Sliced);
    EXPECT_EQ(frame.Get(), &panel->GetTransform());
    EXPECT_EQ(title->GetText(), "OK") << "the language's text, upper-cased";
    EXPECT_EQ(title->GetSceneObject()->GetComponent<LocalizedText>()->localizedKey, "common_ok");

    // The button, tapped through the engine's input at its centre (bottom-centre of the frame).
    Frame();
    // The frame is centred at (540, 960) and 400 high, so its bottom edge is at y = 760. The
    // button starts 20 above that and is 80 high, which puts its centre at y = 820.
    Tap(glm::vec2(540.f, 960.f - 200.f + 20.f + 40.f));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest
