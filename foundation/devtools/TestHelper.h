#pragma once
// [SECTION] Developer switches and the platform log line
// Two process-wide switches read by the battle (the test mode) and by whoever writes developer log
// lines (the platform log). Nothing in the game turns the test mode on; a developer build or a test
// does. Both go back to their defaults with the process reset.

#include <string>

#include "engine/core/ProcessState.h"

class TestHelper {
public:
    static constexpr const char* LOG_PREFIX = "corva log ";

    static inline bool isPlatformLogEnable = true;  // developer log lines go to the platform log
    static inline bool IsTestMode = false;          // the battle's developer test mode

    // Sends "corva log " + tag + "-> " + str to the platform log (IPlatformAPI::PrintLog) when
    // isPlatformLogEnable is set; otherwise nothing.
    static void Log(const std::string& str, const std::string& tag);

private:
    static inline const bool registered = engine::ProcessState::Register("foundation.TestHelper", [] {
        isPlatformLogEnable = true;
        IsTestMode = false;
    });
};
