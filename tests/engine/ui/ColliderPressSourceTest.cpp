/*
 * Checks that a press on the screen reaches the nearest collider under the pointer, unless a UI
 * graphic takes it first. The fixture sets two boxes one behind the other before an orthographic
 * main camera, with counters on them that record the presses. The first two tests go through
 * pointer input and frames, while the last calls the ray press directly.
 */
#include "engine/ui/ColliderPressSource.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderPresses.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Counts the presses its collider took.
class PressCounter : public Component, public IMouseDownHandler {
public:
    void OnMouseDown() override { ++presses; }
    int presses = 0;
};

class ColliderPressSourceTest : public testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        Screen::SetSize(200, 100);
        SceneObject* eye = SceneObject::Create("Camera");
        eye->SetTag(Camera::MAIN_CAMERA_TAG);
        auto* camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.f);  // 10 pixels a unit; the screen centre (100, 50) looks at (0, 0)
        eye->GetTransform().SetPosition({0, 0, -10});
        SceneObject::Create("Presses")->AddComponent<ColliderPressSource>();
        SceneObject* box = SceneObject::Create("Box");
        box->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        near = box->AddComponent<PressCounter>();
        // A second handler on the same object, to show that one press calls both.
        second = box->AddComponent<PressCounter>();
        SceneObject* behind = SceneObject::Create("Behind");
        // The camera looks along +z from -10, so this box's front face is at z 4, behind the
        // other's at -1.
        behind->GetTransform().SetPosition({0, 0, 5});
        behind->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        far = behind->AddComponent<PressCounter>();
        Frame();
    }
    // The press and the release each get a frame of their own, so they are not handled together.
    void Tap(glm::vec2 at) {
        Press(at);
        Frame();
        Release(at);
        Frame();
    }
    PressCounter* near = nullptr;
    PressCounter* second = nullptr;
    PressCounter* far = nullptr;
};

TEST_F(ColliderPressSourceTest, APressReachesEveryHandlerOfTheNearestColliderOnly) {
    Tap({100, 50});
    EXPECT_EQ(near->presses, 1);
    EXPECT_EQ(second->presses, 1);
    EXPECT_EQ(far->presses, 0) << "the nearer box takes the press";
    // This looks at (8, 4) in the world, while the boxes reach only from -1 to 1.
    Tap({180, 90});  // on nothing
    EXPECT_EQ(near->presses, 1);

    second->SetEnabled(false);
    Tap({100, 50});
    EXPECT_EQ(near->presses, 2);
    EXPECT_EQ(second->presses, 1) << "a disabled handler hears nothing";
}

TEST_F(ColliderPressSourceTest, APressOnAUiGraphicNeverReachesTheWorldBehindIt) {
    // Only this test has an event system; the presses in the first test work without one.
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Hud");
    MakeImage("Button", canvas->GetSceneObject(), {0, 0}, {10, 10});  // over the screen centre
    Frame();
    Tap({100, 50});
    EXPECT_EQ(near->presses, 0);
    // The button covers 95..105 by 45..55. This point looks at (0.8, -0.8), which is still inside
    // the box.
    Tap({108, 42});  // beside the button, still on the box
    EXPECT_EQ(near->presses, 1);
}

TEST_F(ColliderPressSourceTest, PressesFollowTheRayAlone) {
    const Ray ray{{0, 0, -10}, {0, 0, 1}};
    EXPECT_EQ(ColliderPresses::Press(ray), near->GetSceneObject());
    EXPECT_EQ(near->presses, 1);
    // A ray that misses both boxes returns null and calls no handler.
    EXPECT_EQ(ColliderPresses::Press(Ray{{5, 5, -10}, {0, 0, 1}}), nullptr);
    near->GetSceneObject()->SetActive(false);
    EXPECT_EQ(ColliderPresses::Press(ray), far->GetSceneObject()) << "an inactive object's collider is skipped";
    EXPECT_EQ(far->presses, 1);
}

}  // namespace
}  // namespace engine
