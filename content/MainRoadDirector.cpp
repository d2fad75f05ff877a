#include "content/MainRoadDirector.h"

#include <cstdio>

#include "battle/level/LevelManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/unit/HeroBase.h"
#include "content/AutoSkillDriver.h"
#include "content/RoadResultView.h"
#include "data/db/Database.h"
#include "data/db/SaveWrites.h"
#include "data/records/AccountRecord.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "ui/scene/SceneMag.h"

namespace {

// One frame on: resumes at the end of the next frame, after everything in it has run.
struct FrameSteps {
    static engine::Routine Next() {
        co_await engine::WaitNextFrame{};
        co_await engine::WaitEndOfFrame{};
    }
};

}  // namespace

// [SECTION] Lines

std::string MainRoadDirector::BattleLine::Text() const {
    char time[32];
    std::snprintf(time, sizeof(time), "%.1f", seconds);
    return "battle " + tag + " " + (win ? "win" : "loss") + " " + time + "s coins=+" + std::to_string(coins);
}

std::string MainRoadDirector::CurrentTag() {
    const AccountRecord& account = AccountRecord::Instance();
    return std::to_string(account.CurrentChapter) + "-" + std::to_string(account.CurrentLevelByChapter);
}

// [SECTION] Life

MainRoadDirector* MainRoadDirector::Create(int levels) {
    engine::SceneObject* object = engine::SceneObject::Create("MainRoad");
    object->SetDontDestroyOnLoad();
    object->AddComponent<Database>();
    MainRoadDirector* director = object->AddComponent<MainRoadDirector>();
    director->levels = levels;
    return director;
}

void MainRoadDirector::Start() { StartRoutine(Drive(), "main road"); }

void MainRoadDirector::Fail(std::string message) {
    failure = std::move(message);
    phase = Phase::Failed;
    LOG_ERROR("MainRoadDirector: ", failure);
}

engine::Routine MainRoadDirector::Drive() {
    // Boot: the database start-up runs one step per frame on its component beside this one. Only
    // handles are kept across the waits; each is resolved again after one.
    const engine::Ref<Database> database(GetComponent<Database>());
    if (!database) {
        Fail("the main road has no database component");
        co_return;
    }
    if (RoadResultView::Installed() == nullptr) {
        Fail("the main road has no result view installed");
        co_return;
    }
    co_await engine::WaitEndOfFrame{};
    for (int frame = 1; database && !database->IsLoaded() && !database->HasFailed() && frame < DATABASE_FRAMES;
         ++frame) {
        co_await FrameSteps::Next();
    }
    if (!database) {
        Fail("the game database component went away");
        co_return;
    }
    if (!database->IsLoaded()) {
        Fail("the game database could not be opened" +
             (database->FailureMessage().empty() ? std::string() : ": " + database->FailureMessage()));
        co_return;
    }
    AccountRecord::Instance().Init();
    LevelManager::Instance().Init();
    if (SaveFailures::Any()) {  // the first hero or the guide's marker was not saved
        Fail(SaveFailures::First());
        co_return;
    }
    // The one engine scene; the battles are scene templates switched inside it.
    SceneMag::Instance()->LoadCorvaMainScene();
    phase = Phase::Playing;
    booted = true;

    while (levels == 0 || played < levels) {
        const std::string tag = CurrentTag();
        if (RoadResultView* view = RoadResultView::Installed()) view->Clear();
        // A fresh battle scene each time (the one on screen is reloaded), built a child per frame.
        SceneMag::Instance()->LoadScene(Scenes::Battle);
        for (int frame = 0; SceneMag::CurrentName() != Scenes::Battle; ++frame) {
            const SceneMag* scenes = SceneMag::CachedInstance();
            if (scenes == nullptr) {
                Fail("the scene switcher went away");
                co_return;
            }
            if (scenes->loadingScene == nullptr) {
                Fail("the battle scene could not be loaded (no template \"" + std::string(Scenes::Battle) + "\")");
                co_return;
            }
            if (frame >= SCENE_FRAMES) {
                Fail("the battle scene was not ready after " + std::to_string(SCENE_FRAMES) + " frames");
                co_return;
            }
            co_await FrameSteps::Next();
        }
        co_await FrameSteps::Next();
        BattleManager* manager = BattleManager::CachedInstance();
        if (manager == nullptr) {
            Fail("the battle scene has no conductor");
            co_return;
        }
        manager->GetSceneObject()->AddComponent<AutoSkillDriver>();
        bool hasHero = false;
        for (const engine::Ref<HeroBase>& ref : manager->heroes) {
            if (ref.Get() != nullptr && ref.Get()->IsHero()) hasHero = true;
        }
        manager->autoSkill = hasHero;
        manager->DoBattleStart();
        const double startTime = engine::Time::ScaledTime();
        const double startClock = engine::Time::UnscaledTime();
        const double limit = manager->battleTime_Sec + BattleManager::RESULT_DELAY_SECONDS + RESULT_GRACE_SECONDS;
        double endTime = startTime;
        // Shown: the outcome the road's result view took, asked again after every wait.
        auto shown = []() -> std::optional<RoadResultView::Outcome> {
            const RoadResultView* view = RoadResultView::Installed();
            return view != nullptr ? view->Shown() : std::nullopt;
        };
        while (!shown() && engine::Time::UnscaledTime() - startClock < limit) {
            co_await FrameSteps::Next();
            BattleManager* live = BattleManager::CachedInstance();
            if (live != nullptr && live->Status() == GameStatus::Playing) endTime = engine::Time::ScaledTime();
        }
        const std::optional<RoadResultView::Outcome> outcome = shown();
        if (!outcome) {
            Fail("battle " + tag + " showed no result");
            co_return;
        }
        if (SaveFailures::Any()) {  // the battle's outcome was not saved: stop instead of playing on
            Fail(SaveFailures::First());
            co_return;
        }
        ++played;
        if (outcome->win) ++wins;
        totalCoins += outcome->coins;
        BattleLine line;
        line.tag = tag;
        line.win = outcome->win;
        line.coins = outcome->coins;
        line.seconds = endTime - startTime + engine::Time::UnscaledDeltaTime();
        if (onBattle) onBattle(line);
    }
    phase = Phase::Finished;
}
