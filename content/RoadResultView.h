#pragma once
// [SECTION] The main road's result view
// Stands in for the result dialog until it exists: takes the outcome of each battle (won or lost, the
// coins granted), keeps it for the main road director and shows it on the battle screen: "Victory" or
// "Defeat", the coins and a Continue button that goes back home. Installed by the composition root as
// the seam IBattleResultView.
//
// StartFight stands in for the battle HUD's start: the fight starts itself with the automatic skill
// release on (when the player has a hero on the board). The director and the play driver call it once
// the battle scene has run a frame.

#include <optional>
#include <vector>

#include "battle/manager/IBattleResultView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class BattleManager;

class RoadResultView : public IBattleResultView {
public:
    static constexpr const char* OBJECT_NAME = "ResultView";

    struct Outcome {
        bool win = false;
        int coins = 0;  // the coins among the granted rewards
    };

    // The installed result view when it is this stand-in; null otherwise. Ask at use.
    static RoadResultView* Installed();
    // Starts the fight of the battle on screen unless it has started; false when there is none to start.
    static bool StartFight(BattleManager& manager);

    void ShowResult(bool win, const std::vector<RewardContext>& rewards) override;
    // The outcome shown since the last Clear, if any.
    const std::optional<Outcome>& Shown() const { return shown; }
    void Clear() { shown.reset(); }
    // The result's Continue: back to the home scene.
    void Continue();
    // The Continue button on screen; null when none shows.
    engine::Button* ContinueButton() const { return continueButton.Get(); }

private:
    void BuildView(const Outcome& outcome);

    std::optional<Outcome> shown;
    engine::Ref<engine::Button> continueButton;
};
