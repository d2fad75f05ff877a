// The composition root: a boot installs every seam the code declares, with exactly the stand-ins its
// list names, and the one reset clears what a run leaves in the process.

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/content/BattleSceneOnScreen.h"
#include "tests/content/SourceTree.h"
#include "tests/engine/TempFolder.h"

#include "battle/camera/TimeManager.h"
#include "battle/effects/SceneRoot.h"
#include "battle/level/LevelData.h"
#include "battle/level/LevelManager.h"
#include "battle/manager/IBattleResultView.h"
#include "battle/unit/BattleProgress.h"
#include "battle/unit/IBattleField.h"
#include "content/BattleSceneTemplate.h"
#include "content/GameServices.h"
#include "battle/result/GameEndDialog.h"
#include "data/records/AccountRecord.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/Reg.h"
#include "foundation/events/GameEventsCenter.h"
#include "foundation/ostrel/ObjectPool.h"
#include "foundation/timer/ScoreUpdater.h"
#include "foundation/game/SharedAssetLoader.h"
#include "foundation/platform/AndroidAPI.h"
#include "ui/scene/SceneMag.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = IDLEHERO_SOURCE_DIR;

// Both seam scans start from this same layer list, so the case that compares the sets and the case
// that breaks them on purpose work from equal input.
std::vector<std::string> Layers() { return sourcetree::ReadLayers(kRoot / "tools/layers.txt"); }

// Names in `wanted` that `have` lacks (both sorted).
std::vector<std::string> Missing(const std::vector<std::string>& wanted, const std::vector<std::string>& have) {
    // The difference goes one way: wanted {a, b, c} against have {a, c} gives {b}, while an extra
    // name in `have` is ignored. Callers swap the arguments to see the other side. Unsorted input
    // breaks the precondition of set_difference, and a name held twice in `wanted` but once in
    // `have` is reported once.
    std::vector<std::string> missing;
    std::set_difference(wanted.begin(), wanted.end(), have.begin(), have.end(), std::back_inserter(missing));
    return missing;
}

// Boots the services on a temporary folder before each case and shuts them down after it, so a
// case may uninstall or replace seams without the next one seeing it.
class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure here skips the case body, which would otherwise run against services
        // that never came up. TearDown still runs, so Shutdown also follows a failed boot.
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}, &error)) << error;
    }
    void TearDown() override { GameServices::Shutdown(); }

    // As a member, the folder exists before SetUp boots on it and is removed only after TearDown
    // has shut the services down.
    engine::testing::TempFolder folder{"services"};
};

TEST_F(GameServicesTest, EverySeamTheCodeDeclaresIsInstalledWithTheListedStandIns) {
    const std::vector<std::string> declared = sourcetree::DeclaredSeams(kRoot, Layers());
    // The scan finds the seams of the battle and foundation layers at least (a scan that finds nothing
    // would pass everything).
    ASSERT_GE(declared.size(), 15u);
    // A known name guards against a scan that finds enough entries but of the wrong kind.
    EXPECT_NE(std::find(declared.begin(), declared.end(), "battle.ResultView"), declared.end());

    const std::vector<std::string> installed = engine::Services::InstalledNames();
    // This check and the next ask opposite questions. Together they show that both lists hold the
    // same names; either one alone would let extras through on the other side.
    EXPECT_EQ(Missing(declared, installed), std::vector<std::string>{}) << "seams declared but not installed";
    EXPECT_EQ(Missing(installed, declared), std::vector<std::string>{}) << "installed names no code declares";

    const std::vector<std::string>& listed = GameServices::StandIns();
    // The order matters beyond tidiness: adjacent_find sees a repeat only when equal names are
    // neighbours, and the next case passes this list to Missing, which needs sorted input.
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    EXPECT_EQ(std::adjacent_find(listed.begin(), listed.end()), listed.end()) << "a stand-in listed twice";
    EXPECT_EQ(engine::Services::StandInNames(), listed);
}

TEST_F(GameServicesTest, TheChecksSeeASeamLeftUnsetAndAStandInTheListDoesNotName) {
    // What the first case would report if the root forgot one seam or slipped in an unlisted stand-in.
    const std::vector<std::string> declared = sourcetree::DeclaredSeams(kRoot, Layers());
    // Taking out one seam must yield exactly that one name. A longer result would mean that the
    // boot had left another seam unset.
    engine::Services::Uninstall<IBattleResultView>();
    EXPECT_EQ(Missing(declared, engine::Services::InstalledNames()), std::vector<std::string>{"battle.ResultView"});

    engine::Services::Install<ISceneRootSource>(std::make_unique<ISceneRootSource>(), engine::Services::Kind::StandIn);
    EXPECT_EQ(Missing(engine::Services::StandInNames(), GameServices::StandIns()),
              std::vector<std::string>{"battle.SceneRoot"});
}

TEST_F(GameServicesTest, TheSeamsAnswerWithTheGamesImplementations) {
    // The cast gives null both for an empty seam and for an implementation of another type, so one
    // check covers both.
    EXPECT_NE(dynamic_cast<GameEndResultView*>(engine::Services::Find<IBattleResultView>()), nullptr)
        << "the conductor's outcome opens the result dialog";
    // Casting the address makes a wrong type come back as null and fail the check; a cast of the
    // reference would throw instead.
    EXPECT_NE(dynamic_cast<AndroidAPI*>(&Reg::PlatformAPI()), nullptr);
    // The scene root is the scene on screen of the scene switcher, while it lives.
    engine::LogCapture quiet;  // no game database opened here
    EXPECT_EQ(SceneRoot::Current(), nullptr);
    engine::SceneObject* scene = ShowBattleScene();
    // Fatal, because the next line dereferences the scene.
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(SceneRoot::Current(), &scene->GetTransform());
    engine::SceneObject::Destroy(scene);
    EXPECT_EQ(SceneRoot::Current(), nullptr) << "a gone scene holds nothing";
}

