/*
 * Gates each interstitial request on the player's ad-free state, then hands it to the current
 * bridge. Both are looked up anew at each call and nothing is kept here between calls.
 */
#include "platform/ads/AppInterstialAd.h"

#include "foundation/Reg.h"
#include "platform/ads/AndroidAdBridge.h"

namespace {

// Null means an ad-free player or no live bridge. Callers need not tell them apart, but must test
// for it.
AndroidAdBridge* BridgeUnlessAdFree() {
    if (Reg::PlatformAPI().IsAdFreeUser()) return nullptr;
    return AndroidAdBridge::Instance();
}

}  // namespace

void AppInterstialAd::LoadAd(int viewId) {
    if (AndroidAdBridge* bridge = BridgeUnlessAdFree()) bridge->LoadAd(viewId);
}
void AppInterstialAd::ShowAd(int viewId) {
    if (AndroidAdBridge* bridge = BridgeUnlessAdFree()) bridge->ShowAd(viewId);
}
bool AppInterstialAd::isAdLoaded(int viewId) {
    AndroidAdBridge* bridge = BridgeUnlessAdFree();
    return bridge != nullptr && bridge->IsAdLoaded(viewId);
}
bool AppInterstialAd::IsAdLoadedWhenShow(int viewId) {
    AndroidAdBridge* bridge = BridgeUnlessAdFree();
    return bridge != nullptr && bridge->IsAdLoadedWhenShow(viewId);
}
bool AppInterstialAd::IsShowLoading(int viewId) {
    AndroidAdBridge* bridge = BridgeUnlessAdFree();
    return bridge != nullptr && bridge->IsShowLoading(viewId);
}

bool InterstialAdHelper::ShowAd(engine::Component*) { return false; }
