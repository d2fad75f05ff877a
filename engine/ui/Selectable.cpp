/*
 * Turns pointer events and the interactable flags into one of four states and shows that state on
 * the target graphic. The pointer handlers only set a flag and call ApplyState, which works the
 * state out afresh and touches the graphic only when it differs from appliedState_. Update makes
 * the same call, so a change in a canvas group above shows although no handler here reports it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

// The pointer flags and appliedState_ are left at their defaults, so a copy made during a press
// starts out unpressed.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      targetGraphic_(other.targetGraphic_),
      colors_(other.colors_),
      spriteState_(other.spriteState_) {}

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectOn(*GetSceneObject()).interactable;
}

Selectable::SelectionState Selectable::CurrentState() const {
    // The order of the tests is the priority. A held press that slides off the widget stays
    // Pressed, because leaving clears only pointerInside_.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // No state has the value -1, so the next ApplyState writes to the graphic even if the state is
    // the one shown last.
    appliedState_ = -1;
    ApplyState();
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    appliedState_ = -1;
    // White is the neutral tint, since the tint multiplies the graphic's own colour.
    if (Graphic* g = targetGraphic_.Get(); g != nullptr && transition_ == Transition::ColorTint) g->SetTint(glm::vec4(1.f));
    if (auto* image = dynamic_cast<Image*>(targetGraphic_.Get()); image != nullptr && transition_ == Transition::SpriteSwap &&
                                                                  !normalSprite_.empty()) {
        image->SetSprite(normalSprite_);
    }
}

void Selectable::Update() { ApplyState(); }

void Selectable::ApplyState() {
    const SelectionState state = CurrentState();
    if (static_cast<int>(state) == appliedState_) return;
    appliedState_ = static_cast<int>(state);
    Graphic* graphic = targetGraphic_.Get();
    if (graphic == nullptr) return;
    if (transition_ == Transition::ColorTint) {
        glm::vec4 tint = colors_.normalColor;
        if (state == SelectionState::Highlighted) tint = colors_.highlightedColor;
        if (state == SelectionState::Pressed) tint = colors_.pressedColor;
        if (state == SelectionState::Disabled) tint = colors_.disabledColor;
        graphic->SetTint(tint * colors_.colorMultiplier);
    } else if (transition_ == Transition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(graphic);
        if (image == nullptr) return;
        // Recorded before the first swap, because later the image may hold a state sprite. A state
        // with no sprite of its own falls back to this one.
        if (normalSprite_.empty()) normalSprite_ = image->Sprite();
        std::string sprite = normalSprite_;
        if (state == SelectionState::Highlighted && !spriteState_.highlightedSprite.empty()) sprite = spriteState_.highlightedSprite;
        if (state == SelectionState::Pressed && !spriteState_.pressedSprite.empty()) sprite = spriteState_.pressedSprite;
        if (state == SelectionState::Disabled && !spriteState_.disabledSprite.empty()) sprite = spriteState_.disabledSprite;
        image->SetSprite(sprite);
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    pointerDown_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Letting go of another button must not end a press that the left button still holds.
    if (eventData.button != PointerButton::Left) return;
    pointerDown_ = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyState();
}

}  // namespace engine
