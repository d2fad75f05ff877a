#pragma once
// [SECTION] Button
// Runs onClick when clicked (press and release over it) while interactable. onClick keeps the
// listeners set on the template (persistent) apart from those added in code (runtime), so
// RemoveAllListeners in code leaves the template's wiring alone.

#include "engine/ui/BindableEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
public:
    BindableEvent& OnClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;
    // What a click does, for code that presses the button itself (guides): nothing unless active and
    // interactable.
    void Press();

private:
    BindableEvent onClick_;
};

}  // namespace engine
