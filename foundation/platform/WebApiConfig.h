#pragma once
// [SECTION] Web API settings
// Where the game's web API lives and how its replies are read, from the configuration resource
// "Config/WebApi" (res/Config/WebApi.json). A missing resource, a bad JSON text or a bad value keeps
// the default of that value (logged). Loaded at first use; ProcessState::ResetAll reloads it. Tests
// point baseUrl at their loopback server by changing Current() after the reset.
//
// Main thread only.

#include <cstddef>
#include <string>

struct WebApiConfig {
    static constexpr const char* RESOURCE = "Config/WebApi";

    std::string baseUrl = "https://api.idlehero.example";  // no trailing '/'
    std::string synctimePath = "config/tssca";             // the server-time call
    double timeoutSeconds = 15.0;                           // > 0
    std::size_t maxReplyBytes = 1024 * 1024;                // > 0
    int scramblerShift = 23;                                // 1..127, shared with the server

    static WebApiConfig& Current();
    // Reads a settings text over the defaults; `errors` (may be null) gets one line per value refused.
    static WebApiConfig Parse(const std::string& jsonText, std::string* errors = nullptr);
};
