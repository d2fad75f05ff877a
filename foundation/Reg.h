#pragma once
// [SECTION] Global registry
// The few process-wide services and flags shared between scenes: the application event dispatcher, the
// platform interface, six guide and battle-outcome flags, and the names of the host's classes and of the
// web API's addresses. Flags are not stored: every launch starts from the values below, and the process
// reset (engine::ProcessState) puts them back.

#include <memory>
#include <string>
#include <string_view>

#include "foundation/events/EventDispatcher.h"
#include "foundation/platform/IPlatformAPI.h"

class Reg {
public:
    // Fixed settings. The web API's address is a setting (WebApiConfig); this is its default.
    static constexpr const char* API_BASE_URL = "https://api.idlehero.example";
    static constexpr const char* PACKAGE_ID = "com.ostrel.idlehero";

    // The application's dispatcher (acts for no other dispatcher).
    static inline ::EventDispatcher EventDispatcher{nullptr};

    static inline bool IsGuideHeroDetail = false;
    static inline bool IsGuideUpgrade2 = false;
    static inline bool IsGuideMerge = false;
    static inline bool IsWin = true;
    static inline bool IsGuideStartBtn = false;
    static inline bool IsPassChapter = false;

    // The platform interface installed as the seam IPlatformAPI (tests install a FakePlatformAPI); an
    // AndroidAPI (host-less defaults here) when none is.
    static IPlatformAPI& PlatformAPI();

    // "{package id}.{className}"; className is kept as given, points included.
    static std::string GetJavaClassName(std::string_view className);
    // The web API base address (WebApiConfig::Current().baseUrl) followed directly by `path` (no
    // separator added).
    static std::string GetUrl(std::string_view path);

    // Every listener dropped and the flags back to their start values (the process reset does this);
    // for tests also the installed platform interface uninstalled.
    static void ResetForTests();
    static void Reset();
};
