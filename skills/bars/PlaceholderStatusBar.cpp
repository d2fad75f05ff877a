/*
 * Shows or hides a slot's level label according to whether it is given a hero, and keeps it turned
 * to the battle camera.
 */
#include "skills/bars/PlaceholderStatusBar.h"

#include "battle/camera/GameCamera.h"
#include "data/records/HeroData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "skills/bars/HeroStatusBar.h"

namespace Bars {

void PlaceholderStatusBar::Setup(const HeroData* heroData) {
    // An empty slot switches the object off and leaves the old text in place; the next hero's
    // Setup overwrites it.
    GetSceneObject()->SetActive(heroData != nullptr);
    if (heroData == nullptr) return;
    if (engine::Text* text = lvText.Get()) text->SetText(HeroStatusBar::LevelText(static_cast<float>(heroData->Lv)));
    FaceCamera();
}

void PlaceholderStatusBar::LateUpdate() { FaceCamera(); }

void PlaceholderStatusBar::FaceCamera() {
    engine::Camera* camera = GameCamera::main.Get();
    if (camera == nullptr) return;
    GetTransform().SetRotation(camera->GetTransform().Rotation());
    // The canvas is given the camera on each call, so it follows along if GameCamera::main
    // changes.
    if (engine::Text* text = lvText.Get()) {
        if (auto* canvas = text->GetComponentInParent<engine::Canvas>(true)) canvas->SetWorldCamera(camera);
    }
}

}  // namespace Bars
