/*
 * Keeps typed settings in one SecretBoxStore and supplies the current time to callers that have no
 * stored date. Store() creates the store on first access, and the getters and setters go through
 * it. Reads are filtered by SettingValueForms, so an unsuitable value ends in the default. Flush
 * writes the file, while IsReadable and LoadError tell whether loading it worked.
 */
#include "data/settings/KVStorage.h"

#include <memory>

#include "data/db/SaveWrites.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Services.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SecretBoxStore.h"

namespace {

// The store is null until Store() first needs it; Open puts another in its place.
struct KVState {
    std::unique_ptr<engine::SecretBoxStore> store;
};

// Unflushed values are dropped by the reset, as by Open.
KVState& State() {
    static engine::ProcessLocal<KVState> state("data.KVStorage");
    return *state;
}

engine::SecretBoxStore& Store() {
    KVState& state = State();
    // The data folder is asked for its path once, when the store is made. A later change of folder
    // has no effect until Open is called.
    if (!state.store) state.store = std::make_unique<engine::SecretBoxStore>(engine::DataFolder::File(KVStorage::FILE_NAME));
    return *state.store;
}

DateTime Now() {
    // The provider is looked up on every call, so one installed later is picked up. A missing
    // provider and one that answers nullopt both lead to the wall clock, and the caller cannot
    // tell which clock it got.
    if (IServerTime* server = engine::Services::Find<IServerTime>()) {
        if (auto time = server->Now()) return *time;
    }
    return DateTime(std::chrono::seconds(engine::Clock::UnixSeconds()));
}

}  // namespace

bool KVStorage::HasKey(const std::string& key) { return Store().Has(key); }
void KVStorage::DeleteKey(const std::string& key) { Store().Erase(key); }

// This acts on the file itself, unlike CPlayerPrefs::DeleteAll, which needs a Save to follow.
void KVStorage::DeleteAll() { Store().DeleteFile(); }

void KVStorage::SetBool(const std::string& key, bool value) { Store().Set(key, value); }
// AsBool accepts a JSON boolean and no number, so a stored 1 gives the default here.
// CPlayerPrefs::GetBool works the other way, with ints.
bool KVStorage::GetBool(const std::string& key, bool defaultValue) {
    return SettingValueForms::AsBool(Store().Find(key)).value_or(defaultValue);
}

void KVStorage::SetInt(const std::string& key, int value) { Store().Set(key, value); }
int KVStorage::GetInt(const std::string& key) { return GetInt(key, 0); }
int KVStorage::GetInt(const std::string& key, int defaultValue) {
    return SettingValueForms::AsInt(Store().Find(key)).value_or(defaultValue);
}

void KVStorage::SetFloat(const std::string& key, float value) { Store().Set(key, value); }
float KVStorage::GetFloat(const std::string& key) { return GetFloat(key, 0.f); }
float KVStorage::GetFloat(const std::string& key, float defaultValue) {
    return SettingValueForms::AsFloat(Store().Find(key)).value_or(defaultValue);
}

void KVStorage::SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }
std::string KVStorage::GetString(const std::string& key, const std::string& defaultValue) {
    return SettingValueForms::AsString(Store().Find(key)).value_or(defaultValue);
}

void KVStorage::SetIntList(const std::string& key, const std::vector<int>& numbers) {
    // The joined form of an empty list is an empty text, which would not parse on reading, so the
    // key is removed instead.
    if (numbers.empty()) {
        Store().Erase(key);
        return;
    }
    Store().Set(key, SettingValueForms::JoinIntList(numbers));
}

std::optional<std::vector<int>> KVStorage::GetIntList(const std::string& key) {
    auto text = SettingValueForms::AsString(Store().Find(key));
    if (!text) return std::nullopt;
    auto numbers = SettingValueForms::ParseIntList(*text);
    if (!numbers) LOG_WARN("settings value of ", key, " is not a list of numbers; read as absent");
    return numbers;
}

void KVStorage::SetDateTime(const std::string& key, std::optional<DateTime> time) {
    if (!time) {
        Store().Erase(key);
        return;
    }
    Store().Set(key, SettingValueForms::FormatDateTime(*time));
}

DateTime KVStorage::GetDateTime(const std::string& key, std::optional<DateTime> defaultValue) {
    if (auto text = SettingValueForms::AsString(Store().Find(key))) {
        if (auto time = SettingValueForms::ParseDateTime(*text)) return *time;
    }
    // The clock is consulted just when there is no default. The time returned is not stored, so
    // repeated reads of a missing key can give different times.
    return defaultValue ? *defaultValue : Now();
}

bool KVStorage::Flush() {
    engine::SecretBoxStore& store = Store();
    std::string error;
    // Creates the folder first, so that a first flush into a data folder that does not exist yet
    // can succeed.
    if (!engine::AtomicFile::MakeFolders(engine::AtomicFile::FolderOf(store.Path()), &error)) {
        SaveFailures::Report("cannot write the settings file " + store.Path() + ": " + error);
        return false;
    }
    // The order matters: when Allowed refuses, store.Save() is not run at all. Either refusal is
    // reported and returned as false.
    if (!SaveWrites::Allowed(store.Path()) || !store.Save()) {
        SaveFailures::Report("the settings file " + store.Path() + " could not be written");
        return false;
    }
    return true;
}

void KVStorage::Open(const std::string& path) { State().store = std::make_unique<engine::SecretBoxStore>(path); }
void KVStorage::Open() { Open(engine::DataFolder::File(FILE_NAME)); }

const std::string& KVStorage::Path() { return Store().Path(); }

bool KVStorage::IsReadable() {
    engine::SecretBoxStore& store = Store();
    // Loads just from the Unloaded state, so asking again after a failed load does not retry it.
    // Any state but Ready then counts as unreadable.
    if (store.GetState() == engine::KeyValueFile::State::Unloaded) store.Load();
    return store.GetState() == engine::KeyValueFile::State::Ready;
}

// IsReadable must run first because it triggers the load; Error() is read once the outcome is
// known.
std::string KVStorage::LoadError() { return IsReadable() ? std::string() : Store().Error(); }

DateTime KVStorage::ServerTime() { return Now(); }
