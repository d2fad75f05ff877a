#pragma once
// [SECTION] JsonNumbers
// Checked reads of numbers from JSON documents that come from outside (configuration resources, legacy
// saves). nlohmann's get<int>() casts whatever number it finds, so 1e40 or 2^40 would become an
// arbitrary int (or undefined behaviour for a real). These read a member only when it is a number that
// fits the target exactly; a member of the wrong kind or out of range is logged (with the member's name)
// and the target keeps its default. A missing or null member keeps the default silently.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace json_numbers {

// The value as an int when it is an integer number (or a real with no fraction) within int's range.
inline std::optional<int> ToInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(n);
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(n);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d) || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(d);
    }
    return std::nullopt;
}

// A finite real within float's range.
inline std::optional<float> ToFloat(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(d);
}

}  // namespace json_numbers

// Reads member `name` of object j into out; see the block above. Returns false when the member was
// present but refused.
inline bool ReadJsonInt(const nlohmann::json& j, const char* name, int& out) {
    if (!j.is_object()) return true;
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return true;
    if (auto value = json_numbers::ToInt(*it)) {
        out = *value;
        return true;
    }
    LOG_WARN("JSON member \"", name, "\" = ", it->dump(), " is not a whole number within int's range; it keeps ", out);
    return false;
}
