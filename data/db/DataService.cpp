#include "data/db/DataService.h"

#include <cstring>
#include <sodium.h>
#include <sys/stat.h>

#include "data/settings/KVStorage.h"
#include "data/settings/SettingsKeys.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace {

bool HoldsData(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && st.st_size > 0) return true;
    const std::string wal = path + "-wal";
    return ::stat(wal.c_str(), &st) == 0 && st.st_size > 0;
}

}  // namespace

std::string DataService::Cp(int length) {
    static_assert(sizeof("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&*+-") == 71);
    if (sodium_init() < 0) {
        LOG_ERROR("libsodium could not be initialised; no password made");
        return {};
    }
    std::string out;
    for (int i = 0; i < length; ++i) out += PASSWORD_ALPHABET[randombytes_uniform(70)];
    return out;
}

DataService::DataService(const std::string& databaseName) {
    path_ = engine::DataFolder::File(databaseName);
    bool logged = false;
    error_ = OpenConnection(logged);
    if (!error_.empty() && !logged) LOG_ERROR(error_);
}

std::string DataService::OpenConnection(bool& logged) {
    std::string folderError;
    if (!engine::DataFolder::Ensure(&folderError)) return "cannot open the game database " + path_ + ": " + folderError;
    if (!KVStorage::IsReadable()) {
        return "cannot open the game database " + path_ +
               ": its password is in the settings file, which cannot be read (" + KVStorage::LoadError() + ")";
    }
    const bool existing = HoldsData(path_);
    if (!existing) LOG_INFO("Database not in Persistent path");
    std::string password = KVStorage::GetString(SettingsKeys::DB_PASSWORD, "");
    if (password.empty()) {
        if (existing) {
            return "the game database " + path_ + " exists but its password is missing from the settings file " +
                   KVStorage::Path() + "; not opening it, since a new password would not open it";
        }
        password = Cp(PASSWORD_LENGTH);
        if (password.empty()) return "cannot make a password for the game database " + path_;
        KVStorage::SetString(SettingsKeys::DB_PASSWORD, password);
        if (!KVStorage::Flush()) {
            return "cannot store the password of the game database " + path_ + " in the settings file " +
                   KVStorage::Path() + "; the database is not created";
        }
    }
    std::string error;
    const bool opened = connection.Open(path_, password, &error);
    sodium_memzero(password.data(), password.size());
    logged = true;  // the connection logs its own failures
    if (!opened) return error;
    LOG_INFO("Final PATH: ", path_);
    return {};
}
