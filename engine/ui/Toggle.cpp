/*
 * A click, SetIsOn and SetIsOnWithoutNotify all end in Set, which may refuse the change and
 * otherwise updates the group, then the check's alpha, then the listeners. The group calls back
 * into the other toggles to switch them off, so Set runs nested across toggles.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// [SECTION] Toggle

Toggle::Toggle(const Toggle& other)
    : Cloneable<Toggle, Selectable>(other),
      isOn_(other.isOn_),
      graphic_(other.graphic_),
      group_(other.group_),
      onValueChanged_(other.onValueChanged_) {}

Toggle::~Toggle() = default;

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowCheck();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    if (group != nullptr) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // The copy constructor copies group_ without joining the group, so a copy registers here; a
    // repeat is ignored.
    if (ToggleGroup* group = group_.Get()) group->RegisterToggle(this);
    ShowCheck();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
// Silences this toggle alone: others that the group switches off still send their events.
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* group = group_.Get();
    if (!on && group != nullptr && !group->AllowSwitchOff() && group->ActiveToggles().size() == 1 &&
        group->ActiveToggles().front() == this) {
        return;  // the group keeps one on
    }
    // Written before the group is told: with A on and B turning on, ActiveToggles must hold both,
    // or A would count as the last one on and refuse to go off.
    isOn_ = on;
    if (on && group != nullptr) group->NotifyToggleOn(this);
    ShowCheck();
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowCheck() {
    if (Graphic* g = graphic_.Get()) {
        glm::vec4 tint = g->Tint();
        tint.a = isOn_ ? 1.f : 0.f;
        g->SetTint(tint);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
