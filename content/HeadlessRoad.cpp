/*
 * Plays a whole session in one call: it boots the services, fixes the time step and the seed,
 * ticks the engine while a director object fights the battles, then prints the totals, writes both
 * settings stores and shuts down. Step, seed and auto-skill switch are set after Boot, which
 * resets the process and opens the preferences. Once Boot has succeeded, each way out passes
 * through Shutdown.
 */
#include "content/HeadlessRoad.h"

#include <ostream>
#include <string>

#include "content/GameServices.h"
#include "content/MainRoadDirector.h"
#include "data/db/SaveWrites.h"
#include "data/settings/CPlayerPrefs.h"
#include "data/settings/KVStorage.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "skills/hud/ControlStrip.h"

namespace {

constexpr float STEP = 1.f / 60.f;

}  // namespace

int HeadlessRoad::Run(const HeadlessOptions& options, std::ostream& out, std::ostream& err) {
    if (options.dataDir.empty()) {
        err << "idlehero: the headless road needs a data folder\n";
        return 1;
    }
    std::string error;
    if (!GameServices::Boot(BootOptions{options.dataDir}, &error)) {
        err << "idlehero: " << error << "\n";
        return 1;
    }
    engine::Engine::SetFixedStep(true, STEP);
    engine::Random::SeedAll(options.seed);
    // The player's auto-skill switch, on: each fight's control strip reads it.
    CPlayerPrefs::SetBool(ControlStrip::AUTO_ON, true);

    MainRoadDirector* made = MainRoadDirector::Create(options.levels);
    made->onBattle = [&out](const MainRoadDirector::BattleLine& line) { out << line.Text() << "\n"; };
    // The loop tests this reference before each tick, so a director that disappears mid-run ends
    // the loop and gives status 1.
    const engine::Ref<MainRoadDirector> director(made);
    while (director && !director->Done()) engine::Engine::Tick(STEP);
    if (!director) {
        err << "idlehero: the main road stopped\n";
        GameServices::Shutdown();
        return 1;
    }
    if (!director->Booted()) {
        err << "idlehero: " << director->FailureMessage() << "\n";
        GameServices::Shutdown();
        return 1;
    }
    // A failed battle still gets its summary and its save; only the status changes.
    int status = director->GetPhase() == MainRoadDirector::Phase::Failed ? 1 : 0;
    if (status != 0) err << "idlehero: " << director->FailureMessage() << "\n";
    out << "summary battles=" << director->Played() << " wins=" << director->Wins()
        << " losses=" << (director->Played() - director->Wins()) << " coins=+" << director->TotalCoins()
        << " next=" << MainRoadDirector::CurrentTag() << "\n";
    // Two separate statements, so the preferences are written even when the first store fails.
    const bool settingsSaved = KVStorage::Flush();
    const bool prefsSaved = CPlayerPrefs::Save();
    if (status == 0 && (!settingsSaved || !prefsSaved)) {
        err << "idlehero: " << SaveFailures::First() << "\n";
        status = 1;
    }
    GameServices::Shutdown();
    return status;
}
