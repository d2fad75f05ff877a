#include "content/HeadlessRoad.h"

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <vector>

#include "battle/camera/TimeManager.h"
#include "battle/level/LevelManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/IBattleResultView.h"
#include "battle/unit/HeroBase.h"
#include "content/AutoSkillDriver.h"
#include "content/BattleContent.h"
#include "content/FirstRecruitGuide.h"
#include "data/DatabaseHelper.h"
#include "data/db/Database.h"
#include "data/records/AccountRecord.h"
#include "data/records/GameCounter.h"
#include "data/records/OfflineRewardsManager.h"
#include "data/records/TreasureManager.h"
#include "data/records/GameDataServices.h"
#include "data/records/HeroStore.h"
#include "data/settings/CPlayerPrefs.h"
#include "data/settings/GameOptions.h"
#include "data/settings/KVStorage.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"
#include "engine/storage/DataFolder.h"
#include "engine/tween/TweenManager.h"
#include "foundation/Reg.h"

namespace {

constexpr float STEP = 1.f / 60.f;

struct ResultCatcher : IBattleResultView {
    bool shown = false;
    bool win = false;
    int coins = 0;
    void ShowResult(bool won, const std::vector<RewardContext>& rewards) override {
        shown = true;
        win = won;
        coins = 0;
        for (const RewardContext& reward : rewards) {
            if (reward.storeType == StoreType::Currency && reward.rewardItemId == StoreItemKeys::Coins) {
                coins += reward.rewardItemNum;
            }
        }
    }
};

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

std::string ChapterLevel(const AccountRecord& account) {
    return std::to_string(account.CurrentChapter) + "-" + std::to_string(account.CurrentLevelByChapter);
}

}  // namespace

int HeadlessRoad::Run(const HeadlessOptions& options, std::ostream& out, std::ostream& err) {
    if (options.dataDir.empty()) {
        err << "idlehero: the headless road needs a data folder\n";
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        err << "idlehero: cannot create the data folder " << options.dataDir << ": " << ec.message() << "\n";
        return 1;
    }

    ResetProcessState();
    engine::DataFolder::SetPath(options.dataDir);
    KVStorage::Open();
    CPlayerPrefs::Open();
    static FirstRecruitGuide guide;
    HeroStore::SetRecruitGuide(&guide);

    engine::Engine::SetFixedStep(true, STEP);
    engine::Random::SeedAll(options.seed);
    engine::TweenManager::AttachToEngine();
    BattleContent::Register();

    // The database start-up runs one step per frame on its component.
    Database::SetServices(GameDataServices::Default());
    engine::SceneObject* launcher = engine::SceneObject::Create("Launcher");
    launcher->SetDontDestroyOnLoad();
    Database* database = launcher->AddComponent<Database>();
    for (int frame = 0; frame < DATABASE_FRAMES && !database->IsLoaded() && !database->HasFailed(); ++frame) {
        engine::Engine::Tick(STEP);
    }
    if (!database->IsLoaded()) {
        err << "idlehero: the game database could not be opened"
            << (database->FailureMessage().empty() ? std::string() : ": " + database->FailureMessage()) << "\n";
        ResetProcessState();
        return 1;
    }
    AccountRecord& account = AccountRecord::Instance();
    account.Init();
    LevelManager::Instance().Init();

    ResultCatcher result;
    BattleManager::SetResultView(&result);
    int played = 0;
    int wins = 0;
    long long totalCoins = 0;
    int status = 0;
    for (int battle = 0; battle < options.levels; ++battle) {
        const std::string tag = ChapterLevel(AccountRecord::Instance());
        result = ResultCatcher{};
        engine::Engine::LoadScene("Battle");
        engine::Engine::Tick(STEP);
        BattleManager* manager = BattleManager::CachedInstance();
        if (manager == nullptr) {
            err << "idlehero: the battle scene has no conductor\n";
            status = 1;
            break;
        }
        manager->GetSceneObject()->AddComponent<AutoSkillDriver>();
        bool hasHero = false;
        for (const engine::Ref<HeroBase>& ref : manager->heroes) {
            if (ref.Get() != nullptr && ref.Get()->IsHero()) hasHero = true;
        }
        manager->autoSkill = hasHero;
        manager->DoBattleStart();
        const double startTime = engine::Time::ScaledTime();
        double endTime = startTime;
        const int limit = static_cast<int>((manager->battleTime_Sec + BattleManager::RESULT_DELAY_SECONDS) / STEP) +
                          RESULT_GRACE_FRAMES;
        for (int frame = 0; frame < limit && !result.shown; ++frame) {
            engine::Engine::Tick(STEP);
            BattleManager* live = BattleManager::CachedInstance();
            if (live != nullptr && live->Status() == GameStatus::Playing) endTime = engine::Time::ScaledTime();
        }
        if (!result.shown) {
            err << "idlehero: battle " << tag << " showed no result\n";
            status = 1;
            break;
        }
        ++played;
        if (result.win) ++wins;
        totalCoins += result.coins;
        char seconds[32];
        std::snprintf(seconds, sizeof(seconds), "%.1f", endTime - startTime + STEP);
        out << "battle " << tag << " " << (result.win ? "win" : "loss") << " " << seconds << "s coins=+"
            << result.coins << "\n";
    }
    BattleManager::SetResultView(nullptr);
    out << "summary battles=" << played << " wins=" << wins << " losses=" << (played - wins)
        << " coins=+" << totalCoins << " next=" << ChapterLevel(AccountRecord::Instance()) << "\n";
    KVStorage::Flush();
    CPlayerPrefs::Save();
    ResetProcessState();
    HeroStore::SetRecruitGuide(nullptr);
    return status;
}
