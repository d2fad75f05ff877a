/*
 * Follows a rewarded video from the button's click to its payment. A scripted ad host decides
 * whether a video is loaded and records the requests, while the tests call the bridge's callbacks
 * directly, so nothing waits in a message queue. The button shows its loading state until a video
 * is ready, and pays through onRewarded when its video closes after a reward. The buttons made
 * here all share the ad of placement 1, which is why the tests also check that one button does not
 * take another's reward.
 */
#include "platform/ads/RewardVideoAdButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdTestSupport.h"
#include "PlatformTestSupport.h"
#include "engine/ui/Button.h"
#include "platform/ads/AndroidAdBridge.h"
#include "platform/ads/AppRewardAd.h"
#include "platform/ads/VideoController.h"

namespace {

class RewardVideoAdButtonTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        host = InstallScriptedAdHost();
        bridge = AndroidAdBridge::Create();
    }

    // One button with the number of times each of its events fired. The pointers refer to scene
    // components and do not own them.
    struct Made {
        RewardVideoAdButton* ad;
        engine::Button* button;
        int clicks = 0;
        int rewards = 0;
    };
    // A button with its loading image and play icon, counting its two events.
    Made& MakeButton(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        engine::Button* button = object->AddComponent<engine::Button>();
        engine::SceneObject* loading = engine::SceneObject::Create("loading", object);
        engine::SceneObject* play = engine::SceneObject::Create("play", object);
        RewardVideoAdButton* ad = object->AddComponent<RewardVideoAdButton>();
        ad->loading = engine::Ref<engine::SceneObject>(loading);
        ad->playIcon = engine::Ref<engine::SceneObject>(play);
        // Held through unique_ptr because the listeners below capture its address. When the vector
        // grows, just the owning pointers move, so earlier references and captured addresses stay
        // valid.
        made.push_back(std::make_unique<Made>(Made{ad, button}));
        Made* m = made.back().get();
        ad->onClicked.AddListener([m] { ++m->clicks; });
        ad->onRewarded.AddListener([m] { ++m->rewards; });
        return *m;
    }
    // True when all three signs agree: loading image on, play icon off and button not
    // interactable. A false result therefore says that at least one differs, not that all have
    // switched.
    static bool ShowsLoading(const Made& m) {
        return m.ad->loading->ActiveSelf() && !m.ad->playIcon->ActiveSelf() && !m.button->Interactable();
    }
    // Sends one host callback by its short name, for placement 1 unless told otherwise. A name
    // outside these three does nothing, so a misspelt one would pass silently.
    void Host(const char* method, const char* text = "1") {
        if (std::string(method) == "rewarded") bridge->OnAdRewarded(text);
        if (std::string(method) == "closed") bridge->OnAdClosed(text);
        if (std::string(method) == "loaded") bridge->OnAdLoaded(text);
    }

    ScriptedAdHost* host = nullptr;
    AndroidAdBridge* bridge = nullptr;
    std::vector<std::unique_ptr<Made>> made;
};

TEST_F(RewardVideoAdButtonTest, WithoutAReadyVideoItShowsLoadingAndAsksForOne) {
    Made& b = MakeButton("Triple");
    Frames(1);
    EXPECT_TRUE(ShowsLoading(b));
    // At least one request is expected, not an exact number, so the test does not depend on how
    // often loading is asked for.
    EXPECT_GE(host->Count("loadAd(1)"), 1);
    b.button->Press();  // not interactable: nothing
    EXPECT_EQ(b.clicks, 0);

    // The host's state changes before the callback, because the callback carries just the
    // placement number and the button may ask the host whether a video is ready.
    host->loaded[1] = true;
    Host("loaded");
    EXPECT_FALSE(ShowsLoading(b));
    b.button->Press();
    EXPECT_EQ(b.clicks, 1);
    EXPECT_EQ(host->Count("showAd(1)"), 1);
}

