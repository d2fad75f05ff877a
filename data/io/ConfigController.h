#pragma once
// [SECTION] ConfigController
// Named switches read from the host's remote configuration, a JSON object text asked from the platform
// interface at every read (so a newer configuration counts from the next read). A missing text,
// malformed JSON or a missing member never fails: switches read as off, the interstitial values as
// 60 and 1 (an "interstial" object without one of its members gives 0 for that one).

#include <optional>

#include <nlohmann/json.hpp>

class ConfigController {
public:
    // The member key of the configuration object; nullopt when the text is missing or empty, does not
    // parse, is not an object, or lacks the member.
    static std::optional<nlohmann::json> GetTrigger(const std::string& key);

    static bool IsDebugMode();     // "is_debug_mode" above 0
    static bool IsBigBrickMode();  // "is_bigbrick" above 0
    static bool IsTestMode();      // "is_automove" above 0
    static int GetInterstialInterval();        // "interstial"."interval"; 60 without "interstial"
    static int GetInterstialIntervalEnable();  // "interstial"."interval_enable"; 1 without "interstial"

    // A node's integer value: a number (or a text holding one) truncated toward zero and held to the
    // int range; anything else is 0.
    static int AsInt(const nlohmann::json& node);
};
