/*
 * Gives battle tests a controllable fight and records what comes out of it. SetUp opens the
 * database, lends the recorders to the service registry and registers the hero and scene
 * templates. A test then fills both sides with Own and Enemy and calls Load, whose instantiation
 * runs BuildScene; the line-up and the settings battleSeconds, pointsName and ownSlots therefore
 * have to be in place before Load. Run then moves the battle on in fixed frames, and the test
 * reads the outcome from the units, `view` and `analytics`.
 */
#pragma once
// A battle scene for one test, on a game database of its own: the shipped static tables imported
// into a fresh data folder, the account and its hero store, a recording platform, and a scene of
// nine own and nine enemy slots with the conductor last. Units are plain HeroBase units without an
// animation or navigation agent, so they never leave their approach on their own: the test decides
// who dies and when.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/camera/TimeManager.h"
#include "battle/level/LevelData.h"
#include "battle/level/LevelManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/IBattleResultView.h"
#include "battle/services/BattleSeams.h"
#include "battle/services/IBattleAnalytics.h"
#include "battle/slots/HeroPlaceholder.h"
#include "battle/unit/BattleProgress.h"
#include "battle/unit/HeroBase.h"
#include "data/DatabaseHelper.h"
#include "data/db/DbConnection.h"
#include "data/records/AccountRecord.h"
#include "data/records/GameCounter.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "data/records/UserTables.h"
#include "data/tables/ImportCsv.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "foundation/Reg.h"
#include "foundation/platform/FakePlatformAPI.h"
#include "meta/heroes/HeroUpgradeService.h"
#include "tests/data/DataTestFolder.h"

// A unit that counts how often it was told it won or lost, and its secondary-skill set-ups (with the
// sizes of both sides' lists at the first one).
class TestUnit : public HeroBase {
public:
    // The post-increment lets just the first call take the sizes; later calls are merely counted.
    // A first call without a current battle field leaves them at 0 and 0 for good. The base
    // handler is not called, so a test unit sets up no secondary skill of its own here.
    void HandleOtherSkill() override {
        if (otherSkillCalls++ == 0 && IBattleField::Current() != nullptr) {
            listsAtSetUp = {IBattleField::Current()->Heroes().size(), IBattleField::Current()->Enemies().size()};
        }
    }
    int otherSkillCalls = 0;
    std::pair<std::size_t, std::size_t> listsAtSetUp{0, 0};
    // Counts first and then passes on to the base, so the normal reaction still happens. A
    // repeated notice shows up as 2, which is how a test can tell that the outcome was decided
    // once.
    void OnWining() override {
        ++wins;
        HeroBase::OnWining();
    }
    void OnLoser() override {
        ++losses;
        HeroBase::OnLoser();
    }
    int wins = 0;
    int losses = 0;
};

// Owns a copy of the rewards, because ShowResult receives them by reference and a test reads them
// frames later.
struct RecordedResult {
    bool win = false;
    std::vector<RewardContext> rewards;
};

class RecordingResultView : public IBattleResultView {
public:
    void ShowResult(bool win, const std::vector<RewardContext>& rewards) override { shown.push_back({win, rewards}); }
    std::vector<RecordedResult> shown;
};

// Each battle report with the account's chapter and overall level at the moment it was made
// ("level_finish 1-2").
class RecordingBattleAnalytics : public IBattleAnalytics {
public:
    void LevelEnter() override { Record("level_enter"); }
    void LevelEnd(bool win) override { Record(win ? "level_finish" : "level_fail"); }
    // Hero 23 at level 3 with the text "board" is stored as "upgrade_hero 23@3 board"; an empty
    // text still leaves the trailing space.
    void UpgradeHero(const HeroData& heroData, const std::string& additional) override {
        events.push_back("upgrade_hero " + std::to_string(heroData.HeroId) + "@" + std::to_string(heroData.Lv) + " " +
                         additional);
    }
    // Reads the account at the moment of the call, so the stored text also proves the order of
    // steps: a win reported before the level advance would end in the old level number.
    void Record(const char* what) {
        const AccountRecord& account = AccountRecord::Instance();
        events.push_back(std::string(what) + " " + std::to_string(account.CurrentChapter) + "-" +
                         std::to_string(account.CurrentLevel));
    }
    std::vector<std::string> events;
};

