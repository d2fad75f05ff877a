#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
namespace {

using UiFixture = testing::UiTestScene;
class RectTransformTest : public UiFixture {};

void ExpectVec(glm::vec2 actual, glm::vec2 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Screen-space box of a rect's world corners on an overlay canvas (world = pixels).
glm::vec4 ScreenBox(const RectTransform& rect) {
    auto c = rect.WorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

TEST_F(RectTransformTest, AnchorsFollowTheScreenUnderBothScalerMatches) {
    struct Row {
        const char* name;
        int width, height;
        float match;
        float scale;          // expected canvas scale factor
        glm::vec4 cornerBox;  // top-right corner element, in pixels
        glm::vec4 barBox;     // bottom bar stretched across, in pixels
    };
    // Reference 1080 x 1920; the corner element is 100 x 50 units, 10 units in from the top-right;
    // the bar stretches across with 20 units of margin and is 40 units high at the bottom.
    const Row rows[] = {
        {"same size, match width", 1080, 1920, 0.f, 1.f, {970, 1860, 100, 50}, {20, 0, 1040, 40}},
        {"half width, match width", 540, 1920, 0.f, 0.5f, {485, 1890, 50, 25}, {10, 0, 520, 20}},
        {"half width, match height", 540, 1920, 1.f, 1.f, {430, 1860, 100, 50}, {20, 0, 500, 40}},
        {"tablet, match width", 1536, 2048, 0.f, 1536.f / 1080.f, {1536 - 110 * 1536.f / 1080.f, 2048 - 60 * 1536.f / 1080.f,
                                                                    100 * 1536.f / 1080.f, 50 * 1536.f / 1080.f},
         {20 * 1536.f / 1080.f, 0, 1536 - 40 * 1536.f / 1080.f, 40 * 1536.f / 1080.f}},
        {"tablet, match height", 1536, 2048, 1.f, 2048.f / 1920.f, {1536 - 110 * 2048.f / 1920.f, 2048 - 60 * 2048.f / 1920.f,
                                                                     100 * 2048.f / 1920.f, 50 * 2048.f / 1920.f},
         {20 * 2048.f / 1920.f, 0, 1536 - 40 * 2048.f / 1920.f, 40 * 2048.f / 1920.f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Engine::Reset();
        Screen::SetSize(row.width, row.height);
        Canvas* canvas = MakeCanvas("Canvas");
        auto* scaler = canvas->GetSceneObject()->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        scaler->SetMatchWidthOrHeight(row.match);

        RectTransform* corner = MakeRect("Corner", canvas->GetSceneObject(), {-10, -10}, {100, 50});
        corner->SetAnchors({1, 1}, {1, 1});
        corner->SetPivot({1, 1});
        RectTransform* bar = MakeRect("Bar", canvas->GetSceneObject(), {0, 0}, {-40, 40});
        bar->SetAnchors({0, 0}, {1, 0});
        bar->SetPivot({0.5f, 0});

        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->ScaleFactor(), row.scale, 1e-4f);
        const glm::vec4 c = ScreenBox(*corner), b = ScreenBox(*bar);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(c[i], row.cornerBox[i], 0.05f) << "corner component " << i;
            EXPECT_NEAR(b[i], row.barBox[i], 0.05f) << "bar component " << i;
        }
    }
}

TEST_F(RectTransformTest, AnchoredPositionKeepsUpWithMovesThroughTheTransform) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* parent = MakeRect("Parent", canvas->GetSceneObject(), {0, 0}, {400, 200});
    RectTransform* child = MakeRect("Child", parent->GetSceneObject(), {0, 0}, {50, 50});
    child->SetAnchors({0, 0}, {0, 0});
    child->SetAnchoredPosition({10, 20});
    EXPECT_EQ(glm::vec2(child->LocalPosition()), glm::vec2(-190, -80));  // parent's bottom-left + (10, 20)

    // A tween moves the local position: the anchored position follows.
    child->SetLocalPosition({-150, -60, 0});
    ExpectVec(child->AnchoredPosition(), {50, 40});

    // The parent grows: the child keeps its anchored position against the new bottom-left.
    parent->SetSizeDelta({600, 300});
    ExpectVec(glm::vec2(child->LocalPosition()), {-300 + 50, -150 + 40});
    ExpectVec(child->AnchoredPosition(), {50, 40});

    // Offsets and stretch: a stretched child with 5 units of inset on each side.
    RectTransform* fill = MakeRect("Fill", parent->GetSceneObject(), {0, 0}, {0, 0});
    fill->Stretch();
    fill->SetOffsetMin({5, 5});
    fill->SetOffsetMax({-5, -5});
    EXPECT_EQ(fill->Rect(), (UiRect{-295, -145, 590, 290}));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceOrTheAnchoredPositionAsAsked) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* left = MakeRect("Left", canvas->GetSceneObject(), {-200, 0}, {100, 100});
    RectTransform* right = MakeRect("Right", canvas->GetSceneObject(), {200, 0}, {300, 100});
    RectTransform* item = MakeRect("Item", left->GetSceneObject(), {10, 0}, {20, 20});
    Canvas::ForceUpdateCanvases();
    const glm::vec3 world = item->Position();

    item->SetParent(right, true);
    EXPECT_NEAR(item->Position().x, world.x, 0.01f);
    ExpectVec(item->AnchoredPosition(), {-390, 0});

    item->SetParent(left, false);
    ExpectVec(item->AnchoredPosition(), {-390, 0});
    ExpectVec(glm::vec2(item->LocalPosition()), {-390, 0});
}

TEST_F(RectTransformTest, ScreenPointsMapThroughTheCanvasCamera) {
    Screen::SetSize(800, 600);
    SceneObject* eye = SceneObject::Create("UICamera");
    Camera* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.f);
    eye->GetTransform().SetPosition({3, 1, -10});

    Canvas* canvas = MakeCanvas("Canvas");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(5.f);
    RectTransform* button = MakeRect("Button", canvas->GetSceneObject(), {100, 50}, {80, 40});
    Canvas::ForceUpdateCanvases();

    // The canvas fills the camera's view: its centre projects to the screen centre.
    const glm::vec3 centre = RectTransform::Ensure(canvas->GetSceneObject())->Position();
    ExpectVec(glm::vec2(camera->WorldToScreenPoint(centre)), {400, 300});
    // The button's centre is 100, 50 canvas units (= pixels at scale 1) right and up of the centre.
    ExpectVec(glm::vec2(camera->WorldToScreenPoint(button->Position())), {500, 350});

    glm::vec2 local;
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*button, {530, 360}, camera, local));
    ExpectVec(local, {30, 10});
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*button, {539, 369}, camera));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*button, {541, 350}, camera));
}

}  // namespace
}  // namespace engine
