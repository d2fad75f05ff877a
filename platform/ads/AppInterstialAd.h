#pragma once
// [SECTION] Interstitials
// Forwarded to the current ad bridge unless the player bought ad freedom (IPlatformAPI::IsAdFreeUser):
// then nothing happens and every query answers false.

class AppInterstialAd {
public:
    static void LoadAd(int viewId);
    static void ShowAd(int viewId);
    static bool isAdLoaded(int viewId);
    static bool IsAdLoadedWhenShow(int viewId);
    static bool IsShowLoading(int viewId);
};

namespace engine {
class Component;
}

// The game shows no interstitial: ShowAd answers false and shows nothing.
class InterstialAdHelper {
public:
    static bool ShowAd(engine::Component* component);
};
