#include "foundation/Reg.h"

#include "foundation/platform/AndroidAPI.h"
#include "foundation/platform/WebApiConfig.h"

std::unique_ptr<IPlatformAPI>& Reg::PlatformSlot() {
    static std::unique_ptr<IPlatformAPI> api = std::make_unique<AndroidAPI>();
    return api;
}

IPlatformAPI& Reg::PlatformAPI() { return *PlatformSlot(); }

void Reg::SetPlatformAPI(std::unique_ptr<IPlatformAPI> api) {
    PlatformSlot() = api ? std::move(api) : std::make_unique<AndroidAPI>();
}

std::string Reg::GetJavaClassName(std::string_view className) {
    std::string out(PACKAGE_ID);
    out += '.';
    out += className;
    return out;
}

std::string Reg::GetUrl(std::string_view path) {
    std::string out(WebApiConfig::Current().baseUrl);
    out += path;
    return out;
}

void Reg::ResetForTests() {
    EventDispatcher.RemoveAllEventListeners();
    IsGuideHeroDetail = false;
    IsGuideUpgrade2 = false;
    IsGuideMerge = false;
    IsWin = true;
    IsGuideStartBtn = false;
    IsPassChapter = false;
    SetPlatformAPI(nullptr);
}
