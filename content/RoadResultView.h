#pragma once
// [SECTION] The main road's result view
// Stands in for the result dialog until it exists: takes the outcome of each battle (won or lost, the
// coins granted) and keeps it for the main road director, which plays on when it is shown. Installed
// by the composition root as the seam IBattleResultView. Continue goes back home.

#include <optional>
#include <vector>

#include "battle/manager/IBattleResultView.h"

class RoadResultView : public IBattleResultView {
public:
    struct Outcome {
        bool win = false;
        int coins = 0;  // the coins among the granted rewards
    };

    // The installed result view when it is this stand-in; null otherwise. Ask at use.
    static RoadResultView* Installed();

    void ShowResult(bool win, const std::vector<RewardContext>& rewards) override;
    // The outcome shown since the last Clear, if any.
    const std::optional<Outcome>& Shown() const { return shown; }
    void Clear() { shown.reset(); }
    // The result's Continue: back to the home scene.
    void Continue();

private:
    std::optional<Outcome> shown;
};
