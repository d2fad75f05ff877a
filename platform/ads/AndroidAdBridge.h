#pragma once
// [SECTION] Ad bridge
// The scene component the host's ad callbacks are addressed to (scene object "AndroidAdBridge", made at
// start), and the game's way to the host's ad-bridge class. Seven tables map a placement number to one
// action each; a callback runs the action registered for its number. Instance() is the last bridge
// created while it lives, null once it is gone (queries through a gone bridge answer false).
//
// A shown video pauses the game and its music; its close puts back the time scale in force when it was
// shown (0 under the pause dialog, 1.5 with the speed-up) and resumes the music when its switch is on.
//
// Placement numbers arrive as text: anything but a whole decimal number in the 32-bit range is logged
// and runs nothing.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IAdBridgeHost;

class AndroidAdBridge : public engine::Component {
public:
    using AdAction = std::function<void()>;
    static constexpr const char* OBJECT_NAME = "AndroidAdBridge";
    static constexpr const char* KEYWORD_PREF = "LAUNCHER_KEYWORD";
    static constexpr std::size_t MAX_KEYWORD_BYTES = 256;

    // The last bridge created, while it lives; null otherwise.
    static AndroidAdBridge* Instance();
    // A new root object "AndroidAdBridge" with a bridge (kept across scene loads).
    static AndroidAdBridge* Create();

    void Awake() override;

    // [SECTION] Calls to the host (nothing, false or nullopt without the host class)
    void LoadAd(int viewId);
    void ShowAd(int viewId);
    bool IsAdLoaded(int viewId);
    bool IsAdLoadedWhenShow(int viewId);
    bool IsShowLoading(int viewId);
    bool IsLoadAdOnVideoClose(int viewId);
    std::optional<std::string> GetTransferFlowAds();
    bool HostBound() const { return adBridgeClass; }

    // [SECTION] Registration: one action per placement and table, a later one replacing
    void RegisterAdLoaded(int viewId, AdAction action) { adLoadedActions[viewId] = std::move(action); }
    void RegisterAdRewarded(int viewId, AdAction action) { adRewardedActions[viewId] = std::move(action); }
    void RegisterAdClicked(int viewId, AdAction action) { adClickedActions[viewId] = std::move(action); }
    void RegisterAdClosed(int viewId, AdAction action) { adClosedActions[viewId] = std::move(action); }
    void RegisterAdFailure(int viewId, AdAction action) { adFailureActions[viewId] = std::move(action); }
    void RegisterBannerLoaded(int viewId, AdAction action) { bannerLoadedActions[viewId] = std::move(action); }
    void RegisterBannerImpression(int viewId, AdAction action) { bannerImpressionActions[viewId] = std::move(action); }

    // [SECTION] Host callbacks
    void OnAdLoaded(const std::string& text) { Run(adLoadedActions, "OnAdLoaded", text); }
    void OnAdRewarded(const std::string& text) { Run(adRewardedActions, "OnAdRewarded", text); }
    void OnAdClicked(const std::string& text) { Run(adClickedActions, "OnAdClicked", text); }
    void OnAdClosed(const std::string& text) { Run(adClosedActions, "OnAdClosed", text); }
    void OnAdFailure(const std::string& text) { Run(adFailureActions, "OnAdFailure", text); }
    void OnBannerLoaded(const std::string& text) { Run(bannerLoadedActions, "OnBannerLoaded", text); }
    void onBannerImpression(const std::string& text) { Run(bannerImpressionActions, "onBannerImpression", text); }
    void OnVideoShown();
    void OnVideoClosed();
    void OnReUpdate();
    // Stores the keyword under the preference "LAUNCHER_KEYWORD" and saves at once. A keyword that is not
    // valid UTF-8 or is longer than 256 bytes is refused (logged): the preference file could not be
    // written with it, and no preference would save for the rest of the run.
    void OnKeywordCallback(const std::string& keyword);

    // A video is on screen (between OnVideoShown and OnVideoClosed), whichever bridge heard it.
    static bool VideoShowing();

private:
    using Table = std::map<int, AdAction>;
    void Run(const Table& table, const char* callback, const std::string& text);

    IAdBridgeHost* Host() const;  // the bound host class, looked up at each call; null when unbound
    bool adBridgeClass = false;   // bound at creation (never off the device)
    Table adLoadedActions, adRewardedActions, adClickedActions, adClosedActions, adFailureActions,
        bannerLoadedActions, bannerImpressionActions;
};
