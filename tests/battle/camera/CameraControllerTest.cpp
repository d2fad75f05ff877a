// Battle cameras and time speed: the camera rig's one-finger pan and two-finger zoom, the battle
// start that enables them, the aiming mode that blocks them, and the time speed switch.

#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "tests/battle/BattleSeamFakes.h"
#include "battle/camera/CameraController.h"
#include "battle/camera/GameCamera.h"
#include "battle/camera/TimeManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/Camera.h"
#include "foundation/Reg.h"
#include "foundation/events/AppEvent.h"

namespace {

// Touches are queued with Touch and take effect at the next Frame. The tests then read the rig's
// position or the camera's field of view.
class CameraControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::SetFixedStep(true);
        // The event dispatcher is shared by the whole process, so listeners from an earlier test
        // must be gone before the rig registers its own.
        Reg::ResetForTests();
        engine::Input::Attach(&input);
        root = engine::SceneObject::Create("Scene");
        // The UI camera is there before the main camera wakes (a scene template builds both first).
        engine::SceneObject* ui = engine::SceneObject::Create("UICamera", root);
        ui->SetTag(GameCamera::UI_CAMERA_TAG);
        uiCamera = ui->AddComponent<engine::Camera>();
        engine::SceneObject* rig = engine::SceneObject::Create("CameraRig", root);
        controller = rig->AddComponent<CameraController>();
        controller->bord = CameraBord{100.f, -100.f, -200.f, 200.f};
        // The main camera is a child of the rig, so panning moves the rig and carries the camera
        // along, while zooming changes the camera itself.
        engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera", rig);
        cameraObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetFieldOfView(50.f);
        // Added last, when the tag and the camera component are already in place for it to find on
        // waking.
        cameraObject->AddComponent<GameCamera>();
    }
    void TearDown() override {
        // The aiming fake captures a local of its test by reference and must be gone before the
        // next test asks it.
        engine::Services::Uninstall<IAimingQuery>();
        engine::Engine::Reset();
        // The input source is a member of the fixture, so the engine must let go of it before the
        // fixture is destroyed.
        engine::Input::Reset();
        Reg::ResetForTests();
    }

    // Sends the event that the game uses to announce the start. The event lives on the stack,
    // which is enough because it is handled during the call.
    void StartBattle() {
        AppEvent evt(AppEventType::START_BATTLE);
        Reg::EventDispatcher.DispatchEvent(&evt);
    }
    // Only queues the event. Without a Frame in between, a press and its move would arrive in the
    // same frame.
    void Touch(engine::InputEventType type, int finger, glm::vec2 at) {
        engine::InputEvent e;
        e.type = type;
        e.id = finger;
        e.position = at;
        input.Push(e);
    }
    void Frame() { engine::Engine::Tick(1.f / 60.f); }
    glm::vec3 Rig() const { return controller->GetTransform().Position(); }

    engine::QueueInputSource input;
    engine::SceneObject* root = nullptr;
    CameraController* controller = nullptr;
    engine::Camera* camera = nullptr;
    engine::Camera* uiCamera = nullptr;
};

}  // namespace

TEST_F(CameraControllerTest, TheRegistryFindsTheCamerasOfItsOwnScene) {
    // No frame has run yet: building the scene is enough to fill the registry.
    EXPECT_EQ(GameCamera::main.Get(), camera);
    EXPECT_EQ(GameCamera::uiCam.Get(), uiCamera);
    EXPECT_EQ(GameCamera::cameraCtrl.Get(), controller);
}

TEST_F(CameraControllerTest, ADragMovesTheRigOnlyAfterTheBattleStartedAndWithinItsBounds) {
    // Before the start the camera does not follow the finger.
    Touch(engine::InputEventType::TouchDown, 0, {100.f, 100.f});
    Frame();
    Touch(engine::InputEventType::TouchMove, 0, {1180.f, 100.f});
    Frame();
    EXPECT_EQ(Rig(), glm::vec3(0.f));
    // The finger is lifted before the battle starts, so that the drag below begins with a press of
    // its own.
    Touch(engine::InputEventType::TouchUp, 0, {1180.f, 100.f});
    Frame();

    StartBattle();
    EXPECT_TRUE(controller->isBattleEnable);
    Touch(engine::InputEventType::TouchDown, 0, {100.f, 100.f});
    Frame();
    Touch(engine::InputEventType::TouchMove, 0, {1180.f, 100.f});
    Frame();
    // 1080 px with moveSpeed 30 is 30 units along the direction yaw 0 + 270 gives screen-right.
    const glm::vec3 moved = Rig();
    EXPECT_NEAR(glm::length(moved), 30.f, 1e-3f);
    EXPECT_NEAR(moved.y, 0.f, 1e-4f);
    // The whole movement lies along z because the rig is not turned. The sign is left open, since
    // only the axis and the length matter here.
    EXPECT_NEAR(std::abs(moved.z), 30.f, 1e-3f);
    Touch(engine::InputEventType::TouchUp, 0, {1180.f, 100.f});
    Frame();
    // Lifting the finger ends the drag, so a later press does not continue from the old position.
    EXPECT_FALSE(controller->dragging);

    // A long drag stops at the rectangle's edge.
    controller->bord = CameraBord{10.f, -10.f, -20.f, 20.f};
    controller->GetTransform().SetPosition(glm::vec3(0.f));
    Touch(engine::InputEventType::TouchDown, 0, {0.f, 0.f});
    Frame();
    // At 30 units per 1080 px, the horizontal part alone would be 300 units, far beyond the edge
    // at 10.
    Touch(engine::InputEventType::TouchMove, 0, {10800.f, 10800.f});
    Frame();
    const glm::vec3 clamped = Rig();
    EXPECT_LE(std::abs(clamped.x), 10.f + 1e-4f);
    EXPECT_LE(std::abs(clamped.z), 10.f + 1e-4f);
    // The larger of the two must sit on the edge itself. The two limits above would also accept a
    // rig that had not moved at all.
    EXPECT_NEAR(std::max(std::abs(clamped.x), std::abs(clamped.z)), 10.f, 1e-4f);
}

