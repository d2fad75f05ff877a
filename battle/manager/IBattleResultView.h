#pragma once
// [SECTION] Battle result view
// Where the conductor sends the outcome of its battle, 2.5 s of scaled time after the end. The result
// dialog fills it; the headless road and tests install their own. With none installed the outcome is
// only logged.

#include <vector>

#include "data/records/RewardContext.h"

class IBattleResultView {
public:
    virtual ~IBattleResultView() = default;
    // `rewards` are the entries granted to the account (empty when the grant failed).
    virtual void ShowResult(bool win, const std::vector<RewardContext>& rewards) = 0;
};
