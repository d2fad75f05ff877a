/*
 * Fills a pooled row and supplies its fade as a tween for the popup's sequence.
 */
#include "meta/heroes/UpgradeContentCell.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

void UpgradeContentCell::SetContext(const std::string& context) {
    if (contextTxt) contextTxt->SetText(context);
    // The previous fade left a reused row transparent.
    if (canvasGroup) canvasGroup->SetAlpha(1.f);
}

engine::Tween UpgradeContentCell::DoFade(float duration) {
    if (!canvasGroup) return engine::Tween();
    return engine::UiTweens::Fade(*canvasGroup, 0.f, duration);
}
