/*
 * Reads single settings out of a JSON text. Each getter goes through GetTrigger, which fetches and
 * parses the whole text again and returns a copy of one member, so no state is kept between calls.
 * AsInt then turns whatever JSON type it finds into an int.
 */
#include "data/io/ConfigController.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/Reg.h"

namespace {

int Truncate(double value) {
    // Both range checks must precede the cast, since casting a double outside int is undefined:
    // 3e9 gives 2147483647, -2.7 gives -2.
    if (!std::isfinite(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int MemberInt(const char* objectKey, const char* member, int whenAbsent) {
    auto trigger = ConfigController::GetTrigger(objectKey);
    if (!trigger) return whenAbsent;
    // The default covers only an absent or null object; a present value of another type, such as
    // 5, gives 0.
    if (!trigger->is_object()) return 0;
    auto it = trigger->find(member);
    return it == trigger->end() ? 0 : ConfigController::AsInt(*it);
}

}  // namespace

std::optional<nlohmann::json> ConfigController::GetTrigger(const std::string& key) {
    const std::optional<std::string> text = Reg::PlatformAPI().GetConfigString(false);
    if (!text || text->empty()) return std::nullopt;
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    auto it = root.find(key);
    if (it == root.end() || it->is_null()) return std::nullopt;
    return *it;
}

int ConfigController::AsInt(const nlohmann::json& node) {
    if (node.is_number_integer()) {
        // Unsigned values are compared as uint64_t, because one above the int64_t range would turn
        // negative if read as signed.
        if (node.is_number_unsigned()) {
            auto n = node.get<uint64_t>();
            return n > static_cast<uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : static_cast<int>(n);
        }
        auto n = node.get<int64_t>();
        if (n > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (n < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(n);
    }
    if (node.is_number()) return Truncate(node.get<double>());
    if (node.is_string()) {
        const std::string& text = node.get_ref<const std::string&>();
        double value = 0.0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The number must fill the whole text: "12.5" gives 12, while "12px" and " 12" give 0.
        if (ec == std::errc() && end == text.data() + text.size()) return Truncate(value);
    }
    return 0;
}

bool ConfigController::IsDebugMode() {
    auto node = GetTrigger("is_debug_mode");
    return node && AsInt(*node) > 0;
}

bool ConfigController::IsBigBrickMode() {
    auto node = GetTrigger("is_bigbrick");
    return node && AsInt(*node) > 0;
}

bool ConfigController::IsTestMode() {
    auto node = GetTrigger("is_automove");
    return node && AsInt(*node) > 0;
}

int ConfigController::GetInterstialInterval() { return MemberInt("interstial", "interval", 60); }

int ConfigController::GetInterstialIntervalEnable() { return MemberInt("interstial", "interval_enable", 1); }
