#pragma once
// [SECTION] The main road's hands on the result
// What the main road director and the play driver do on the battle screen as a player would: start the
// fight (standing in for the battle HUD's start button), read the outcome from the result dialog on
// screen (GameEndDialog: won or lost, the coins among its rewards) and press its continue button, which
// leaves through the scene switcher (home at a new chapter, the next battle otherwise).
//
// StartFight stands in for the battle HUD's start: the fight starts itself with the automatic skill
// release on (when the player has a hero on the board). The director and the play driver call it once
// the battle scene has run a frame.

#include <optional>

class BattleManager;
class GameEndDialog;

class RoadResultView {
public:
    struct Outcome {
        bool win = false;
        int coins = 0;  // the coins among the granted rewards
    };

    // Starts the fight of the battle on screen unless it has started; false when there is none to start.
    static bool StartFight(BattleManager& manager);
    // The result dialog on screen that has not been continued yet; null when none.
    static GameEndDialog* Showing();
    // The outcome the result dialog on screen shows; none while no result shows.
    static std::optional<Outcome> Read();
    // Presses the continue button of the result dialog on screen; false when none shows.
    static bool Continue();
};
