/*
 * Scales a button while it is held, with one tween handle for both directions. Awake records the
 * resting scale that each target is computed from, so repeated presses do not add up.
 * isDownButton_ tells enter and exit whether a press is still open.
 */
#include "ui/buttons/ButtonDownEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"

void ButtonDownEffect::Awake() {
    originalScale_ = GetTransform().LocalScale();
    selfButton_ = GetComponent<engine::Button>();
}

bool ButtonDownEffect::Usable() const {
    engine::Button* button = selfButton_.Get();
    return button != nullptr && button->IsInteractable();
}

void ButtonDownEffect::GrowToTarget() {
    // The old tween goes first, or two would drive the same scale. A resting scale of 2 with
    // zoomOutScale 0.9 gives 1.8.
    tweener_.Kill();
    targetScale_ = (isZoomIn ? zoomInScale : zoomOutScale) * originalScale_;
    tweener_ = engine::TransformTweens::Scale(GetTransform(), targetScale_, SECONDS);
    if (isZoomIn) GetTransform().SetAsLastSibling();
}

void ButtonDownEffect::BackToOriginal() {
    tweener_.Kill();
    tweener_ = engine::TransformTweens::Scale(GetTransform(), originalScale_, SECONDS);
}

void ButtonDownEffect::OnPointerDown(engine::PointerEventData&) {
    if (!Usable()) return;
    isDownButton_ = true;
    GrowToTarget();
}

void ButtonDownEffect::OnPointerUp(engine::PointerEventData&) {
    if (!Usable()) return;
    isDownButton_ = false;
    BackToOriginal();
}

void ButtonDownEffect::OnPointerExit(engine::PointerEventData&) {
    if (!Usable() || !isDownButton_) return;
    // isDownButton_ stays set here, which lets OnPointerEnter scale again.
    BackToOriginal();
}

void ButtonDownEffect::OnPointerEnter(engine::PointerEventData&) {
    if (!Usable() || !isDownButton_) return;
    GrowToTarget();
}

void ButtonDownEffect::OnDestroy() {
    tweener_.Kill();
    if (engine::Button* button = selfButton_.Get()) button->OnClick().RemoveAllListeners();
}
