/*
 * Publishes the battle's cameras in static handles when the component awakes, and converts points
 * between them through screen space. The conversions return zero when a camera they need is gone,
 * so a caller can't tell that from a real zero point. The shake works on the engine's current main
 * camera, not on the published handle.
 */
#include "battle/camera/GameCamera.h"

#include "battle/camera/CameraController.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"

namespace {

engine::Camera* FindUiCamera(engine::SceneObject* root, const char* tag) {
    if (root == nullptr) return nullptr;
    for (engine::Camera* camera : root->GetComponentsInChildren<engine::Camera>(true)) {
        if (camera->GetSceneObject()->CompareTag(tag)) return camera;
    }
    return nullptr;
}

}  // namespace

void GameCamera::Awake() {
    // A later GameCamera overwrites all four handles together, so they describe the same scene
    // even when one of them ends up null.
    current = engine::Ref<GameCamera>(this);
    cameraCtrl = engine::Ref<CameraController>(GetComponentInParent<CameraController>(true));
    main = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
    uiCam = engine::Ref<engine::Camera>(FindUiCamera(GetSceneObject()->Root(), UI_CAMERA_TAG));
}

glm::vec2 GameCamera::WorldToUI(const engine::Transform& tran) {
    engine::Camera* camera = main.Get();
    if (camera == nullptr) return glm::vec2(0.f);
    const glm::vec3 screen = camera->WorldToScreenPoint(tran.Position());
    // On a screen 1080 wide, screen x 540 becomes 0 and x 0 becomes -540.
    return glm::vec2(screen.x - engine::Screen::Width() * 0.5f, screen.y - engine::Screen::Height() * 0.5f);
}

glm::vec2 GameCamera::UIToWorld(const engine::Transform& tran) {
    engine::Camera* ui = uiCam.Get();
    engine::Camera* camera = main.Get();
    if (ui == nullptr || camera == nullptr) return glm::vec2(0.f);
    const glm::vec3 world = camera->ScreenToWorldPoint(ui->WorldToScreenPoint(tran.Position()));
    return glm::vec2(world.x, world.y);
}

glm::vec3 GameCamera::InputToWord(glm::vec3 input) {
    engine::Camera* ui = uiCam.Get();
    return ui != nullptr ? ui->ScreenToWorldPoint(input) : glm::vec3(0.f);
}

void GameCamera::CameraShake(float duration, std::optional<float> strength, bool /*needVibrate*/) {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    engine::Transform& transform = camera->GetTransform();
    // Finishing earlier tweens first puts the camera at their end pose; a shake started in the
    // middle of another would otherwise take a displaced position as its rest point.
    engine::TransformTweens::Complete(transform);
    engine::RandomGenerator& random = engine::Random::Presentation();
    const float sx = random.Range(0, 2) == 1 ? -1.f : 1.f;
    const float sy = random.Range(0, 2) == 1 ? -1.f : 1.f;
    // An explicit strength of 0 is kept, since only an absent one draws a random amount. With
    // signs -1 and 1 and amount 0.12 the shake vector is (-0.12, 0.12, 0).
    const float amount = strength.has_value() ? *strength : random.RangeF(0.1f, 0.15f);
    const int vibrato = random.Range(20, 30);
    engine::TransformTweens::ShakePosition(transform, duration, glm::vec3(sx, sy, 0.f) * amount, vibrato, 90.f, false,
                                           false);
}
