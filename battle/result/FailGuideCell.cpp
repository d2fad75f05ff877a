/*
 * Setup replaces both text and action, so a cell can be reused; with an empty action, clicks do
 * nothing.
 */
#include "battle/result/FailGuideCell.h"

#include <utility>

void FailGuideCell::Setup(const FailureGuideModel& model, std::function<void()> onClick) {
    if (engine::Text* text = guideContext.Get()) text->SetText(model.detailText);
    onClickEvent = std::move(onClick);
}

void FailGuideCell::OnClickEvent() {
    if (onClickEvent) onClickEvent();
}
