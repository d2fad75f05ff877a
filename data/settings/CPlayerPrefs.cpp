/*
 * Reads and writes preference values through one PreferenceStore, which Store() creates on first
 * access and Open replaces. Setters and deletions go to that store and report nothing back; Save
 * is the step that writes the file and tells whether it worked. Getters hand the found JSON value
 * to SettingValueForms, which answers nullopt for an absent or unsuitable one, and the caller's
 * default then takes its place.
 */
#include "data/settings/CPlayerPrefs.h"

#include <limits>
#include <memory>

#include "data/db/SaveWrites.h"
#include "data/settings/KVStorage.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"

namespace {

// Unsaved values are dropped by the reset, as by Open.
std::unique_ptr<engine::PreferenceStore>& Slot() {
    static engine::ProcessLocal<std::unique_ptr<engine::PreferenceStore>> store("data.CPlayerPrefs");
    return *store;
}

engine::PreferenceStore& Store() {
    // The slot is empty until first use, and Open swaps its content, so a reference returned from
    // here must not be kept across a call to Open.
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<engine::PreferenceStore>(engine::DataFolder::File(CPlayerPrefs::FILE_NAME));
    return *slot;
}

}  // namespace

bool CPlayerPrefs::HasKey(const std::string& key) { return Store().Has(key); }
void CPlayerPrefs::DeleteKey(const std::string& key) { Store().Erase(key); }
void CPlayerPrefs::DeleteAll() { Store().Clear(); }

bool CPlayerPrefs::Save() {
    engine::PreferenceStore& store = Store();
    std::string error;
    // The folder has to exist before the file can be written into it. A failure here returns early
    // with its own reason in the report.
    if (!engine::AtomicFile::MakeFolders(engine::AtomicFile::FolderOf(store.Path()), &error)) {
        SaveFailures::Report("cannot write the preferences " + store.Path() + ": " + error);
        return false;
    }
    // Allowed is asked first, and a refusal skips store.Save() altogether. Both outcomes give the
    // same report and false.
    if (!SaveWrites::Allowed(store.Path()) || !store.Save()) {
        SaveFailures::Report("the preferences " + store.Path() + " could not be written");
        return false;
    }
    return true;
}

void CPlayerPrefs::SetInt(const std::string& key, int value) { Store().Set(key, value); }
int CPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return SettingValueForms::AsInt(Store().Find(key)).value_or(defaultValue);
}

void CPlayerPrefs::AddInt(const std::string& key, int value) {
    // The sum is taken in 64 bits because int overflow is undefined. For example, 2147483647 plus
    // 1 gives 2147483648 here and is then clamped back to 2147483647. A stored value that is not
    // an int counts as 0 and is replaced.
    const int64_t sum = static_cast<int64_t>(GetInt(key, 0)) + value;
    const int64_t low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    SetInt(key, static_cast<int>(sum < low ? low : sum > high ? high : sum));
}

void CPlayerPrefs::SetFloat(const std::string& key, float value) { Store().Set(key, value); }
float CPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return SettingValueForms::AsFloat(Store().Find(key)).value_or(defaultValue);
}

void CPlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }
std::string CPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return SettingValueForms::AsString(Store().Find(key)).value_or(defaultValue);
}

void CPlayerPrefs::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
bool CPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
    // The default applies when no int is found. A stored 2 therefore gives false even if the
    // default is true, while a JSON true is not an int and gives the default.
    auto stored = SettingValueForms::AsInt(Store().Find(key));
    return stored ? *stored == 1 : defaultValue;
}

void CPlayerPrefs::SetIntList(const std::string& key, const std::vector<int>& numbers) {
    // An empty list would be joined to an empty text, which ParseIntList refuses. Erasing the key
    // avoids that, and GetIntList then returns nullopt, so a reader cannot tell an empty list from
    // one never set.
    if (numbers.empty()) {
        Store().Erase(key);
        return;
    }
    Store().Set(key, SettingValueForms::JoinIntList(numbers));
}

std::optional<std::vector<int>> CPlayerPrefs::GetIntList(const std::string& key) {
    auto text = SettingValueForms::AsString(Store().Find(key));
    if (!text) return std::nullopt;
    auto numbers = SettingValueForms::ParseIntList(*text);
    if (!numbers) LOG_WARN("preference ", key, " is not a list of numbers; read as absent");
    return numbers;
}

void CPlayerPrefs::SetDateTime(const std::string& key, std::optional<DateTime> time) {
    if (!time) {
        Store().Erase(key);
        return;
    }
    Store().Set(key, SettingValueForms::FormatDateTime(*time));
}

DateTime CPlayerPrefs::GetDateTime(const std::string& key, std::optional<DateTime> defaultValue) {
    // Text that does not parse falls through to the same fallback as a missing key, without a log
    // line.
    if (auto text = SettingValueForms::AsString(Store().Find(key))) {
        if (auto time = SettingValueForms::ParseDateTime(*text)) return *time;
    }
    // The same fallback as the settings file: the caller's default, else the server time.
    if (defaultValue) return *defaultValue;
    return KVStorage::ServerTime();
}

// Assigning the new store destroys the old one, and nothing is saved on the way.
void CPlayerPrefs::Open(const std::string& path) { Slot() = std::make_unique<engine::PreferenceStore>(path); }
void CPlayerPrefs::Open() { Open(engine::DataFolder::File(FILE_NAME)); }
const std::string& CPlayerPrefs::Path() { return Store().Path(); }
