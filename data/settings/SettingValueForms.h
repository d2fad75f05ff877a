#pragma once
// [SECTION] SettingValueForms
// The value forms shared by both key-value stores: int lists as decimal numbers joined by "," with no
// blanks, and dates as UTC text "YYYY-MM-DDTHH:MM:SSZ" (the same on every locale and time zone; whole
// seconds). Reading is strict: a text that does not fit reads as absent.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

using DateTime = std::chrono::sys_seconds;

class SettingValueForms {
public:
    static std::string JoinIntList(const std::vector<int>& numbers);
    static std::optional<std::vector<int>> ParseIntList(const std::string& text);
    static std::string FormatDateTime(DateTime time);
    static std::optional<DateTime> ParseDateTime(const std::string& text);

    // Typed reads of one stored value; nullopt when absent or of another form.
    static std::optional<int> AsInt(const nlohmann::json* value);
    static std::optional<float> AsFloat(const nlohmann::json* value);
    static std::optional<std::string> AsString(const nlohmann::json* value);
    static std::optional<bool> AsBool(const nlohmann::json* value);
};
