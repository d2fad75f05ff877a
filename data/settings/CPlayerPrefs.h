#pragma once
// [SECTION] CPlayerPrefs
// The preferences: the plain JSON file "prefs.json" in the data folder (guide flags, HUD and sound
// switches, the language). Loaded on first use, kept in memory, written on Save. Bools are stored as
// ints 1 and 0; a stored int other than 1 reads as false. Every Get takes the default returned while
// the key is absent (or holds a value of another form). Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "data/settings/SettingValueForms.h"

class CPlayerPrefs {
public:
    static constexpr const char* FILE_NAME = "prefs.json";

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();  // clears every preference (the file follows on Save)
    static bool Save();       // writes the file; false (logged) when it cannot be written

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue);
    // Stored int plus value (value when absent), saturating at the int range.
    static void AddInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetIntList(const std::string& key, const std::vector<int>& numbers);  // empty deletes
    static std::optional<std::vector<int>> GetIntList(const std::string& key);
    static void SetDateTime(const std::string& key, std::optional<DateTime> time);    // nullopt deletes
    static DateTime GetDateTime(const std::string& key, std::optional<DateTime> defaultValue);

    // Uses the file at path from now on (default DataFolder::File(FILE_NAME)); unsaved values are dropped.
    static void Open(const std::string& path);
    static void Open();
    static const std::string& Path();
};
