#pragma once
// [SECTION] Toggle
// A switch: a click flips isOn (unless it is the group's last one on and the group does not allow
// switching off), shows or hides its check graphic and sends onValueChanged with the new value.

#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other);
    ~Toggle() override;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);                  // sends onValueChanged when it changes
    void SetIsOnWithoutNotify(bool on);
    Graphic* CheckGraphic() const { return graphic_.Get(); }
    void SetCheckGraphic(Graphic* graphic);
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    UiEvent<bool>& OnValueChanged() { return onValueChanged_; }

    void OnEnable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Set(bool on, bool notify);
    void ShowCheck();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace engine
