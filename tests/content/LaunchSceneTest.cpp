// The start-up from the launch scene: the records in their order, then home; a damaged save stops it
// with the database's message on screen, no home and the file untouched.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/GameServices.h"
#include "content/LaunchScene.h"
#include "data/records/AccountRecord.h"
#include "data/records/OfflineRewardsManager.h"
#include "data/settings/CPlayerPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Text.h"
#include "engine/resources/SettingsAssets.h"
#include "meta/heroes/HeroSpriteManager.h"
#include "meta/home/HomePage.h"
#include "meta/startup/Launcher.h"
#include "tests/engine/TempFolder.h"
#include "ui/dialog/CommonMsgDialog.h"
#include "ui/scene/SceneMag.h"

namespace {

constexpr float STEP = 1.f / 60.f;

// Boots the game on `dir`, loads the launch scene and ticks until the start-up has ended and, when it
// went home, the home scene shows.
void RunStartUp(const std::string& dir, int frames = 600) {
    EXPECT_TRUE(GameServices::Boot(BootOptions{dir}));
    engine::Engine::SetFixedStep(true, STEP);
    LaunchScene::Load();
    for (int i = 0; i < frames; ++i) {
        engine::Engine::Tick(STEP);
        if (Launcher::LastOutcome() == Launcher::Outcome::Failed) break;
        if (Launcher::LastOutcome() == Launcher::Outcome::Home && HomePage::Current() != nullptr) break;
    }
}

}  // namespace

TEST(LaunchSceneTest, AFreshSaveLoadsTheRecordsInOrderBeforeHomeIsRequested) {
    engine::testing::TempFolder folder("launch");
    // Home is requested by the last step only; the steps before it ran in this order.
    EXPECT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
    engine::Engine::SetFixedStep(true, STEP);
    LaunchScene::Load();
    bool homeBeforeAccount = false;
    for (int i = 0; i < 600 && HomePage::Current() == nullptr; ++i) {
        if (SceneMag::CurrentName() == Scenes::Home && !SingleTableEntity<AccountRecord>::HasInstance()) {
            homeBeforeAccount = true;
        }
        engine::Engine::Tick(STEP);
    }
    EXPECT_EQ(Launcher::LastOutcome(), Launcher::Outcome::Home);
    ASSERT_NE(HomePage::Current(), nullptr) << "the home page shows";
    EXPECT_EQ(SceneMag::CurrentName(), Scenes::Home);
    EXPECT_FALSE(homeBeforeAccount);
    EXPECT_TRUE(SingleTableEntity<OfflineRewardsManager>::HasInstance()) << "the offline-reward row was made";
    EXPECT_TRUE(SingleTableEntity<AccountRecord>::HasInstance());
    EXPECT_EQ(AccountRecord::Instance().Id, 1);
    // The launcher is gone with the launch scene; it ran its steps in this order, home last.
    EXPECT_EQ(Launcher::Current(), nullptr);
    const std::vector<std::string> order = {Launcher::STEP_OFFLINE_REWARDS, Launcher::STEP_ACCOUNT,
                                            Launcher::STEP_LEGACY_SAVES,    Launcher::STEP_LEVELS,
                                            Launcher::STEP_HERO_SPRITES,    Launcher::STEP_HOME};
    EXPECT_EQ(Launcher::LastSteps(), order);
    GameServices::Shutdown();
}

