#pragma once
// [SECTION] The main road's hands on the result
// What the main road director does on the battle screen as a player would: start the fight with the
// battle HUD's battle button (confirming the question about a short formation), read the outcome from
// the result dialog on screen (GameEndDialog: won or lost, the coins among its rewards) and press its
// continue button, which leaves through the scene switcher (home at a new chapter, the next battle
// otherwise).
//
// StartFight is one step of the start, asked once a frame until it answers true: it presses the
// confirmation's OK while the question shows, else the battle button while it shows; the very first
// level starts by itself (its battle button goes at once), so there the step only waits.

#include <optional>

class BattleManager;
class GameEndDialog;

class RoadResultView {
public:
    static constexpr const char* CONFIRM_BUTTON = "confirmBtn";  // the question's OK
    struct Outcome {
        bool win = false;
        int coins = 0;  // the coins among the granted rewards
    };

    // True when the fight of the battle on screen plays (or is over); otherwise presses what starts it
    // (see above) and answers false.
    static bool StartFight(BattleManager& manager);
    // The result dialog on screen that has not been continued yet; null when none.
    static GameEndDialog* Showing();
    // The outcome the result dialog on screen shows; none while no result shows.
    static std::optional<Outcome> Read();
    // Presses the continue button of the result dialog on screen; false when none shows.
    static bool Continue();
};
