/*
 * Converts the safe area's pixel edges into vertical anchors, as fractions of the screen height.
 */
#include "foundation/ostrel/AdjustSafeArea.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Ostrel {

void AdjustSafeArea::Awake() {
    const glm::vec4 safe = engine::Screen::SafeArea();  // x, y, width, height in pixels
    const float h = float(engine::Screen::Height());
    const float bottom = safe.y;
    const float top = safe.y + safe.w;
    engine::RectTransform* rect = engine::RectTransform::Of(GetSceneObject());
    if (rect == nullptr || h <= 0.f || (bottom <= 0.f && top >= h)) return;
    // With a height of 2000 and a safe area from 100 to 1900, the anchors become 0.05 and 0.95.
    rect->SetAnchors({0.f, bottom / h}, {1.f, top / h});
}

}  // namespace Ostrel
