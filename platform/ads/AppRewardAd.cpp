/*
 * Links one placement's ad to the bridge in both directions: requests go to whichever bridge is
 * current at the call, and host callbacks come back as events. RegisterCallbacks has to run for
 * each new bridge, since the actions sit in that bridge's own tables.
 */
#include "platform/ads/AppRewardAd.h"

#include "platform/ads/AndroidAdBridge.h"

namespace {

// Skips an event without listeners.
void Raise(engine::BindableEvent& event) {
    if (event.ListenerCount() > 0 || event.PersistentListenerCount() > 0) event.Invoke();
}

}  // namespace

void AppRewardAd::LoadAd() {
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->LoadAd(ViewId);
}

void AppRewardAd::ShowAd(uint64_t requester) {
    // Set before the host is asked, so a callback arriving during the show already finds the right
    // asker. It changes even when there is no bridge.
    shownBy_ = requester;
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->ShowAd(ViewId);
}

bool AppRewardAd::IsLoaded() {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge != nullptr && bridge->IsAdLoaded(ViewId);
}

bool AppRewardAd::IsLoadedWhenShow() {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge != nullptr && bridge->IsAdLoadedWhenShow(ViewId);
}

void AppRewardAd::RegisterCallbacks(AndroidAdBridge* adBridge) {
    if (adBridge == nullptr) return;
    // The ad lives for the process (VideoController), longer than any bridge.
    adBridge->RegisterAdLoaded(ViewId, [this] { Raise(OnVideoLoaded); });
    adBridge->RegisterAdRewarded(ViewId, [this] { Raise(OnVideoRewarded); });
    adBridge->RegisterAdClicked(ViewId, [this] { Raise(OnVideoClicked); });
    adBridge->RegisterAdFailure(ViewId, [this] { Raise(OnVideoFailure); });
    const engine::Ref<AndroidAdBridge> registeredWith(adBridge);
    adBridge->RegisterAdClosed(ViewId, [this, registeredWith] {
        Raise(OnVideoClosed);
        // Looked up only after the listeners have run, as they may have changed which bridge is
        // current.
        AndroidAdBridge* current = AndroidAdBridge::Instance();
        if (current != nullptr && current->IsLoadAdOnVideoClose(ViewId)) {
            if (AndroidAdBridge* bridge = registeredWith.Get()) bridge->LoadAd(ViewId);
        }
    });
}