// A reward is remembered when it arrives and paid at the next close, once. In the row closed,
// rewarded, closed, the first close has nothing to pay, the reward is noted and the second close
// pays 1. A second close after one reward pays nothing more.
TEST_F(RewardVideoAdButtonTest, TheRewardComesOnceWhenTheVideoClosesAfterIt) {
    struct Row {
        const char* name;
        std::vector<const char*> callbacks;  // after the click
        int rewards;
    };
    const Row rows[] = {
        {"reward then close", {"rewarded", "closed"}, 1},
        {"close without reward", {"closed"}, 0},
        {"reward after the close pays at the next close", {"closed", "rewarded"}, 0},
        {"reward after the close, then a close", {"closed", "rewarded", "closed"}, 1},
        {"two closes after one reward", {"rewarded", "closed", "closed"}, 1},
        {"rewards of other placements", {"rewarded:2", "closed"}, 0},
    };
    host->loaded[1] = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Made& b = MakeButton(row.name);
        Frames(1);
        b.button->Press();
        for (const char* cb : row.callbacks) {
            const std::string s(cb);
            const std::size_t colon = s.find(':');
            // Splits an optional placement from the name: "rewarded:2" becomes "rewarded" with
            // "2", and "closed" keeps placement 1. The temporary strings live until the end of
            // this statement, so their c_str pointers are valid during the call.
            Host(s.substr(0, colon).c_str(), colon == std::string::npos ? "1" : s.substr(colon + 1).c_str());
        }
        EXPECT_EQ(b.rewards, row.rewards);
        // Removes the button before the next row, whose callbacks go to the same shared ad.
        engine::SceneObject::Destroy(b.ad->GetSceneObject());
        Frames(1);
    }
}

// Both buttons listen to one ad, so each hears every reward and close. Just the button whose press
// showed the video may pay, here the second.
TEST_F(RewardVideoAdButtonTest, OnlyTheButtonWhoseClickShowedTheVideoTakesItsReward) {
    host->loaded[1] = true;
    Made& first = MakeButton("First");
    Made& second = MakeButton("Second");
    Frames(1);
    second.button->Press();
    Host("rewarded");
    Host("closed");
    EXPECT_EQ(first.rewards, 0);
    EXPECT_EQ(second.rewards, 1);

    // A video shown by the registry (no button) pays no button.
    host->loadedWhenShow[1] = true;
    // Shows the video without a press. The total below stays at 1, the payment made earlier,
    // although both buttons heard the callbacks.
    EXPECT_TRUE(VideoController::Instance().TryLookVideo(AdViewId::TripleCoins));
    Host("rewarded");
    Host("closed");
    EXPECT_EQ(first.rewards + second.rewards, 1);

    // A destroyed button leaves the ad's listeners.
    AppRewardAd* ad = VideoController::Instance().GetRewardAd(AdViewId::TripleCoins);
    // Compared relative to the count before, since the ad may have listeners besides these
    // buttons.
    const int listeners = ad->OnVideoClosed.ListenerCount();
    engine::SceneObject::Destroy(first.ad->GetSceneObject());
    Frames(1);
    EXPECT_EQ(ad->OnVideoClosed.ListenerCount(), listeners - 1);
}

TEST_F(RewardVideoAdButtonTest, WithoutAnAdHostTheButtonStaysLoadingAndNeverPays) {
    // The reset discards what the fixture's SetUp installed, so platform and bridge are made again
    // and the old host pointer is not used from here on.
    engine::ProcessState::ResetAll();  // no host installed: the desktop
    platform = FakePlatformAPI::Install();
    bridge = AndroidAdBridge::Create();
    EXPECT_FALSE(bridge->HostBound());
    Made& b = MakeButton("Desktop");
    Frames(1);
    EXPECT_TRUE(ShowsLoading(b));
    b.button->Press();
    // The callbacks still reach the bridge, but no press has shown a video, so there is nothing
    // for the button to be paid for.
    Host("rewarded");
    Host("closed");
    EXPECT_EQ(b.rewards, 0);
    EXPECT_TRUE(ShowsLoading(b));
}

}  // namespace
