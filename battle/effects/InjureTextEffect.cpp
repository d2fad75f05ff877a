/*
 * Drives a pooled floating number: SetReduceHp writes text and colour, Setup puts the rising child
 * back, and Play turns it to the camera, lifts it and recycles the effect when the lift ends.
 * Update repeats the turn each frame.
 */
#include "battle/effects/InjureTextEffect.h"

#include <string>

#include "battle/camera/GameCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

// The camera the battle is seen through: the battle camera, else the one tagged main.
engine::Camera* BattleCamera() {
    if (engine::Camera* camera = GameCamera::main.Get()) return camera;
    return engine::Camera::Main();
}

}  // namespace

// The widget found is kept in `label`, so the search runs again only while none has been found or
// the kept one is gone.
engine::Text* InjureTextEffect::Label() {
    if (engine::Text* widget = label.Get()) return widget;
    if (engine::Transform* rising = text.Get()) {
        if (auto* widget = rising->GetSceneObject()->GetComponentInChildren<engine::Text>(true)) {
            label = engine::Ref<engine::Text>(widget);
            return widget;
        }
    }
    return nullptr;
}

void InjureTextEffect::SetReduceHp(int hp, bool crit) {
    // -hp computed in 64 bits so the most negative int still reads as its positive value.
    labelText = std::to_string(-static_cast<long long>(hp));
    labelColour = crit ? RED : WHITE;
    if (engine::Text* widget = Label()) {
        widget->SetText(labelText);
        widget->SetColor(labelColour);
    }
}

void InjureTextEffect::Setup() {
    BaseEffect::Setup();
    if (engine::Transform* rising = text.Get()) {
        rising->SetLocalScale(glm::vec3(1.f));
        rising->SetLocalPosition(glm::vec3(0.f));
    }
}

void InjureTextEffect::FaceCamera() {
    engine::Transform* rising = text.Get();
    engine::Camera* camera = BattleCamera();
    if (rising == nullptr || camera == nullptr) return;
    rising->SetRotation(camera->GetTransform().Rotation());
    // The id is stored even when no canvas is found, so a failed search is not repeated every
    // frame for the same `text`.
    if (canvasOf.Id() != text.Id()) {
        canvasOf = text;
        canvas = engine::Ref<engine::Canvas>(rising->GetSceneObject()->GetComponentInChildren<engine::Canvas>(true));
    }
    if (engine::Canvas* shown = canvas.Get()) shown->SetWorldCamera(camera);
}

void InjureTextEffect::Play() {
    BaseEffect::Play();
    engine::Transform* rising = text.Get();
    if (rising == nullptr) return;
    // Turned before the rise starts, so the number faces the camera without waiting for the first
    // Update.
    FaceCamera();
    // The sequence may outlive the effect, so its callback goes through a Ref and does nothing
    // once the effect is gone.
    const engine::Ref<InjureTextEffect> self(this);
    engine::Tweens::NewSequence()
        .Append(engine::TransformTweens::LocalMoveY(*rising, 0.5f, 0.7f))
        .OnComplete([self] {
            if (InjureTextEffect* effect = self.Get()) effect->RecycleEffect();
        });
}

void InjureTextEffect::Update() {
    BaseEffect::Update();
    FaceCamera();  // the camera pans and shakes while the number is up
}
