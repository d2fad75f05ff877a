/*
 * Converts setting values between their C++ types and their stored forms, for both key-value
 * stores. The list and date functions come in pairs, a writer and a strict reader that answers
 * nullopt instead of guessing. The As functions check the JSON type and the range before
 * converting, so no value is silently truncated.
 */
#include "data/settings/SettingValueForms.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Clock.h"

std::string SettingValueForms::JoinIntList(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(numbers[i]);
    }
    return text;
}

std::optional<std::vector<int>> SettingValueForms::ParseIntList(const std::string& text) {
    std::vector<int> numbers;
    std::size_t start = 0;
    // Each pass reads one number up to the next comma or the end. For "5,12" the first pass reads
    // 5 and moves start to 2; the second finds no comma, reads 12 and ends the loop.
    for (;;) {
        std::size_t comma = text.find(',', start);
        std::size_t end = comma == std::string::npos ? text.size() : comma;
        int value = 0;
        auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, value);
        // The number must fill its whole piece. This refuses "1, 2" for the blank, "1x" for the
        // rest, "1," and an empty text for the empty piece, and a number outside int's range
        // through ec. One bad piece rejects the whole list.
        if (ec != std::errc() || ptr != text.data() + end || end == start) return std::nullopt;
        numbers.push_back(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return numbers;
}

std::string SettingValueForms::FormatDateTime(DateTime time) {
    const engine::CivilTime t = engine::Clock::ToUtc(time.time_since_epoch().count());
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buffer;
}

std::optional<DateTime> SettingValueForms::ParseDateTime(const std::string& text) {
    // Exactly "YYYY-MM-DDTHH:MM:SSZ".
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    // Reads one fixed-width field. The offsets stay inside the text because its length was checked
    // above, and the conversion must use the full width, so "7-" fails as a month.
    auto field = [&text](std::size_t at, std::size_t len, int& out) {
        auto [ptr, ec] = std::from_chars(text.data() + at, text.data() + at + len, out);
        return ec == std::errc() && ptr == text.data() + at + len;
    };
    int y, mo, d, h, mi, s;
    if (!field(0, 4, y) || !field(5, 2, mo) || !field(8, 2, d) || !field(11, 2, h) || !field(14, 2, mi) ||
        !field(17, 2, s)) {
        return std::nullopt;
    }
    // The month has to be checked before it is used as an index into DAYS below.
    if (mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    static const int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 and 2000 are leap years, 1900 is not. So February 29 passes for 2024 (28 + 1) and is
    // refused for 2023.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > DAYS[mo - 1] + (mo == 2 && leap ? 1 : 0)) return std::nullopt;
    // For 1970-01-02T01:00:00Z this is 1 * 86400 + 3600 = 90000 seconds.
    const int64_t seconds = engine::Clock::DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
    return DateTime(std::chrono::seconds(seconds));
}

std::optional<int> SettingValueForms::AsInt(const nlohmann::json* value) {
    if (!value || !value->is_number_integer()) return std::nullopt;
    // Unsigned values are compared in their own type: converted to int64_t first,
    // 18446744073709551615 would become -1 and pass the range check.
    if (value->is_number_unsigned()) {
        auto n = value->get<uint64_t>();
        if (n > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(n);
    }
    auto n = value->get<int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(n);
}

std::optional<float> SettingValueForms::AsFloat(const nlohmann::json* value) {
    // Finite values within float's range only: 1e40 would read as infinity.
    if (!value || !value->is_number()) return std::nullopt;
    // Read as double so that the range can be checked before narrowing. Stored integers are
    // accepted too, so 3 reads as 3.0, whereas AsInt refuses a stored 3.0.
    const double d = value->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<std::string> SettingValueForms::AsString(const nlohmann::json* value) {
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

std::optional<bool> SettingValueForms::AsBool(const nlohmann::json* value) {
    // Numbers are not converted: a stored 0 or 1 gives nullopt.
    if (!value || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}
