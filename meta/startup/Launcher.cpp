#include "meta/startup/Launcher.h"

#include "battle/level/LevelManager.h"
#include "data/db/Database.h"
#include "data/records/AccountRecord.h"
#include "data/records/AccountRecordIterator.h"
#include "data/records/OfflineRewardsManager.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "foundation/Reg.h"
#include "meta/heroes/HeroSpriteManager.h"
#include "ui/dialog/CommonMsgDialog.h"
#include "ui/lang/LanguageManager.h"
#include "ui/scene/SceneMag.h"

namespace {

struct LaunchState {
    Launcher* current = nullptr;
    Launcher::Outcome outcome = Launcher::Outcome::Running;
    std::string failure;
    std::vector<std::string> steps;
};

LaunchState& State() {
    static engine::ProcessLocal<LaunchState> state("Launcher");
    return state.Get();
}

}  // namespace

Launcher* Launcher::Current() { return State().current; }
Launcher::Outcome Launcher::LastOutcome() { return State().outcome; }
const std::string& Launcher::LastFailure() { return State().failure; }
const std::vector<std::string>& Launcher::LastSteps() { return State().steps; }

void Launcher::Step(const char* name) {
    steps.push_back(name);
    State().steps.push_back(name);
}

void Launcher::Awake() {
    State().current = this;
    State().outcome = Outcome::Running;
    State().failure.clear();
    State().steps.clear();
    CheckSafe();
}

void Launcher::OnDestroy() {
    if (State().current == this) State().current = nullptr;
}

void Launcher::CheckSafe() { Reg::PlatformAPI().Initialize(); }

void Launcher::Start() { StartRoutine(WaitForDataBaseLoaded(), "launcher"); }

engine::Routine Launcher::WaitForDataBaseLoaded() {
    // The database publishes itself in the first step of its own start-up, which may run after this
    // routine's first step: wait for it to exist first.
    co_await engine::WaitUntil{[] { return Database::Instance() != nullptr; }};
    co_await Database::Instance()->WaitForLoad();
    Database* database = Database::Instance();
    if (database == nullptr || !database->IsLoaded() || database->HasFailed()) {
        std::string message = database != nullptr ? database->FailureMessage() : "the game database component went away";
        if (message.empty()) message = "the game database could not be opened";
        ShowFailure(message);
        co_return;
    }
    OnComplete();
}

void Launcher::ShowFailure(const std::string& message) {
    failed = true;
    failure = message;
    State().outcome = Outcome::Failed;
    State().failure = message;
    LOG_ERROR("Launcher: ", message);
    const LanguageManager& lang = LanguageManager::Instance();
    CommonMsgDialog::ShowDialog(lang.Get("launch_error_title"), message, lang.Get("common_ok"), nullptr, nullptr);
}

void Launcher::OnComplete() {
    // Each accessor does the work of its step; the order of the accessors is the order of the loads.
    SingleTableEntity<OfflineRewardsManager>::Instance().Init();
    Step(STEP_OFFLINE_REWARDS);
    SingleTableEntity<AccountRecord>::Instance().Init();
    Step(STEP_ACCOUNT);
    AccountRecordIterator::Instance().IterationAccountInf();
    Step(STEP_LEGACY_SAVES);
    LevelManager::Instance().LoadConfig();
    LevelManager::Instance().LoadLevelData();
    Step(STEP_LEVELS);
    // The hero sprite registry; a missing asset is logged and the start-up goes on (hero views then
    // show their images without sprites).
    if (HeroSpriteManager* sprites = HeroSpriteManager::Instance()) {
        sprites->PreLoad();
    } else {
        LOG_ERROR("Launcher: the hero sprite registry ", HeroSpriteManager::AssetPath(), " is missing");
    }
    Step(STEP_HERO_SPRITES);
    GoHome();
}

void Launcher::GoHome() {
    Step(STEP_HOME);
    done = true;
    State().outcome = Outcome::Home;
    State().current = nullptr;  // the single-mode load below destroys the launch scene with this component
    SceneMag* mag = SceneMag::Instance();
    mag->LoadCorvaMainScene();
    mag->LoadScene(Scenes::Home);
}
