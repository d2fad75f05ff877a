/*
 * Resolves the platform interface, builds host class names and web addresses, and restores the
 * shared flags. Reset is reached both from the process reset hook registered below and from
 * ResetForTests, which also uninstalls the platform interface.
 */
#include "foundation/Reg.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Services.h"
#include "foundation/platform/AndroidAPI.h"
#include "foundation/platform/WebApiConfig.h"

namespace {

// The flags and the dispatcher are plain statics: they join the reset when the program starts.
const bool registered = engine::ProcessState::Register("foundation.Reg", [] { Reg::Reset(); });

}  // namespace

IPlatformAPI& Reg::PlatformAPI() {
    (void)registered;
    // Looked up on every call, so an interface installed later takes over from the fallback below.
    if (IPlatformAPI* installed = engine::Services::Find<IPlatformAPI>()) return *installed;
    static engine::ProcessLocal<std::unique_ptr<AndroidAPI>> hostless(
        "foundation.Reg.hostlessPlatform", [] { return std::make_unique<AndroidAPI>(); });
    return **hostless;
}

std::string Reg::GetJavaClassName(std::string_view className) {
    // "Main" becomes "com.ostrel.idlehero.Main".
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
    Reset();
    engine::Services::Uninstall<IPlatformAPI>();
}

void Reg::Reset() {
    EventDispatcher.RemoveAllEventListeners();
    IsGuideHeroDetail = false;
    IsGuideUpgrade2 = false;
    IsGuideMerge = false;
    // The one flag that starts as true.
    IsWin = true;
    IsGuideStartBtn = false;
    IsPassChapter = false;
}
