#include "ui/UiScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/util/ScreenHelper.h"

void UiScreen::HighlyAdapted(engine::Component& component) {
    const float match = ScreenHelper::IsPad() ? 1.f : 0.f;
    if (auto* scaler = component.GetComponentInParent<engine::CanvasScaler>(true)) {
        scaler->SetMatchWidthOrHeight(match);
        return;
    }
    for (engine::SceneObject* root : engine::SceneObject::Roots()) {
        if (auto* scaler = root->GetComponent<engine::CanvasScaler>()) scaler->SetMatchWidthOrHeight(match);
    }
}
