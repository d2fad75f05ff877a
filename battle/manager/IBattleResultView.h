#pragma once
// [SECTION] Battle result view
// Where the conductor sends the outcome of its battle, 2.5 s of scaled time after the end: a seam the
// result dialog fills (the composition root installs it). With none installed the outcome is only
// logged.

#include <vector>

#include "data/records/RewardContext.h"
#include "engine/core/Services.h"

class IBattleResultView {
public:
    static constexpr const char* kSeamName = "battle.ResultView";
    virtual ~IBattleResultView() = default;
    // `rewards` are the entries granted to the account (empty when the grant failed).
    virtual void ShowResult(bool /*win*/, const std::vector<RewardContext>& /*rewards*/) {}
};
