#pragma once
// [SECTION] One advice row of the loss panel
// Shows the advice text; a click on the row (its button runs OnClickEvent) runs the action given with it.

#include <functional>

#include "battle/result/ResultSeams.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class FailGuideCell : public engine::Cloneable<FailGuideCell, engine::Component> {
public:
    engine::Ref<engine::Text> guideContext;
    std::function<void()> onClickEvent;

    void Setup(const FailureGuideModel& model, std::function<void()> onClick);
    void OnClickEvent();  // bound to the row's button
};