TEST(GameServicesBootTest, AFolderThatCannotBeUsedInstallsNothing) {
    engine::testing::TempFolder folder{"services-bad"};
    // A plain file stands where a parent folder is needed, so creating "save" beneath it fails
    // whatever the permissions are.
    const std::string file = folder.File("plain-file");
    { std::FILE* f = std::fopen(file.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
    // This case has no fixture to clean up before it. Starting from a reset process means that any
    // name found at the end was put there by one of the two refused boots.
    engine::ProcessState::ResetAll();
    std::string error;
    EXPECT_FALSE(GameServices::Boot(BootOptions{file + "/save"}, &error));
    EXPECT_NE(error.find("cannot create the data folder"), std::string::npos) << error;
    EXPECT_FALSE(GameServices::Boot(BootOptions{""}, &error));
    EXPECT_NE(error.find("data folder"), std::string::npos) << error;
    EXPECT_TRUE(engine::Services::InstalledNames().empty());
}

// What a run leaves in the process, each set, then Shutdown: every one is back at its start.
TEST_F(GameServicesTest, ShutdownClearsEverythingARunLeftInTheProcess) {
    // Both sides share one hero list and one soldier list, since the case compares only the
    // pointer to the current field and never reads its contents.
    struct Field : IBattleField {
        HeroList heroes;
        SoldierGroups soldiers;
        HeroList& Heroes() override { return heroes; }
        HeroList& Enemies() override { return heroes; }
        SoldierGroups& HeroSoldiers() override { return soldiers; }
        SoldierGroups& EnemySoldiers() override { return soldiers; }
        void OnDie(HeroBase*, bool) override {}
        engine::Component* TimerOwner() override { return nullptr; }
    };
    // Static storage lets the captureless lambdas below name it, and keeps it alive through the
    // Shutdown in TearDown.
    static Field field;
    // One kind of leftover: `dirty` sets it and `clean` tells whether it is gone. The services row
    // has an empty `dirty` because SetUp has already installed them.
    struct Row {
        const char* name;
        std::function<void()> dirty;
        std::function<bool()> clean;
    };
    // Checked in order: the account record first, since reading the battle progress loads it again.
    const std::vector<Row> rows = {
        {"account record", [] { engine::LogCapture quiet; AccountRecord::Instance(); },
         [] { return !AccountRecord::HasInstance(); }},
        {"services", [] {}, [] { return engine::Services::InstalledNames().empty(); }},
        {"scene objects", [] { engine::SceneObject::Create("left behind"); },
         [] { return engine::SceneObject::Roots().empty(); }},
        {"battle progress override", [] { BattleProgress::SetOverride(AccountProgress{7, 2, 3}); },
         [] { return BattleProgress::Current().currentLevel != 7; }},
        {"current battle field", [] { IBattleField::SetCurrent(&field); },
         [] { return IBattleField::Current() == nullptr; }},
        {"level data", [] { LevelManager::currentLevelData = std::make_shared<LevelData>(); },
         [] { return LevelManager::currentLevelData == nullptr; }},
        {"speed-up switch", [] { TimeManager::Instance().ChangeTimeSpeed(true); },
         [] { return !TimeManager::Instance().isSpeedUp && engine::Time::TimeScale() == 1.f; }},
        {"registry flags", [] { Reg::IsWin = false; }, [] { return Reg::IsWin; }},
        {"shared sprites", [] { SharedAssetLoader::GetSpecifiedSprite("Coins"); },
         [] { return SharedAssetLoader::CachedCount() == 0; }},
        {"event listeners", [] { GameEventsCenter::TreasureRefresh.AddListener(engine::Delegate<void()>::FromFunction([] {})); },
         [] { return GameEventsCenter::TreasureRefresh.ListenerCount() == 0; }},
        {"object pool template", [] {
             engine::SceneObject* tpl = engine::SceneObject::Create("pooled");
             Ostrel::ObjectPool<engine::Transform>::AddObjectPrefab("pooled", &tpl->GetTransform());
         },
         [] { return !Ostrel::ObjectPool<engine::Transform>::HasObjectPrefab("pooled"); }},
        {"running tweens", [] {
             engine::SceneObject* moved = engine::SceneObject::Create("moved");
             engine::TransformTweens::Move(moved->GetTransform(), glm::vec3(1.f), 5.f);
         },
         [] { return engine::TweenManager::Main().ActiveCount() == 0; }},
        {"score step", [] { ScoreUpdater::UpdateInterval = 1.f; },
         [] { return ScoreUpdater::UpdateInterval == ScoreUpdater::DEFAULT_UPDATE_INTERVAL; }},
    };
    // Every row is dirtied before the single Shutdown, so the reset has to cope with all the
    // leftovers at once.
    for (const Row& row : rows) row.dirty();
    // TearDown calls Shutdown again after this, so a second call in a row must be harmless.
    GameServices::Shutdown();
    for (const Row& row : rows) {
        // Names the row in a failure message. The expectation is not fatal, so one run reports
        // every row that stayed dirty.
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.clean());
    }
}

}  // namespace
