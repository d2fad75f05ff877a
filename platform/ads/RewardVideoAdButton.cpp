/*
 * Takes a button through loading, showing and reward for a placement's shared ad. Awake wires the
 * click, Start fetches the ad and joins its events, and OnDestroy leaves them again. Every
 * listening button of the placement hears the same events, so a reward is first matched against
 * the asker, then held in isRewarded until the close pays it out.
 */
#include "platform/ads/RewardVideoAdButton.h"

#include "engine/ui/Button.h"
#include "platform/ads/AppRewardAd.h"
#include "platform/ads/VideoController.h"

using Listener = engine::BindableEvent::Listener;

void RewardVideoAdButton::Awake() {
    button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (engine::Button* b = button.Get()) b->OnClick().AddListener(Listener::Bind(this, &RewardVideoAdButton::OnButtonClick));
}

// Until Start has run, rewardAd is null and this only shows the loading state; Start refreshes
// again once it has the ad.
void RewardVideoAdButton::OnEnable() { Refresh(); }

void RewardVideoAdButton::Start() {
    rewardAd = VideoController::Instance().GetRewardAd(adViewId);
    Refresh();
    if (rewardAd == nullptr) return;
    rewardAd->OnVideoLoaded.AddListener(Listener::Bind(this, &RewardVideoAdButton::OnAdLoaded));
    rewardAd->OnVideoRewarded.AddListener(Listener::Bind(this, &RewardVideoAdButton::OnAdRewarded));
    rewardAd->OnVideoClosed.AddListener(Listener::Bind(this, &RewardVideoAdButton::OnAdClosed));
    listening_ = true;
}

void RewardVideoAdButton::OnDestroy() {
    // The ad outlives the button, so the listeners have to be taken off here. Nothing was joined
    // if Start never ran or found no ad.
    if (!listening_ || rewardAd == nullptr) return;
    rewardAd->OnVideoLoaded.RemoveListener(Listener::Bind(this, &RewardVideoAdButton::OnAdLoaded));
    rewardAd->OnVideoRewarded.RemoveListener(Listener::Bind(this, &RewardVideoAdButton::OnAdRewarded));
    rewardAd->OnVideoClosed.RemoveListener(Listener::Bind(this, &RewardVideoAdButton::OnAdClosed));
    listening_ = false;
}

void RewardVideoAdButton::LoadAd() {
    if (rewardAd != nullptr) rewardAd->LoadAd();
}

void RewardVideoAdButton::ShowLoading(bool isShowLoading) {
    if (engine::SceneObject* image = loading.Get()) image->SetActive(isShowLoading);
    if (engine::SceneObject* icon = playIcon.Get()) icon->SetActive(!isShowLoading);
    if (engine::Button* b = button.Get()) b->SetInteractable(!isShowLoading);
}

void RewardVideoAdButton::Refresh() {
    const bool loaded = rewardAd != nullptr && rewardAd->IsLoaded();
    // An inactive button neither changes its look nor asks for a load; OnEnable catches up later.
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    if (loaded) {
        ShowLoading(false);
    } else {
        ShowLoading(true);
        LoadAd();
    }
}

void RewardVideoAdButton::OnButtonClick() {
    if (rewardAd != nullptr && rewardAd->IsLoaded()) rewardAd->ShowAd(InstanceId());
    // Raised for every click, even when no video was ready to show.
    onClicked.Invoke();
}

void RewardVideoAdButton::OnAdLoaded() {
    if (rewardAd != nullptr && rewardAd->IsLoaded() && GetSceneObject()->ActiveInHierarchy()) ShowLoading(false);
}

void RewardVideoAdButton::OnAdRewarded() {
    // Only the video this button showed pays here.
    if (rewardAd != nullptr && rewardAd->ShownBy() == InstanceId()) isRewarded = true;
}

void RewardVideoAdButton::OnAdClosed() {
    if (isRewarded) {
        // Cleared before the listeners run, so a close raised from inside them cannot pay a second
        // time.
        isRewarded = false;
        onRewarded.Invoke();
    }
    Refresh();
}
