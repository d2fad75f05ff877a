#pragma once
// [SECTION] Launcher
// The component of the launch scene that brings the game from a cold start to the home scene, and the
// only start-up of the game:
//   at creation   the platform interface is initialised
//   when started  waits (a routine, once per frame) until the game database has published itself, then
//                 until its start-up has ended; then, in this order: the offline-reward record, the
//                 account record, the legacy-save migration, the level manager (chapters, then the
//                 current formation), the hero sprite registry; then GoHome: the engine scene "Main"
//                 with the home scene inside it.
// A database that fails to open stops the start-up where it is: the message dialog shows the
// database's failure message (it names the file), home is never requested and nothing is written to
// the file. Failed() and FailureMessage() tell it to the driver (headless exits 1 then).
//
// Steps() names the steps run so far, in order, for the driver's log and the tests.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Launcher : public engine::Component {
public:
    // Step names, in the order they run.
    static constexpr const char* STEP_OFFLINE_REWARDS = "offline_rewards";
    static constexpr const char* STEP_ACCOUNT = "account";
    static constexpr const char* STEP_LEGACY_SAVES = "legacy_saves";
    static constexpr const char* STEP_LEVELS = "levels";
    static constexpr const char* STEP_HERO_SPRITES = "hero_sprites";
    static constexpr const char* STEP_HOME = "home";

    void Awake() override;  // CheckSafe
    void Start() override;
    void OnDestroy() override;

    // The launcher of the launch scene while it lives; null otherwise.
    static Launcher* Current();

    bool Failed() const { return failed; }
    bool Done() const { return done; }
    const std::string& FailureMessage() const { return failure; }
    const std::vector<std::string>& Steps() const { return steps; }

    // What the process's last start-up ended in, kept after the launch scene is gone.
    enum class Outcome { Running, Home, Failed };
    static Outcome LastOutcome();
    static const std::string& LastFailure();
    static const std::vector<std::string>& LastSteps();  // the steps of the last start-up, in order

private:
    void CheckSafe();
    engine::Routine WaitForDataBaseLoaded();
    void OnComplete();
    void GoHome();
    void ShowFailure(const std::string& message);

    bool failed = false;
    bool done = false;
    std::string failure;
    std::vector<std::string> steps;
    void Step(const char* name);
};
