#include "content/MainRoadDirector.h"

#include <cstdio>

#include "battle/level/LevelManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/unit/HeroBase.h"
#include "battle/manager/IBattleResultView.h"
#include "content/LaunchScene.h"
#include "content/RoadResultView.h"
#include "data/db/SaveWrites.h"
#include "data/records/AccountRecord.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "meta/home/HomePage.h"
#include "meta/startup/Launcher.h"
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
    LaunchScene::Load();
    engine::SceneObject* object = engine::SceneObject::Create("MainRoad");
    object->SetDontDestroyOnLoad();
    MainRoadDirector* director = object->AddComponent<MainRoadDirector>();
    director->levels = levels;
    return director;
}

bool MainRoadDirector::AtHome() { return SceneMag::CurrentName() == Scenes::Home && HomePage::Current() != nullptr; }

void MainRoadDirector::Start() { StartRoutine(Drive(), "main road"); }

void MainRoadDirector::Fail(std::string message) {
    failure = std::move(message);
    phase = Phase::Failed;
    LOG_ERROR("MainRoadDirector: ", failure);
}

engine::Routine MainRoadDirector::Drive() {
    // Boot: the launch scene's launcher runs the start-up (the database, then the records); the road
    // waits for it to end at home. Nothing is kept across the waits but values.
    if (engine::Services::Find<IBattleResultView>() == nullptr) {
        Fail("the main road has no result view installed");
        co_return;
    }
    co_await engine::WaitEndOfFrame{};
    for (int frame = 1; Launcher::LastOutcome() == Launcher::Outcome::Running && frame < DATABASE_FRAMES; ++frame) {
        co_await FrameSteps::Next();
    }
    if (Launcher::LastOutcome() == Launcher::Outcome::Failed) {
        Fail("the game database could not be opened" +
             (Launcher::LastFailure().empty() ? std::string() : ": " + Launcher::LastFailure()));
        co_return;
    }
    if (Launcher::LastOutcome() != Launcher::Outcome::Home) {
        Fail("the start-up did not finish");
        co_return;
    }
    if (SaveFailures::Any()) {  // the first hero or the guide's marker was not saved
        Fail(SaveFailures::First());
        co_return;
    }
    // The launcher loaded the one engine scene and home inside it; the battles are scene templates
    // switched inside it too.
    phase = Phase::Playing;
    booted = true;
    for (int frame = 0; !AtHome() && frame < SCENE_FRAMES; ++frame) co_await FrameSteps::Next();
    if (!AtHome()) {
        Fail("the home scene did not show");
        co_return;
    }

    // The root of the battle scene played last: the next battle is a scene built afresh.
    engine::Ref<engine::SceneObject> lastBattle;
    auto freshBattleShows = [&lastBattle] {
        engine::SceneObject* root = SceneMag::CurrentRoot();
        return root != nullptr && root != lastBattle.Get() && SceneMag::CurrentName() == Scenes::Battle;
    };
    while (levels == 0 || played < levels) {
        const std::string tag = CurrentTag();
        // At home the start button of the home page, as the player presses it: a battle scene afresh,
        // built a child per frame unless it was preloaded. After a continue into the next battle that
        // scene is on its way already.
        if (AtHome()) {
            if (HomePage* page = HomePage::Current(); page != nullptr && page->startBtn) {
                page->startBtn->Press();
            } else {
                Fail("the home page has no start button");
                co_return;
            }
        }
        for (int frame = 0; !freshBattleShows(); ++frame) {
            const SceneMag* scenes = SceneMag::CachedInstance();
            if (scenes == nullptr) {
                Fail("the scene switcher went away");
                co_return;
            }
            if (scenes->loadingScene == nullptr && SceneMag::CurrentName() != Scenes::Battle) {
                Fail("the battle scene could not be loaded (no template \"" + std::string(Scenes::Battle) + "\")");
                co_return;
            }
            if (frame >= SCENE_FRAMES) {
                Fail("the battle scene was not ready after " + std::to_string(SCENE_FRAMES) + " frames");
                co_return;
            }
            co_await FrameSteps::Next();
        }
        lastBattle = engine::Ref<engine::SceneObject>(SceneMag::CurrentRoot());
        co_await FrameSteps::Next();
        BattleManager* manager = BattleManager::CachedInstance();
        if (manager == nullptr) {
            Fail("the battle scene has no conductor");
            co_return;
        }
        // The battle button as the player presses it (and the question about a short formation); the
        // first level starts by itself.
        for (int frame = 0; !RoadResultView::StartFight(*manager); ++frame) {
            if (frame >= SCENE_FRAMES) {
                Fail("battle " + tag + " did not start");
                co_return;
            }
            co_await FrameSteps::Next();
            manager = BattleManager::CachedInstance();
            if (manager == nullptr) {
                Fail("the battle scene has no conductor");
                co_return;
            }
        }
        const double startTime = engine::Time::ScaledTime();
        const double startClock = engine::Time::UnscaledTime();
        const double limit = manager->battleTime_Sec + BattleManager::RESULT_DELAY_SECONDS + RESULT_GRACE_SECONDS;
        double endTime = startTime;
        // The outcome the result dialog on screen shows, asked again after every wait.
        while (!RoadResultView::Read() && engine::Time::UnscaledTime() - startClock < limit) {
            co_await FrameSteps::Next();
            BattleManager* live = BattleManager::CachedInstance();
            if (live != nullptr && live->Status() == GameStatus::Playing) endTime = engine::Time::ScaledTime();
        }
        const std::optional<RoadResultView::Outcome> outcome = RoadResultView::Read();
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
        // Continue, as the player presses it: home at the start of a new chapter, the next battle
        // otherwise.
        RoadResultView::Continue();
        for (int frame = 0; !AtHome() && !freshBattleShows() && frame < SCENE_FRAMES; ++frame) {
            co_await FrameSteps::Next();
        }
        if (!AtHome() && !freshBattleShows()) {
            Fail("neither the home scene nor the next battle showed after battle " + tag);
            co_return;
        }
    }
    phase = Phase::Finished;
}
