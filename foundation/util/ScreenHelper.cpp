/*
 * Turns the cached tablet answer into a match value and writes it to the canvas scaler found from
 * the component, or to those on the scene roots.
 */
#include "foundation/util/ScreenHelper.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

bool ScreenHelper::IsPad() {
    if (!isPad) {
        const int h = engine::Screen::Height();
        // Without a positive height the division is skipped and false is cached, which then stays
        // until ResetForTests clears it.
        isPad = h > 0 && static_cast<float>(engine::Screen::Width()) / static_cast<float>(h) > 0.6f;
    }
    return *isPad;
}

void ScreenHelper::HighlyAdapted(engine::Component* component) { HighlyAdapted(component, IsPad()); }

void ScreenHelper::HighlyAdapted(engine::Component* component, bool pad) {
    if (component == nullptr) return;
    const float match = pad ? 1.f : 0.f;
    if (auto* scaler = component->GetComponentInParent<engine::CanvasScaler>(true)) {
        scaler->SetMatchWidthOrHeight(match);
        return;
    }
    for (engine::SceneObject* root : engine::SceneObject::Roots()) {
        if (auto* scaler = root->GetComponent<engine::CanvasScaler>()) scaler->SetMatchWidthOrHeight(match);
    }
}