// Adds up the coin entries and skips other rewards, so entries of 30 and 34 give 64 and an empty
// list gives 0.
inline int CoinsOf(const std::vector<RewardContext>& rewards) {
    int coins = 0;
    for (const RewardContext& r : rewards) {
        if (r.storeType == StoreType::Currency && r.rewardItemId == StoreItemKeys::Coins) coins += r.rewardItemNum;
    }
    return coins;
}

class BattleTestScene : public ::testing::Test {
protected:
    static constexpr float SPACING = 12.6f;
    static constexpr float STEP = 1.f / 60.f;
    static constexpr const char* SCENE = "Tests/BattleScene";

    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::SetFixedStep(true, STEP);
        Reg::ResetForTests();
        platform = FakePlatformAPI::Install();
        // A failed ASSERT here ends SetUp and skips the test body, but TearDown still runs and has
        // to cope with a half-finished set-up.
        ASSERT_TRUE(db.Open(folder.File("battle.db"), "battle-test-key"));
        DatabaseHelper::UseConnection(&db);
        ResetRecords();
        ASSERT_TRUE(UserTables().CreateUserTables(db));
        ASSERT_TRUE(ImportCsv().ImportDataFromCsv(db));
        // Follows the import so that lookups read the new tables instead of rows cached from an
        // earlier test's database.
        DatabaseHelper::Instance().ClearStaticCaches();
        LevelManager::Instance().LoadConfig();
        // Set after LoadConfig, so the enemy formation starts empty whatever the config load left
        // there.
        LevelManager::currentLevelData = std::make_shared<LevelData>();
        // The recorders are members of the fixture and are only lent, so TearDown has to uninstall
        // them before the fixture is destroyed.
        engine::Services::InstallBorrowed<IBattleResultView>(&view);
        engine::Services::InstallBorrowed<IBattleAnalytics>(&analytics);
        // The board's level-ups through the one rule the game installs (coins first, one charge).
        engine::Services::Install<IHeroUpgrade>(std::make_unique<HeroUpgradeService>());
        TimeManager::Instance().isSpeedUp = false;
        // Just these five hero ids get a template, under a path with three digits: 11 becomes
        // "Prefabs/Hero/011". A test that fields another hero must add its id here. The tests'
        // casts to TestUnit rely on this registration.
        for (int heroId : {11, 12, 23, 25, 34}) {
            char path[32];
            std::snprintf(path, sizeof(path), "Prefabs/Hero/%03d", heroId);
            engine::TemplateRegistry::Register(path, [](engine::SceneObject& root) { root.AddComponent<TestUnit>(); });
            registered.push_back(path);
        }
        // The builder captures the fixture and runs at instantiation, not now, which is why a test
        // can still change the settings after SetUp.
        engine::TemplateRegistry::Register(SCENE, [this](engine::SceneObject& root) { BuildScene(root); });
    }

    void TearDown() override {
        // The engine is reset first, while the services, the records and the database are still
        // there.
        engine::Engine::Reset();
        engine::Services::Uninstall<IBattleResultView>();
        engine::Services::Uninstall<IBattleAnalytics>();
        engine::Services::Uninstall<IHeroUpgrade>();
        BattleManager::ResetInstance();
        for (const std::string& path : registered) engine::TemplateRegistry::Unregister(path);
        engine::TemplateRegistry::Unregister(SCENE);
        LevelManager::currentLevelData.reset();
        LevelManager::ResetInstance();
        ResetRecords();
        // The helper lets go of the connection before it is closed, so no later call goes to a
        // closed database.
        DatabaseHelper::UseConnection(nullptr);
        db.Close();
        Reg::ResetForTests();
        engine::Time::SetTimeScale(1.f);
    }

    static void ResetRecords() {
        AccountRecord::ResetInstance();
        GameCounter::ResetInstance();
    }

    // An owned hero on own slot `position`.
    std::shared_ptr<HeroData> Own(int heroId, int lv, int position) {
        HeroStore& store = AccountRecord::Instance().GetHeroStore();
        std::shared_ptr<HeroData> record = store.AddDefaultQualityHero(heroId, lv);
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value; on failure the caller gets null.
        EXPECT_TRUE(record);
        if (record) {
            // The line-up refers to the record's Id, not the hero id, so two records of hero 12
            // can stand on two slots.
            EXPECT_TRUE(store.UpdateFightHero(position, record->Id));
        }
        return record;
    }
    // An enemy of the level formation on enemy slot `slot`.
    void Enemy(int heroId, int lv, int slot) {
        // Passes slot and hero id on unchecked, which lets a test hand the conductor entries such
        // as slot -1 or an unknown hero.
        auto record = std::make_shared<HeroData>();
        record->HeroId = heroId;
        record->Lv = lv;
        LevelManager::currentLevelData->Set(slot, record);
    }

    // Instantiates the scene (the conductor sets up at once) and runs its first frame.
    BattleManager* Load() {
        scene = engine::SceneObject::Instantiate(SCENE);
        engine::Engine::Tick(STEP);
        return BattleManager::CachedInstance();
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.5 s gives 30 frames even if the float
        // quotient falls just below 30. The count ignores the time scale: at 1.5x speed, 180
        // frames cover 4.5 s of scaled time.
        const int frames = static_cast<int>(seconds / STEP + 0.5f);
        for (int i = 0; i < frames; ++i) engine::Engine::Tick(STEP);
    }

    // Keeps the list's order and drops references whose unit is gone. The result holds raw
    // pointers, so fetch it again after frames in which units may be destroyed.
    static std::vector<HeroBase*> Live(const HeroList& list) {
        std::vector<HeroBase*> out;
        for (const auto& ref : list) {
            if (HeroBase* unit = ref.Get()) out.push_back(unit);
        }
        return out;
    }

    float battleSeconds = 60.f;
    // The scene's parent object is always called "Points"; another value here makes the conductor
    // look for a name the scene does not have.
    std::string pointsName = "Points";
    // Shortens the own side only; the enemy side keeps nine slots.
    int ownSlots = 9;
    DataTestFolder folder;
    DbConnection db;
    FakePlatformAPI* platform = nullptr;
    RecordingResultView view;
    RecordingBattleAnalytics analytics;
    engine::SceneObject* scene = nullptr;
    std::vector<std::string> registered;

