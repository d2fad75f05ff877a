#pragma once
// [SECTION] The host's ad-bridge class
// What AndroidAdBridge calls on the host application (its "adbridge.CorvaAdBridge" class), placement
// numbers as 32-bit integers. The bridge binds it when it is created: the installed one, or none. The
// desktop has no ad network and installs none, so the bridge answers every query false and ignores
// loads and shows; tests install a scripted host.

#include <optional>
#include <string>

class IAdBridgeHost {
public:
    static constexpr const char* kSeamName = "platform.AdBridgeHost";
    virtual ~IAdBridgeHost() = default;

    virtual void loadAd(int) {}
    virtual void showAd(int) {}
    virtual bool isAdLoaded(int) { return false; }
    virtual bool isAdLoadedWhenShow(int) { return false; }
    virtual bool isShowLoading(int) { return false; }
    virtual bool isLoadAdOnVideoClose(int) { return false; }
    virtual std::optional<std::string> getTransferFlowAds() { return std::nullopt; }
};
