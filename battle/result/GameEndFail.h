#pragma once
// [SECTION] The advice list of the loss panel
// Asks the failure-advice service (IFailureAdvice) for as many entries as it has rows and fills the
// rows in order; rows without an entry are hidden and never set up, entries beyond the rows are not
// shown.

#include <functional>
#include <vector>

#include "battle/result/FailGuideCell.h"
#include "battle/result/ResultSeams.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameEndFail : public engine::Cloneable<GameEndFail, engine::Component> {
public:
    std::vector<engine::Ref<FailGuideCell>> failGuideCells;  // the rows, in display order

    void Do(const std::function<void(const FailureGuideModel&)>& onClickFailureGuide);
};