private:
    void BuildScene(engine::SceneObject& root) {
        engine::SceneObject* points = engine::SceneObject::Create("Points", &root);
        engine::SceneObject* own = engine::SceneObject::Create("role", points);
        engine::SceneObject* enemy = engine::SceneObject::Create("enemy", points);
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < (side == 0 ? ownSlots : 9); ++i) {
                engine::SceneObject* slotObject = engine::SceneObject::Create(std::to_string(i), side == 0 ? own : enemy);
                // The integer division picks the column away from the middle and the remainder the
                // place across it. Slot 4 has column 1 and remainder 1, so it stands at x -22.6
                // (own) or 22.6 (enemy) and z 0; own slot 0 stands at x -10, z -12.6.
                const float x = (side == 0 ? -1.f : 1.f) * (10.f + SPACING * static_cast<float>(i / 3));
                slotObject->GetTransform().SetPosition(glm::vec3(x, 0.f, SPACING * static_cast<float>(i % 3 - 1)));
                auto* slot = slotObject->AddComponent<HeroPlaceholder>();
                engine::SceneObject* container = engine::SceneObject::Create("HeroContainer", slotObject);
                slot->heroContainer = engine::Ref<engine::Transform>(&container->GetTransform());
                engine::SceneObject* fx = engine::SceneObject::Create("UpgradeFx", slotObject);
                fx->SetActive(false);
                slot->upgradeFx = engine::Ref<engine::SceneObject>(fx);
            }
        }
        engine::SceneObject* managerObject = engine::SceneObject::Create("BattleManager", &root);
        auto* manager = managerObject->AddComponent<BattleManager>();
        // Copies the settings into the conductor while the scene is being built; changing the
        // fixture's fields after Load has no effect on it.
        manager->pointsParent = pointsName;
        manager->battleTime_Sec = battleSeconds;
    }
};
