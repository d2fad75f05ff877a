/*
 * Owns the rewarded ads and finds them by placement number. The enum overloads look up the ad and
 * pass it to the pointer overloads, which accept null and then answer false or do nothing. Callers
 * may keep the pointers, since the list is filled only in the constructor.
 */
#include "platform/ads/VideoController.h"

#include "engine/core/ProcessState.h"

VideoController& VideoController::Instance() {
    static engine::ProcessLocal<std::unique_ptr<VideoController>> instance("platform.VideoController");
    if (!*instance) *instance = std::make_unique<VideoController>();
    return **instance;
}

VideoController::VideoController() {
    // A new AdViewId value gets an ad only if it is also listed in ALL_AD_VIEW_IDS.
    for (AdViewId id : ALL_AD_VIEW_IDS) ads.push_back(std::make_unique<AppRewardAd>(static_cast<int>(id)));
}

void VideoController::Setup(AndroidAdBridge* adBridge) {
    for (auto& ad : ads) ad->RegisterCallbacks(adBridge);
}

AppRewardAd* VideoController::GetRewardAd(AdViewId adViewId) { return GetRewardAd(static_cast<int>(adViewId)); }

AppRewardAd* VideoController::GetRewardAd(int viewId) {
    for (auto& ad : ads) {
        if (ad->ViewId == viewId) return ad.get();
    }
    return nullptr;
}

bool VideoController::TryLookVideo(AdViewId adViewId) { return TryLookVideo(GetRewardAd(adViewId)); }

bool VideoController::TryLookVideo(AppRewardAd* ad) {
    if (ad == nullptr || !ad->IsLoadedWhenShow()) return false;
    // No requester is given, so ShownBy becomes 0 and no button claims this video's reward.
    ad->ShowAd();
    return true;
}

bool VideoController::IsLoaded(AdViewId adViewId) { return IsLoaded(GetRewardAd(adViewId)); }
bool VideoController::IsLoaded(AppRewardAd* ad) { return ad != nullptr && ad->IsLoadedWhenShow(); }
void VideoController::LoadAd(AdViewId adViewId) { LoadAd(GetRewardAd(adViewId)); }
void VideoController::LoadAd(AppRewardAd* ad) {
    if (ad != nullptr) ad->LoadAd();
}
