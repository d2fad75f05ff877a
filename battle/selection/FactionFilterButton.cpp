/*
 * Applies a faction filter to the hero list and keeps one button of the group marked. A click
 * filters the list, marks this button and dispatches an event carrying it; the other buttons hear
 * the event and clear their markers.
 */
#include "battle/selection/FactionFilterButton.h"

#include "battle/selection/BattleHeroSelection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "foundation/Reg.h"
#include "foundation/events/AppEvent.h"
#include "foundation/events/EventDispatcherExtension.h"

void FactionFilterButton::Start() {
    if (engine::Button* button = GetComponent<engine::Button>()) {
        const engine::Ref<FactionFilterButton> self(this);
        // The click action holds a Ref and checks it, as the button may outlive this component.
        button->OnClick().AddListener([self] {
            if (FactionFilterButton* live = self.Get()) live->OnClick();
        });
    }
    Reg::EventDispatcher.AddEventListener(AppEventType::FactionFilter,
                                          EventListener::Bind(this, &FactionFilterButton::OnOtherFilterSelected), 0);
}

void FactionFilterButton::OnDestroy() {
    // Binds the same object and method as Start did, so that the dispatcher can find the listener
    // to remove.
    Reg::EventDispatcher.RemoveEventListener(AppEventType::FactionFilter,
                                             EventListener::Bind(this, &FactionFilterButton::OnOtherFilterSelected));
}

void FactionFilterButton::OnClick() {
    if (BattleHeroSelection* list = battleHeroSelection.Get()) list->OnFactionFilterClick(faction, isAll);
    OnSelect(true);
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::FactionFilter, this);
}

void FactionFilterButton::OnSelect(bool isSelected) {
    if (engine::SceneObject* marker = bg.Get()) marker->SetActive(isSelected);
}

// The marker's active state is the only record of the selection; without a marker the answer is
// false.
bool FactionFilterButton::Selected() const {
    const engine::SceneObject* marker = bg.Get();
    return marker != nullptr && marker->ActiveSelf();
}

void FactionFilterButton::OnOtherFilterSelected(AppEvent& e) {
    // The sender hears its own event too and must keep its marker.
    if (e.GetValue<FactionFilterButton*>() != this) OnSelect(false);
}
