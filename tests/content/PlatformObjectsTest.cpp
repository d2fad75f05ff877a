#include "content/platform/PlatformObjects.h"

#include <gtest/gtest.h>

#include "content/GameServices.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "foundation/Reg.h"
#include "platform/ads/AndroidAdBridge.h"
#include "platform/audio/AudioController.h"
#include "platform/audio/SoundConstants.h"
#include "platform/host/DesktopPlatformAPI.h"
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

TEST_F(PlatformObjectsTest, TheBootMakesTheAudioControllerFromItsTemplateAndTheAdBridge) {
    ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
    EXPECT_NE(dynamic_cast<DesktopPlatformAPI*>(&Reg::PlatformAPI()), nullptr);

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

    // A second round of start objects makes no copies.
    PlatformObjects::MakeStartObjects();
    int controllers = 0;
    for (engine::SceneObject* root : engine::SceneObject::Roots()) controllers += root->Name() == "AudioController";
    EXPECT_EQ(controllers, 1);
}

}  // namespace
