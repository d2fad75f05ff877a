#pragma once
// [SECTION] KVStorage
// The settings file: the sealed key-value file "settings.dat" in the data folder (with its key file
// "settings.dat.key" beside it). It holds the database password, the data version, the legacy-copy
// flag, the vibration switch and the arena themes. Loaded on first use and kept in memory; changes
// reach the file on Flush. A settings file that does not decrypt is reported (IsReadable false,
// LoadError names the file) and is never overwritten: Flush refuses.
// Main thread only. Values are typed: a value of another form than the one asked for reads as absent.

#include <optional>
#include <string>
#include <vector>

#include "data/settings/SettingValueForms.h"

// The server time, owned here and filled by the platform layer. Without one the wall clock is used.
class IServerTime {
public:
    static constexpr const char* kSeamName = "data.ServerTime";
    virtual ~IServerTime() = default;
    virtual std::optional<DateTime> Now() { return std::nullopt; }  // nullopt: use the wall clock
};

class KVStorage {
public:
    static constexpr const char* FILE_NAME = "settings.dat";

    // [SECTION] values
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();  // deletes the whole settings file at once

    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key);  // 0 when absent
    static int GetInt(const std::string& key, int defaultValue);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key);  // 0 when absent
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    // An empty list deletes the key.
    static void SetIntList(const std::string& key, const std::vector<int>& numbers);
    // nullopt when the key is absent or its text is not a list of numbers.
    static std::optional<std::vector<int>> GetIntList(const std::string& key);
    // nullopt deletes the key.
    static void SetDateTime(const std::string& key, std::optional<DateTime> time);
    // The stored time when present and readable; else defaultValue when given; else the server time.
    static DateTime GetDateTime(const std::string& key, std::optional<DateTime> defaultValue);

    // Writes the file. False (logged) when it cannot be written or was unreadable at load.
    static bool Flush();

    // [SECTION] set-up
    // Uses the file at path from now on (default: DataFolder::File(FILE_NAME), taken at first use); the
    // values in memory are dropped unflushed and the file is loaded on next use. Tests call it to
    // simulate a restart.
    static void Open(const std::string& path);
    static void Open();  // the default path of the current data folder
    static const std::string& Path();
    // Loads when not yet loaded; false when the file exists but cannot be read.
    static bool IsReadable();
    static std::string LoadError();  // empty when readable
    // The time GetDateTime falls back to: the installed IServerTime (the platform layer's server time),
    // the wall clock when none is installed.
    static DateTime ServerTime();
};
