/*
 * Converts a SqlValue to a double, an integer or a text without throwing on a mismatch: NULL and
 * unreadable texts become 0 or an empty text.
 */
#include "data/db/SqlValue.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace sqlvalue_detail {

double AsDouble(const SqlValue& value) {
    if (const auto* i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&value)) return *d;
    if (const auto* s = std::get_if<std::string>(&value)) {
        double out = 0.0;
        auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), out);
        // The whole text must be a number: "12" gives 12, "12abc" gives 0.
        if (ec == std::errc() && end == s->data() + s->size()) return out;
    }
    return 0.0;
}

int64_t AsInt64(const SqlValue& value) {
    if (const auto* i = std::get_if<int64_t>(&value)) return *i;
    if (const auto* d = std::get_if<double>(&value)) {
        if (!std::isfinite(*d)) return 0;
        // Casting a double outside the int64_t range is undefined, so values are clamped slightly
        // inside the limit of about 9.223e18.
        if (*d >= 9.2e18) return std::numeric_limits<int64_t>::max();
        if (*d <= -9.2e18) return std::numeric_limits<int64_t>::min();
        return static_cast<int64_t>(*d);
    }
    if (const auto* s = std::get_if<std::string>(&value)) {
        int64_t out = 0;
        // Only whole numbers parse here: the text "3.5" gives 0, while the real 3.5 is cut to 3.
        auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), out);
        if (ec == std::errc() && end == s->data() + s->size()) return out;
    }
    return 0;
}

std::string AsText(const SqlValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value)) {
        char buffer[32];
        // Writes the shortest text that reads back as the same double, at most 24 characters.
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *d);
        return ec == std::errc() ? std::string(buffer, end) : std::string();
    }
    return {};
}

}  // namespace sqlvalue_detail
