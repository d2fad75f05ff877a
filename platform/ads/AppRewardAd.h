#pragma once
// [SECTION] Rewarded ad of one placement
// Five events any number of listeners join or leave (engine BindableEvent runtime listeners), raised by
// the actions it registers with an ad bridge. It remembers who asked for the last show (an object id,
// 0 for none), so that only that asker takes the reward of the video it showed.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/BindableEvent.h"

class AndroidAdBridge;

class AppRewardAd {
public:
    explicit AppRewardAd(int viewId) : ViewId(viewId) {}
    AppRewardAd(const AppRewardAd&) = delete;
    AppRewardAd& operator=(const AppRewardAd&) = delete;

    const int ViewId;
    engine::BindableEvent OnVideoLoaded;
    engine::BindableEvent OnVideoRewarded;
    engine::BindableEvent OnVideoClosed;
    engine::BindableEvent OnVideoClicked;
    engine::BindableEvent OnVideoFailure;

    // Forwarded to AndroidAdBridge::Instance() (nothing, false without one).
    void LoadAd();
    // `requester`: the InstanceId of the object asking (0: nobody in particular).
    void ShowAd(uint64_t requester = 0);
    bool IsLoaded();          // host "isAdLoaded"
    bool IsLoadedWhenShow();  // host "isAdLoadedWhenShow"

    // Who asked for the last show: an object's InstanceId, 0 for a show nobody claimed.
    uint64_t ShownBy() const { return shownBy_; }

    // Registers the five actions with `adBridge` under ViewId. The closed action reloads through that
    // bridge (while it lives) when the current bridge says to reload after a close.
    void RegisterCallbacks(AndroidAdBridge* adBridge);

private:
    uint64_t shownBy_ = 0;
};
