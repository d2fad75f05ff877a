/*
 * Builds the web API settings from a JSON resource, one field at a time. Current() holds them and
 * uses Load() to make them: Load() reads the resource text, hands it to Parse() and logs whatever
 * was refused. Parse() starts from the defaults and replaces a field only when its key holds an
 * acceptable value, so one bad entry costs no other setting.
 */
#include "foundation/platform/WebApiConfig.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/resources/Resources.h"

namespace {

WebApiConfig Load() {
    const std::optional<std::string> text = engine::Resources::LoadText(WebApiConfig::RESOURCE);
    if (!text) {
        LOG_WARN("WebApiConfig: no resource ", WebApiConfig::RESOURCE, "; defaults used");
        return {};
    }
    std::string errors;
    WebApiConfig config = WebApiConfig::Parse(*text, &errors);
    if (!errors.empty()) LOG_ERROR("WebApiConfig: ", WebApiConfig::RESOURCE, ": ", errors);
    return config;
}

}  // namespace

WebApiConfig& WebApiConfig::Current() {
    static engine::ProcessLocal<WebApiConfig> current("WebApiConfig.current", Load);
    return current.Get();
}

WebApiConfig WebApiConfig::Parse(const std::string& jsonText, std::string* errors) {
    WebApiConfig config;
    auto refuse = [&](const std::string& what) {
        if (errors != nullptr) *errors += (errors->empty() ? "" : "; ") + what;
    };
    // With exceptions turned off, malformed text gives a discarded value instead of a throw. That
    // is not an object either, so both cases leave through the check below with the defaults
    // intact.
    const nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
    if (!root.is_object()) {
        refuse("not a JSON object");
        return config;
    }
    if (auto it = root.find("baseUrl"); it != root.end()) {
        if (it->is_string() && !it->get<std::string>().empty()) {
            // Trailing slashes are cut in the loop below: "host//" is kept as "host".
            config.baseUrl = it->get<std::string>();
            while (!config.baseUrl.empty() && config.baseUrl.back() == '/') config.baseUrl.pop_back();
        } else {
            refuse("baseUrl must be a non-empty text");
        }
    }
    if (auto it = root.find("synctimePath"); it != root.end()) {
        if (it->is_string()) config.synctimePath = it->get<std::string>();
        else refuse("synctimePath must be a text");
    }
    if (auto it = root.find("timeoutSeconds"); it != root.end()) {
        if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() > 0.0) {
            config.timeoutSeconds = it->get<double>();
        } else {
            refuse("timeoutSeconds must be a number above 0");
        }
    }
    if (auto it = root.find("maxReplyBytes"); it != root.end()) {
        // The parser stores whole numbers without a minus sign as unsigned, so -5 and 1024.0 both
        // fail this test before the cast to an unsigned size.
        if (it->is_number_unsigned() && it->get<unsigned long long>() > 0) {
            config.maxReplyBytes = static_cast<std::size_t>(it->get<unsigned long long>());
        } else {
            refuse("maxReplyBytes must be a whole number above 0");
        }
    }
    if (auto it = root.find("scramblerShift"); it != root.end()) {
        // Signed and unsigned whole numbers both pass the type test; 1 and 127 are accepted, while
        // 0, 128 and 23.0 keep the default.
        if (it->is_number_integer() && it->get<long long>() >= 1 && it->get<long long>() <= 127) {
            config.scramblerShift = static_cast<int>(it->get<long long>());
        } else {
            refuse("scramblerShift must be a whole number in 1..127");
        }
    }
    return config;
}
