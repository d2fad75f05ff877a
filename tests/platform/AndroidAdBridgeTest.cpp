/*
 * Drives the ad bridge from both sides. Callbacks about videos, closed ads and keywords go in
 * through the bridge, while questions and show requests go out to a scripted host whose answers
 * the tests set and whose call log they count. A shown video stops game time and pauses the music,
 * and its close brings them back. The reward ads depend on the current static bridge, so they
 * answer no once it is destroyed.
 */
#include "platform/ads/AndroidAdBridge.h"

#include <gtest/gtest.h>

#include "AdTestSupport.h"
#include "PlatformTestSupport.h"
#include "data/settings/CPlayerPrefs.h"
#include "data/settings/GameOptions.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/ads/AppInterstialAd.h"
#include "platform/ads/VideoController.h"
#include "platform/audio/AudioController.h"
#include "tests/data/DataTestFolder.h"

namespace {

class AndroidAdBridgeTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        engine::AudioSystem::SetBackend(std::make_unique<engine::RecordingAudioBackend>());
        // The service registry owns the host and this pointer is borrowed: it must not be used
        // once the process reset has uninstalled the host.
        host = InstallScriptedAdHost();
        bridge = AndroidAdBridge::Create();
    }
    void TearDown() override {
        // The time scale is global, so it goes back to 1 before anything else runs; the tests
        // leave it at other values.
        engine::Time::SetTimeScale(1.f);
        PlatformTest::TearDown();
        engine::AudioSystem::Reset();
    }
    DataTestFolder folder;
    ScriptedAdHost* host = nullptr;
    AndroidAdBridge* bridge = nullptr;
};

TEST_F(AndroidAdBridgeTest, AVideoPausesTheGameAndItsCloseRestoresTheScaleOfTheShow) {
    // Scale 0 is among the cases because a game that was already paused has to stay paused after
    // the video; closing must restore the saved scale and not simply set 1.
    for (float scale : {0.f, 1.f, 1.5f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        bridge->OnVideoShown();
        EXPECT_EQ(engine::Time::TimeScale(), 0.f);
        EXPECT_TRUE(AndroidAdBridge::VideoShowing());
        bridge->OnVideoShown();  // shown twice: the scale of the first show is kept
        bridge->OnVideoClosed();
        EXPECT_EQ(engine::Time::TimeScale(), scale);
        EXPECT_FALSE(AndroidAdBridge::VideoShowing());
    }
    // A close that no show preceded leaves the scale alone.
    engine::Time::SetTimeScale(1.5f);
    bridge->OnVideoClosed();
    EXPECT_EQ(engine::Time::TimeScale(), 1.5f);
}

TEST_F(AndroidAdBridgeTest, TheMusicResumesAfterAVideoOnlyWithItsSwitchOn) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn);
        CPlayerPrefs::SetInt(GameOptions::MusicOptionKey, musicOn ? 1 : 0);
        // The options object keeps the values it has read, so it is dropped here to make the next
        // use read the preference written above.
        GameOptions::ResetInstance();
        AudioController* audio = AudioController::Instance();
        engine::AudioSource* music = audio->backgroundMusic.Get();
        // Started directly on the source, past the switch, so that in both rounds there is playing
        // music for the video to pause.
        music->Play();
        bridge->OnVideoShown();
        EXPECT_TRUE(music->IsPaused());
        bridge->OnVideoClosed();
        EXPECT_EQ(music->IsPlaying(), musicOn);
        // The controller must be gone before the next round, so that Instance() builds a new one
        // under the other switch value.
        engine::SceneObject::Destroy(audio->GetSceneObject());
        Frames(1);
    }
}

TEST_F(AndroidAdBridgeTest, AGoneBridgeAnswersFalseAndTheLatestBridgeHoldsTheActions) {
    // Two flags are needed because the ad object asks the host isAdLoaded while the registry asks
    // isAdLoadedWhenShow.
    host->loaded[1] = host->loadedWhenShow[1] = true;
    AppRewardAd* ad = VideoController::Instance().GetRewardAd(AdViewId::TripleCoins);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_TRUE(VideoController::Instance().IsLoaded(AdViewId::TripleCoins));

    // A second bridge takes over; the first one's tables are left behind.
    AndroidAdBridge* second = AndroidAdBridge::Create();
    int closes = 0;
    // The listener is added after the second bridge exists, and a close sent through that bridge
    // reaches it; the placement id arrives as text.
    ad->OnVideoClosed.AddListener([&closes] { ++closes; });
    second->OnAdClosed("1");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(AndroidAdBridge::Instance(), second);

    engine::SceneObject::Destroy(second->GetSceneObject());
    EXPECT_EQ(AndroidAdBridge::Instance(), nullptr);
    // The host still calls placement 1 loaded, so these negative answers come from the missing
    // bridge, and no show request gets as far as the host.
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_FALSE(VideoController::Instance().TryLookVideo(AdViewId::TripleCoins));
    EXPECT_EQ(host->Count("showAd(1)"), 0);
}

