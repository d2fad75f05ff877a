#include "content/platform/PlatformObjects.h"

#include <gtest/gtest.h>

#include "content/GameServices.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/core/Clock.h"
#include "foundation/util/ServerTimestampSource.h"

#include <algorithm>
#include "foundation/Reg.h"
#include "platform/ads/AndroidAdBridge.h"
#include "platform/audio/AudioController.h"
#include "platform/audio/SoundConstants.h"
#include "platform/host/DesktopPlatformAPI.h"
#include "platform/purchase/PaymentController.h"
#include "platform/time/SyncData.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/TipsDialog.h"

#include <fstream>
#include "data/settings/KVStorage.h"
#include "tests/data/DataTestFolder.h"

namespace {

class PlatformObjectsTest : public ::testing::Test {
protected:
    void TearDown() override {
        GameServices::Shutdown();
        Reg::ResetForTests();
    }
    DataTestFolder folder;
};

TEST_F(PlatformObjectsTest, TheBootMakesThePlatformsStartObjectsAndFillsItsSeams) {
    ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
    EXPECT_NE(dynamic_cast<DesktopPlatformAPI*>(&Reg::PlatformAPI()), nullptr);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60) << "the boot initialises the platform";

    AudioController* audio = AudioController::CachedInstance();
    if (audio == nullptr) audio = engine::FindFirstObjectOfType<AudioController>();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->GetSceneObject()->Name(), "AudioController");
    EXPECT_TRUE(audio->GetSceneObject()->DontDestroyOnLoad());
    EXPECT_EQ(audio->GetSceneObject()->GetComponents<engine::AudioSource>().size(), 2u);
    ASSERT_EQ(audio->soundInfos.size(), 2u);
    EXPECT_EQ(audio->soundInfos[0].id, SoundConstants::HomeBGM);
    EXPECT_EQ(audio->soundInfos[1].id, SoundConstants::GameBGM);
    EXPECT_EQ(AudioController::Instance(), audio);  // the singleton finds it: no bare second one

    ASSERT_NE(AndroidAdBridge::Instance(), nullptr);
    EXPECT_EQ(AndroidAdBridge::Instance()->GetSceneObject()->Name(), AndroidAdBridge::OBJECT_NAME);
    EXPECT_FALSE(AndroidAdBridge::Instance()->IsAdLoaded(1));  // the desktop has no ad network

    // The desktop's server clock is the device clock, synced in the frames after the boot.
    // (TimeUtil::GetServerTimestamp reads this seam.)
    IServerTimestampSource& serverClock = engine::Services::Get<IServerTimestampSource>();
    EXPECT_EQ(serverClock.GetServerTimestamp(), -1);
    engine::Engine::Tick(1.f / 60.f);
    engine::Engine::Tick(1.f / 60.f);
    EXPECT_NEAR(serverClock.GetServerTimestamp(), engine::Clock::UnixSeconds(), 2);

    // The settings stores take the synced server time as theirs.
    SyncData::Instance()->OnTimestampSynced("1000000000");
    EXPECT_EQ(KVStorage::ServerTime().time_since_epoch(), std::chrono::seconds(1000000000));

    // The platform layer fills its seams for real: none of them is left to a stand-in.
    const std::vector<std::string> standIns = engine::Services::StandInNames();
    for (const char* seam : {"foundation.PlatformAPI", "foundation.ServerTimestamp", "battle.WinCheer", "ui.Sound",
                             "battle.Analytics", "platform.AdBridgeHost", "data.ServerTime"}) {
        SCOPED_TRACE(seam);
        EXPECT_EQ(std::count(standIns.begin(), standIns.end(), seam), 0);
        const std::vector<std::string> installed = engine::Services::InstalledNames();
        EXPECT_EQ(std::count(installed.begin(), installed.end(), seam), 1);
    }

    // A purchase right after the boot is declined in the next frame with a toast and its report.
    PaymentController::Instance()->GotoPayment(
        PayableUnit::Create("gem_1", 0.99f, 30, PayableType::Gems, false, "", 0, 0));
    engine::Engine::Tick(1.f / 60.f);
    EXPECT_FALSE(PaymentController::Instance()->Pending().has_value());
    EXPECT_TRUE(Dialog<>::CheckDialogShowing(TipsDialog::NAME));
    std::ifstream analytics(folder.File(DesktopPlatformAPI::ANALYTICS_FILE));
    std::string line, last;
    while (std::getline(analytics, line)) last = line;
    EXPECT_NE(last.find("\"category\":\"sku_click\",\"action\":\"0.99\",\"label\":\"failure\""), std::string::npos)
        << last;

    // A second round of start objects makes no copies.
    PlatformObjects::MakeStartObjects();
    int controllers = 0;
    for (engine::SceneObject* root : engine::SceneObject::Roots()) controllers += root->Name() == "AudioController";
    EXPECT_EQ(controllers, 1);
}

}  // namespace
