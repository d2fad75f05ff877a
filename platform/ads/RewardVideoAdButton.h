#pragma once
// [SECTION] Rewarded-video button
// A component beside a Button: shows its loading image until the placement's video is ready, then its
// play icon; a click shows the video and raises onClicked; a video this button showed that was rewarded
// raises onRewarded once when it closes. Another button's (or anybody else's) video pays nothing here.
// The template sets loading, playIcon, adViewId and the listeners of both events.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/BindableEvent.h"
#include "platform/ads/AdViewId.h"

namespace engine {
class Button;
}
class AppRewardAd;

class RewardVideoAdButton : public engine::Cloneable<RewardVideoAdButton> {
public:
    // [SECTION] Template values
    engine::Ref<engine::SceneObject> loading;   // shown while no video is ready
    engine::Ref<engine::SceneObject> playIcon;  // shown when one is
    AdViewId adViewId = AdViewId::TripleCoins;
    engine::BindableEvent onClicked;
    engine::BindableEvent onRewarded;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void LoadAd();
    void OnButtonClick();
    void ShowLoading(bool isShowLoading);
    void HideLoading() { ShowLoading(false); }

    bool IsRewarded() const { return isRewarded; }
    AppRewardAd* RewardAd() const { return rewardAd; }

private:
    void Refresh();
    void OnAdLoaded();
    void OnAdRewarded();
    void OnAdClosed();

    AppRewardAd* rewardAd = nullptr;  // lives in VideoController for the process
    bool isRewarded = false;
    bool listening_ = false;
    engine::Ref<engine::Button> button;
};
