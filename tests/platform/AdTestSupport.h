#pragma once
// A scripted host ad-bridge class: placements it calls loaded, and every call it got.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Services.h"
#include "platform/ads/IAdBridgeHost.h"

class ScriptedAdHost : public IAdBridgeHost {
public:
    void loadAd(int id) override { calls.push_back("loadAd(" + std::to_string(id) + ")"); }
    void showAd(int id) override { calls.push_back("showAd(" + std::to_string(id) + ")"); }
    bool isAdLoaded(int id) override { return loaded[id]; }
    bool isAdLoadedWhenShow(int id) override { return loadedWhenShow[id]; }
    bool isShowLoading(int id) override { return showLoading[id]; }
    bool isLoadAdOnVideoClose(int id) override { return reloadOnClose[id]; }

    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }

    std::map<int, bool> loaded, loadedWhenShow, showLoading, reloadOnClose;
    std::vector<std::string> calls;
};

// Installs a scripted host (uninstalled by the process reset) and returns it.
inline ScriptedAdHost* InstallScriptedAdHost() {
    auto host = std::make_unique<ScriptedAdHost>();
    ScriptedAdHost* raw = host.get();
    engine::Services::Install<IAdBridgeHost>(std::move(host));
    return raw;
}