TEST(LaunchSceneTest, ADamagedDatabaseShowsItsMessageAndNeitherGoesHomeNorTouchesTheFile) {
    engine::testing::TempFolder folder("launch-damaged");
    {
        engine::LogCapture quiet;
        RunStartUp(folder.Path());
        ASSERT_EQ(Launcher::LastOutcome(), Launcher::Outcome::Home);
        GameServices::Shutdown();
    }
    const std::string main2 = folder.File("main2");
    std::filesystem::resize_file(main2, std::filesystem::file_size(main2) / 2);
    const std::string bytes = engine::AtomicFile::Read(main2).bytes;
    ASSERT_FALSE(bytes.empty());

    engine::LogCapture log;
    RunStartUp(folder.Path());
    EXPECT_EQ(Launcher::LastOutcome(), Launcher::Outcome::Failed);
    EXPECT_NE(Launcher::LastFailure().find("main2"), std::string::npos) << Launcher::LastFailure();
    for (int i = 0; i < 60; ++i) engine::Engine::Tick(STEP);  // long enough for a home scene to show
    EXPECT_EQ(HomePage::Current(), nullptr);
    EXPECT_NE(SceneMag::CurrentName(), Scenes::Home);
    EXPECT_EQ(Launcher::LastSteps(), std::vector<std::string>{}) << "no record was loaded";
    // The message dialog shows the database's message.
    CommonMsgDialog* dialog = engine::FindFirstObjectOfType<CommonMsgDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->msg);
    EXPECT_EQ(dialog->msg->GetText(), Launcher::LastFailure());
    GameServices::Shutdown();
    EXPECT_EQ(engine::AtomicFile::Read(main2).bytes, bytes) << "the damaged file is left as it was";
}

// Without the hero sprite asset the start-up says so and still goes home.
TEST(LaunchSceneTest, AMissingHeroSpriteAssetIsLoggedAndTheStartUpGoesOn) {
    engine::testing::TempFolder folder("launch-no-sprites");
    ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
    engine::SettingsAssets::Unload(HeroSpriteManager::AssetPath());
    engine::SettingsAssets::Register(HeroSpriteManager::AssetPath(), [] { return std::unique_ptr<engine::SettingsAsset>(); });
    engine::Engine::SetFixedStep(true, STEP);
    engine::LogCapture log;
    LaunchScene::Load();
    for (int i = 0; i < 600 && HomePage::Current() == nullptr; ++i) engine::Engine::Tick(STEP);
    EXPECT_EQ(Launcher::LastOutcome(), Launcher::Outcome::Home);
    EXPECT_NE(HomePage::Current(), nullptr);
    EXPECT_TRUE(log.Contains("the hero sprite registry Asset/HeroSpriteManager is missing", engine::LogLevel::Error));
    GameServices::Shutdown();
}

// Legacy preferences are taken over by the start-up's migration step, after the account is loaded and
// before home shows: home sees the migrated level and coins.
TEST(LaunchSceneTest, LegacyPreferencesAreMigratedBeforeHomeShows) {
    engine::testing::TempFolder folder("launch-legacy");
    ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
    CPlayerPrefs::SetInt("current_max_level", 25);
    CPlayerPrefs::SetInt("Coins", 5000);
    ASSERT_TRUE(CPlayerPrefs::Save());
    engine::Engine::SetFixedStep(true, STEP);
    LaunchScene::Load();
    int levelAtHome = 0, coinsAtHome = 0;
    for (int i = 0; i < 600 && HomePage::Current() == nullptr; ++i) {
        engine::Engine::Tick(STEP);
        if (HomePage::Current() != nullptr) {
            levelAtHome = AccountRecord::Instance().CurrentLevel;
            coinsAtHome = AccountRecord::Instance().Coins;
        }
    }
    ASSERT_NE(HomePage::Current(), nullptr);
    EXPECT_EQ(levelAtHome, 25);
    EXPECT_EQ(coinsAtHome, 5000);
    EXPECT_EQ(AccountRecord::Instance().CurrentChapter, 2) << "the chapter follows the migrated level";
    EXPECT_FALSE(CPlayerPrefs::HasKey("current_max_level"));
    const std::vector<std::string> order = {Launcher::STEP_OFFLINE_REWARDS, Launcher::STEP_ACCOUNT,
                                            Launcher::STEP_LEGACY_SAVES,    Launcher::STEP_LEVELS,
                                            Launcher::STEP_HERO_SPRITES,    Launcher::STEP_HOME};
    EXPECT_EQ(Launcher::LastSteps(), order);
    GameServices::Shutdown();
}
