#pragma once
// [SECTION] Rewarded-ad registry
// One AppRewardAd per AdViewId value, made at first use and kept for the process (ProcessState::ResetAll
// makes a fresh registry). Each new ad bridge wires the ads to itself (Setup).

#include <memory>
#include <vector>

#include "platform/ads/AdViewId.h"
#include "platform/ads/AppRewardAd.h"

class AndroidAdBridge;

class VideoController {
public:
    static VideoController& Instance();

    void Setup(AndroidAdBridge* adBridge);
    AppRewardAd* GetRewardAd(AdViewId adViewId);   // null for a number no ad uses
    AppRewardAd* GetRewardAd(int viewId);
    // Shows the ad when it exists and the host says it is loaded for showing ("isAdLoadedWhenShow").
    bool TryLookVideo(AdViewId adViewId);
    bool TryLookVideo(AppRewardAd* ad);
    bool IsLoaded(AdViewId adViewId);
    bool IsLoaded(AppRewardAd* ad);
    void LoadAd(AdViewId adViewId);
    void LoadAd(AppRewardAd* ad);

    const std::vector<std::unique_ptr<AppRewardAd>>& Ads() const { return ads; }

    VideoController();

private:
    std::vector<std::unique_ptr<AppRewardAd>> ads;
};