TEST_F(CameraControllerTest, APinchZoomsByItsSpreadWithinLimitsAndBlocksPanningUntilRelease) {
    StartBattle();
    // The fingers start 200 px apart, and the first measured distance must not zoom by itself.
    Touch(engine::InputEventType::TouchDown, 0, {400.f, 500.f});
    Touch(engine::InputEventType::TouchDown, 1, {600.f, 500.f});
    Frame();
    Frame();  // the distance is measured
    Touch(engine::InputEventType::TouchMove, 1, {700.f, 500.f});
    Frame();
    // The spread grows from 200 to 300 px, and 100 px are worth 3 degrees: 50 - 3 = 47.
    EXPECT_NEAR(camera->FieldOfView(), 47.f, 1e-4f);  // spread by 100 px: 3 degrees in

    // Another 5000 px would take off 150 degrees, so the field of view has to stop at its lower
    // limit.
    Touch(engine::InputEventType::TouchMove, 1, {5700.f, 500.f});
    Frame();
    EXPECT_FLOAT_EQ(camera->FieldOfView(), CameraController::MIN_FIELD_OF_VIEW);
    Touch(engine::InputEventType::TouchMove, 1, {400.f, 500.f});
    Frame();
    Touch(engine::InputEventType::TouchMove, 1, {-20000.f, 500.f});
    Frame();
    EXPECT_FLOAT_EQ(camera->FieldOfView(), CameraController::MAX_FIELD_OF_VIEW);

    // One finger lifted, the other moving: no pan while this press lasts.
    Touch(engine::InputEventType::TouchUp, 1, {-20000.f, 500.f});
    Frame();
    // The remaining finger travels 1000 px, which would be a clear pan if the press had not begun
    // as a pinch.
    Touch(engine::InputEventType::TouchMove, 0, {1400.f, 500.f});
    Frame();
    EXPECT_EQ(Rig(), glm::vec3(0.f));
}

TEST_F(CameraControllerTest, AimingASkillFreezesTheCamera) {
    // Captured by reference, so changing this variable later changes what the installed service
    // answers.
    bool aiming = true;
    engine::Services::Install<IAimingQuery>(std::make_unique<battletest::AimingQueryFn>([&aiming] { return aiming; }));
    StartBattle();
    Touch(engine::InputEventType::TouchDown, 0, {100.f, 100.f});
    Frame();
    Touch(engine::InputEventType::TouchMove, 0, {1180.f, 100.f});
    Frame();
    EXPECT_EQ(Rig(), glm::vec3(0.f));
    // Aiming ends while the finger is still down. The test lifts it and presses anew, and that new
    // drag pans the full 30 units.
    aiming = false;
    Touch(engine::InputEventType::TouchUp, 0, {1180.f, 100.f});
    Frame();
    Touch(engine::InputEventType::TouchDown, 0, {100.f, 100.f});
    Frame();
    Touch(engine::InputEventType::TouchMove, 0, {1180.f, 100.f});
    Frame();
    EXPECT_NEAR(glm::length(Rig()), 30.f, 1e-3f);
}

TEST(TimeManagerTest, TheSpeedUpSwitchOutlivesAReset) {
    TimeManager& time = TimeManager::Instance();
    time.ChangeTimeSpeed(true);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f);
    // Resets the running scale but not the player's choice, which ResetBattleTime then applies
    // again.
    time.ResetTime();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
    EXPECT_TRUE(time.isSpeedUp);
    time.ResetBattleTime();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f);
    time.ChangeTimeSpeed(false);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
    // With the switch off, the same call gives 1. The test also ends on normal speed, which
    // matters because the manager is shared with later tests.
    time.ResetBattleTime();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
    EXPECT_FALSE(time.isSpeedUp);
}
