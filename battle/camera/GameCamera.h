#pragma once
// [SECTION] Battle camera registry
// Sits on a scene's main camera. At creation it publishes itself, the camera rig above it and the UI
// camera of the same scene template (the first object tagged "UICamera" under the same root), so the
// battle code converts between world, screen and UI points without looking for cameras. The
// handles read null once their objects are gone.

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/BremForDebug.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class CameraController;

class GameCamera : public BremForDebug {
public:
    static constexpr const char* UI_CAMERA_TAG = "UICamera";

    static inline engine::Ref<GameCamera> current;          // the last one created
    static inline engine::Ref<CameraController> cameraCtrl;  // among the parents of `current`
    static inline engine::Ref<engine::Camera> main;          // on the same object as `current`
    static inline engine::Ref<engine::Camera> uiCam;         // the UI camera of the same scene
    static inline const bool refsRegistered = engine::ProcessState::Register("battle.GameCamera", [] {
        current.Reset();
        cameraCtrl.Reset();
        main.Reset();
        uiCam.Reset();
    });

    void Awake() override;

    // Screen point of the transform seen by the main camera, with the screen centre as (0, 0). Zero
    // without a main camera.
    static glm::vec2 WorldToUI(const engine::Transform& tran);
    // Screen point of the transform seen by the UI camera, as a world point of the main camera (x, y).
    static glm::vec2 UIToWorld(const engine::Transform& tran);
    // A screen point as a world point of the UI camera.
    static glm::vec3 InputToWord(glm::vec3 input);

    // Shakes the main camera's position for `duration` seconds: running tweens of the camera are
    // completed first; the direction is a random diagonal, the amount `strength` or a random 0.1 to
    // 0.15. Random draws come from the presentation stream. `needVibrate` has no effect.
    static void CameraShake(float duration, std::optional<float> strength = std::nullopt, bool needVibrate = false);
};
