/*
 * Keeps the list of toggles and switches them off through Toggle::SetIsOn, which in turn consults
 * AllowSwitchOff and ActiveToggles before it gives way.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle == nullptr) return;
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles_, Ref<Toggle>(toggle)); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    // Loops over a copy, since SetIsOn runs listeners that may register or unregister toggles and
    // so change toggles_.
    for (const Ref<Toggle>& ref : std::vector<Ref<Toggle>>(toggles_)) {
        if (Toggle* other = ref.Get(); other != nullptr && other != toggle) other->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& ref : toggles_) {
        if (Toggle* t = ref.Get(); t != nullptr && t->IsOn()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool old = allowSwitchOff_;
    // Lifted for the loop, or Toggle::Set would refuse to turn off the last toggle on.
    allowSwitchOff_ = true;
    for (Toggle* t : ActiveToggles()) t->SetIsOn(false);
    allowSwitchOff_ = old;
}

}  // namespace engine
