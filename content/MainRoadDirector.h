#pragma once
// [SECTION] Main road director
// Plays the main road frame by frame, the same way in a window and headless: a component on an object
// kept across scene loads, beside the game database component. At the end of every frame (after
// rendering, as if between two frames) it takes one step:
//   boot      waits for the launch scene's start-up (Launcher) to end at home; it fails with the
//             launcher's message when the database cannot be opened
//   battle    at home presses the home page's start button, which switches to the scene template
//             "Scenes/Battle" (SceneMag, inside the engine scene "Main"), waits until a battle scene
//             built afresh is on screen, lets it run one frame, presses the HUD's battle button (and
//             confirms a short formation; the first level starts by itself) and waits for the result
//             dialog; then reports the battle's line and presses the dialog's continue,
//             which leads home at the start of a new chapter and into the next battle otherwise (the
//             next level after a win, the same one after a loss)
// It stops after `levels` battles (0: never), or fails (FailureMessage) when the database cannot be
// opened, the battle scene cannot be loaded or has no conductor, a fight does not start, no battle result view is installed
// (the result dialog, GameEndDialog) or a battle shows no result in time.
//
// Each battle is reported as one line,
//   battle <chapter>-<level> <win|loss> <seconds>s coins=+<n>
// where seconds run from the start to the last frame still playing, plus that frame.
//
// The process is set up (save folder, settings stores, content, services) by GameServices::Boot and
// cleared by GameServices::Shutdown.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class MainRoadDirector : public engine::Component {
public:
    // Longest a battle may take past its clock before the road gives up on it (seconds of the frame
    // clock, unscaled).
    static constexpr float RESULT_GRACE_SECONDS = 10.f;
    // Frames the database start-up may take.
    static constexpr int DATABASE_FRAMES = 60 * 60;
    // Frames a scene (the battle, home) may take to be built and shown.
    static constexpr int SCENE_FRAMES = 10 * 60;

    enum class Phase { Booting, Playing, Finished, Failed };

    struct BattleLine {
        std::string tag;  // "<chapter>-<level>"
        bool win = false;
        int coins = 0;
        double seconds = 0.0;
        std::string Text() const;
    };

    // Loads the launch scene (the start-up), then makes the object "MainRoad" (kept across scene loads)
    // with a director playing
    // `levels` battles (0: until stopped).
    static MainRoadDirector* Create(int levels);

    // [SECTION] Settings
    int levels = 0;
    std::function<void(const BattleLine&)> onBattle;  // called as each battle ends

    // [SECTION] State
    Phase GetPhase() const { return phase; }
    bool Done() const { return phase == Phase::Finished || phase == Phase::Failed; }
    const std::string& FailureMessage() const { return failure; }
    bool Booted() const { return booted; }  // the database and the account are loaded
    int Played() const { return played; }
    int Wins() const { return wins; }
    long long TotalCoins() const { return totalCoins; }
    // The level the road stands at: "<chapter>-<level>" of the account.
    static std::string CurrentTag();

    void Start() override;

private:
    static bool AtHome();
    engine::Routine Drive();
    void Fail(std::string message);

    Phase phase = Phase::Booting;
    std::string failure;
    bool booted = false;
    int played = 0;
    int wins = 0;
    long long totalCoins = 0;
};
