#pragma once
// [SECTION] Battle camera rig
// Sits on the camera rig of the battle scene. When the battle starts it flies the main camera to the
// battle pose (1 s, scaled time); from then on the player pans the rig with one finger and zooms the
// main camera's field of view with two. Mouse input alone never moves the camera, and nothing moves
// while a skill is being aimed.
//
// Pan limits: `bord` is a rectangle whose x and width bound the ground's z axis (the width is
// negative, so z runs from x + width up to x) and whose y and height bound the x axis.

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "foundation/singleton/BremForDebug.h"

class AppEvent;

namespace engine {
class Transform;
}

struct CameraBord {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;
};

class CameraController : public BremForDebug {
public:
    static constexpr float MIN_FIELD_OF_VIEW = 37.f;
    static constexpr float MAX_FIELD_OF_VIEW = 65.f;
    static constexpr float FLY_SECONDS = 1.f;
    static constexpr float PAN_REFERENCE_PIXELS = 1080.f;

    // [SECTION] Template settings
    engine::Ref<engine::Transform> battleTrans;        // a pose reference; not read here
    engine::Ref<engine::Transform> battleCameraTrans;  // the battle pose the camera flies to
    CameraBord bord;
    float moveSpeed = 30.f;
    float scaleSpeed = 3.f;

    // [SECTION] State
    bool isBattleEnable = false;
    glm::vec3 hitPosition{0.f};      // screen point where the drag began
    glm::vec3 currentPosition{0.f};  // screen point of the drag now
    glm::vec3 cameraPosition{0.f};   // rig position when the drag began
    bool dragging = false;
    float lastDIc = 0.f;  // last distance between two fingers; 0: no pinch in this press

    // While the player aims a skill (the seam IAimingQuery) the camera does not pan.

    void OnEnable() override;   // listens to START_BATTLE
    void OnDisable() override;  // stops control and listening
    void LateUpdate() override;

    void OnStartBattle(AppEvent& evt);
    void StopDragging();

    // The rig position a drag from `hitPosition` to `currentPosition` gives, clamped to `bord`.
    glm::vec3 PanTarget() const;

private:
    void DragAndPinch();
    void LeftMouseDrag();
};