TEST_F(AndroidAdBridgeTest, AClosedVideoReloadsThroughTheBridgeItWasRegisteredWith) {
    host->reloadOnClose[1] = true;
    bridge->OnAdClosed("1");
    EXPECT_EQ(host->Count("loadAd(1)"), 1);
    // The host is asked again at each close: the first close adds one load, and the second leaves
    // the count at 1.
    host->reloadOnClose[1] = false;
    bridge->OnAdClosed("1");
    EXPECT_EQ(host->Count("loadAd(1)"), 1);
}

TEST_F(AndroidAdBridgeTest, TheRegistryUsesLoadedWhenShowAndKnowsOnlyItsPlacements) {
    host->loaded[1] = true;  // the button's question, not the registry's
    EXPECT_FALSE(VideoController::Instance().IsLoaded(AdViewId::TripleCoins));
    EXPECT_FALSE(VideoController::Instance().TryLookVideo(AdViewId::TripleCoins));
    host->loadedWhenShow[1] = true;
    EXPECT_TRUE(VideoController::Instance().TryLookVideo(AdViewId::TripleCoins));
    for (int id : {0, 2, -1}) {
        SCOPED_TRACE(id);
        // An unknown placement gives a null pointer and not a default ad, so a caller has to check
        // the result before using it.
        EXPECT_EQ(VideoController::Instance().GetRewardAd(id), nullptr);
        EXPECT_FALSE(VideoController::Instance().TryLookVideo(static_cast<AdViewId>(id)));
        EXPECT_FALSE(VideoController::Instance().IsLoaded(static_cast<AdViewId>(id)));
    }
}

TEST_F(AndroidAdBridgeTest, InterstitialsDoNothingForAnAdFreeUser) {
    host->loaded[3] = true;
    EXPECT_TRUE(AppInterstialAd::isAdLoaded(3));
    // The ad-free state is asked at each call: placement 3 was loaded a line ago and the host
    // still says so, yet the answer turns to false.
    platform->adFreeUser = true;
    EXPECT_FALSE(AppInterstialAd::isAdLoaded(3));
    AppInterstialAd::ShowAd(3);
    EXPECT_EQ(host->Count("showAd(3)"), 0);
    EXPECT_FALSE(InterstialAdHelper::ShowAd(nullptr));
}

TEST_F(AndroidAdBridgeTest, AKeywordIsStoredUnlessItIsNoUtf8OrTooLong) {
    bridge->OnKeywordCallback("spring sale");
    EXPECT_EQ(CPlayerPrefs::GetString(AndroidAdBridge::KEYWORD_PREF, ""), "spring sale");
    // The byte 0xFF cannot occur in UTF-8, and 257 bytes is one past the limit; the 256 bytes
    // further down are still accepted. A refused keyword leaves the stored one as it was.
    const std::string refused[] = {std::string("bad \xff"), std::string(257, 'k')};
    for (const std::string& keyword : refused) {
        SCOPED_TRACE(keyword.size());
        engine::LogCapture log;
        bridge->OnKeywordCallback(keyword);
        EXPECT_TRUE(log.Contains("keyword refused", engine::LogLevel::Warning));
        EXPECT_EQ(CPlayerPrefs::GetString(AndroidAdBridge::KEYWORD_PREF, ""), "spring sale");
    }
    bridge->OnKeywordCallback(std::string(256, 'k'));
    EXPECT_EQ(CPlayerPrefs::GetString(AndroidAdBridge::KEYWORD_PREF, "").size(), 256u);
    // Preferences still save afterwards.
    CPlayerPrefs::SetInt("probe", 1);
    EXPECT_TRUE(CPlayerPrefs::Save());
}

}  // namespace
