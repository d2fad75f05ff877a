/*
 * Switches camera control on when START_BATTLE arrives and then, once per LateUpdate, turns
 * touches into a pan of the rig or a change of the main camera's field of view. A press stores the
 * finger and rig positions, and later frames compute the pan from those two anchors, not from the
 * previous frame. `dragging` marks a press that was accepted, and `lastDIc` marks that it has
 * become a pinch.
 */
#include "battle/camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/camera/GameCamera.h"
#include "battle/services/BattleSeams.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "foundation/Reg.h"
#include "foundation/events/AppEvent.h"

namespace {

// Raises a value below `low` to `low`, else lowers one above `high` to `high` (the order matters when
// the bounds are swapped, as for the negative-width rectangle).
float ClampLowFirst(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

}  // namespace

void CameraController::OnEnable() {
    Reg::EventDispatcher.AddEventListener(AppEventType::START_BATTLE,
                                          EventListener::Bind(this, &CameraController::OnStartBattle), 0);
}

void CameraController::OnDisable() {
    isBattleEnable = false;
    Reg::EventDispatcher.RemoveEventListener(AppEventType::START_BATTLE,
                                             EventListener::Bind(this, &CameraController::OnStartBattle));
}

void CameraController::OnStartBattle(AppEvent& /*evt*/) {
    // Control is enabled before the null check, so a scene without a camera or pose skips the
    // flight but can still be panned.
    isBattleEnable = true;
    engine::Camera* camera = GameCamera::main.Get();
    engine::Transform* pose = battleCameraTrans.Get();
    if (camera == nullptr || pose == nullptr) return;
    engine::TransformTweens::Move(camera->GetTransform(), pose->Position(), FLY_SECONDS);
    engine::TransformTweens::Rotate(camera->GetTransform(), pose->EulerAngles(), FLY_SECONDS);
}

void CameraController::LateUpdate() {
    if (!isBattleEnable) return;
    if (engine::Services::Get<IAimingQuery>().IsAiming()) return;
    DragAndPinch();
}

void CameraController::StopDragging() {
    lastDIc = 0.f;
    dragging = false;
}

void CameraController::DragAndPinch() {
    using engine::Input;
    const int touchCount = Input::TouchCount();
    if (touchCount == 0) return;
    // Only a press that begins over UI is ignored; once `dragging` is set, the finger may cross UI
    // elements without breaking the pan.
    if (engine::EventSystem::Current() != nullptr && engine::EventSystem::IsPointerOverGameObject() && !dragging) {
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        hitPosition = touchCount == 1 ? glm::vec3(Input::GetTouch(0).position, 0.f) : Input::MousePosition();
        cameraPosition = GetTransform().Position();
        currentPosition = glm::vec3(0.f);
        lastDIc = 0.f;
        dragging = true;
    }
    if (Input::GetMouseButton(0)) {
        // The press began over UI and then slid off it, so no anchors were stored for it.
        if (!dragging) return;
        if (touchCount == 1) {
            currentPosition = glm::vec3(Input::GetTouch(0).position, 0.f);
        } else if (touchCount >= 2) {
            currentPosition = glm::vec3(Input::GetTouch(0).position, 0.f);
            const float d = glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
            // The first two-finger frame only records the distance. After that, spreading the
            // fingers narrows the view: from 100 to 150 pixels at scaleSpeed 3 gives 3 * (50 *
            // -0.01) = -1.5 degrees.
            if (lastDIc != 0.f) {
                if (engine::Camera* camera = GameCamera::main.Get()) {
                    const float fov = camera->FieldOfView() + scaleSpeed * ((d - lastDIc) * -0.01f);
                    camera->SetFieldOfView(std::clamp(fov, MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW));
                }
            }
            lastDIc = d;
            return;
        }
        // After a pinch, the finger still down must not pan: its distance from the old hit
        // position would make the rig jump. Panning resumes with a new press.
        if (lastDIc != 0.f) return;
        LeftMouseDrag();
    }
    if (Input::GetMouseButtonUp(0)) StopDragging();
}

glm::vec3 CameraController::PanTarget() const {
    const glm::vec3 delta = currentPosition - hitPosition;
    const float yaw = GetTransform().EulerAngles().y + 270.f;
    const glm::quat turn = engine::EulerRotation(glm::vec3(0.f, yaw, 0.f));
    // At moveSpeed 30, a drag of 108 pixels is 108 / 1080 * 30 = 3 world units. With the rig at
    // yaw 90 the turn is a full 360 degrees, so a drag to the right moves it along +x.
    const glm::vec3 v = turn * glm::vec3(delta.x, 0.f, delta.y) / PAN_REFERENCE_PIXELS * moveSpeed;
    const glm::vec3 p = cameraPosition + v;
    const float x = ClampLowFirst(p.x, bord.y, bord.y + bord.height);
    // With bord.x = 5 and width = -8, z stays between -3 and 5.
    const float z = ClampLowFirst(p.z, bord.x + bord.width, bord.x);
    // Height is not carried over: the rig is placed at y = 0.
    return glm::vec3(x, 0.f, z);
}

void CameraController::LeftMouseDrag() { GetTransform().SetPosition(PanTarget()); }
