#include "content/MainRoadDirector.h"

#include <cstdio>
#include <filesystem>

#include "battle/camera/TimeManager.h"
#include "battle/level/LevelManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/unit/HeroBase.h"
#include "content/AutoSkillDriver.h"
#include "content/BattleContent.h"
#include "content/GameServices.h"
#include "data/DatabaseHelper.h"
#include "data/db/Database.h"
#include "data/db/SaveWrites.h"
#include "data/records/AccountRecord.h"
#include "data/records/GameCounter.h"
#include "data/records/HeroStore.h"
#include "data/records/OfflineRewardsManager.h"
#include "data/records/TreasureManager.h"
#include "data/settings/CPlayerPrefs.h"
#include "data/settings/GameOptions.h"
#include "data/settings/KVStorage.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"
#include "engine/storage/DataFolder.h"
#include "engine/tween/TweenManager.h"
#include "foundation/Reg.h"

namespace {

// Everything a previous run in this process left behind: scenes, singletons, caches, stores.
void ResetProcessState() {
    engine::Engine::Reset();
    engine::Navigation::ClearWorld();
    Database::ResetForTests();
    AccountRecord::ResetInstance();
    GameCounter::ResetInstance();
    OfflineRewardsManager::ResetInstance();
    TreasureManager::ResetInstance();
    LevelManager::ResetInstance();
    LevelManager::currentLevelData.reset();
    BattleManager::ResetInstance();
    DatabaseHelper::Instance().ClearStaticCaches();
    Reg::ResetForTests();
    GameOptions::ResetInstance();
    engine::Time::SetTimeScale(1.f);
    TimeManager::Instance().isSpeedUp = false;
}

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

void MainRoadDirector::ResultCatcher::ShowResult(bool won, const std::vector<RewardContext>& rewards) {
    shown = true;
    win = won;
    coins = 0;
    for (const RewardContext& reward : rewards) {
        if (reward.storeType == StoreType::Currency && reward.rewardItemId == StoreItemKeys::Coins) {
            coins += reward.rewardItemNum;
        }
    }
}

// [SECTION] Process set-up

bool MainRoadDirector::Prepare(const std::string& dataDir, std::string* error) {
    if (dataDir.empty()) {
        if (error != nullptr) *error = "the main road needs a data folder";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        if (error != nullptr) *error = "cannot create the data folder " + dataDir + ": " + ec.message();
        return false;
    }
    ResetProcessState();
    if (!GameServices::Boot(BootOptions{dataDir}, error)) return false;
    engine::DataFolder::SetPath(dataDir);
    KVStorage::Open();
    CPlayerPrefs::Open();
    engine::TweenManager::AttachToEngine();
    BattleContent::Register();
    return true;
}

void MainRoadDirector::Release() {
    ResetProcessState();
    GameServices::Shutdown();
}

MainRoadDirector* MainRoadDirector::Create(int levels) {
    engine::SceneObject* object = engine::SceneObject::Create("MainRoad");
    object->SetDontDestroyOnLoad();
    object->AddComponent<Database>();
    MainRoadDirector* director = object->AddComponent<MainRoadDirector>();
    director->levels = levels;
    return director;
}

// [SECTION] Life

void MainRoadDirector::Start() {
    BattleManager::SetResultView(&result);
    StartRoutine(Drive(), "main road");
}

void MainRoadDirector::OnDestroy() {
    BattleManager::SetResultView(nullptr);  // the catcher goes with this component
}

void MainRoadDirector::Fail(std::string message) {
    failure = std::move(message);
    phase = Phase::Failed;
    LOG_ERROR("MainRoadDirector: ", failure);
}

engine::Routine MainRoadDirector::Drive() {
    // Boot: the database start-up runs one step per frame on its component beside this one.
    Database* database = GetComponent<Database>();
    if (database == nullptr) {
        Fail("the main road has no database component");
        co_return;
    }
    co_await engine::WaitEndOfFrame{};
    for (int frame = 1; !database->IsLoaded() && !database->HasFailed() && frame < DATABASE_FRAMES; ++frame) {
        co_await FrameSteps::Next();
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
    phase = Phase::Playing;
    booted = true;

    while (levels == 0 || played < levels) {
        const std::string tag = CurrentTag();
        result = ResultCatcher{};
        engine::Engine::LoadScene("Battle");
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
        while (!result.shown && engine::Time::UnscaledTime() - startClock < limit) {
            co_await FrameSteps::Next();
            BattleManager* live = BattleManager::CachedInstance();
            if (live != nullptr && live->Status() == GameStatus::Playing) endTime = engine::Time::ScaledTime();
        }
        if (!result.shown) {
            Fail("battle " + tag + " showed no result");
            co_return;
        }
        if (SaveFailures::Any()) {  // the battle's outcome was not saved: stop instead of playing on
            Fail(SaveFailures::First());
            co_return;
        }
        ++played;
        if (result.win) ++wins;
        totalCoins += result.coins;
        BattleLine line;
        line.tag = tag;
        line.win = result.win;
        line.coins = result.coins;
        line.seconds = endTime - startTime + engine::Time::UnscaledDeltaTime();
        if (onBattle) onBattle(line);
    }
    phase = Phase::Finished;
}
