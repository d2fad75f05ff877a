#include "data/db/DataService.h"

#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/settings/CPlayerPrefs.h"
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

// True when the file (or folder) exists and is marked read-only or cannot be written by this user.
// The mark is checked as well as access(): a process with every permission would write through it.
bool MarkedReadOnly(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    return (st.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// The first save file that cannot be written, or empty. A save that cannot be written is refused at
// start-up: a run would otherwise play on as if every battle were saved.
std::string FirstReadOnly(const std::string& databasePath) {
    const std::string candidates[] = {
        engine::DataFolder::Path(), databasePath, databasePath + "-wal", databasePath + "-shm",
        KVStorage::Path(), KVStorage::Path() + ".key", CPlayerPrefs::Path(),
    };
    for (const std::string& path : candidates) {
        if (MarkedReadOnly(path)) return path;
    }
    return {};
}

// The database and its journal files are readable by the owner only, as the settings files are. A
// new file is made 0600 before the database opens it (its journal files take its mode); an existing
// one loses any group and other permissions.
bool MakeOwnerOnly(const std::string& path, std::string& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0) {
            error = "cannot create the game database " + path + ": " + std::strerror(errno);
            return false;
        }
        ::fchmod(fd, 0600);  // whatever the umask
        ::close(fd);
        return true;
    }
    for (const std::string& file : {path, path + "-wal", path + "-shm"}) {
        struct stat each {};
        if (::stat(file.c_str(), &each) == 0 && (each.st_mode & 077) != 0) ::chmod(file.c_str(), each.st_mode & 0700);
    }
    return true;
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
    const std::string readOnly = FirstReadOnly(path_);
    if (!readOnly.empty()) {
        return "the save file " + readOnly + " cannot be written (it is read-only); not starting, since nothing "
               "played could be saved";
    }
    const bool existing = HoldsData(path_);
    const int version = KVStorage::GetInt(SettingsKeys::DB_VERSION, 0);
    if (!existing && version > 0) {
        return "the game database " + path_ + " is missing or empty, but the settings file " + KVStorage::Path() +
               " says it was made (data version " + std::to_string(version) +
               "); not starting a new save over the lost one (restore the file, or remove the settings file too "
               "to start a new game)";
    }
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
    if (!MakeOwnerOnly(path_, error)) {
        sodium_memzero(password.data(), password.size());
        return error;
    }
    const bool opened = connection.Open(path_, password, &error);
    sodium_memzero(password.data(), password.size());
    logged = true;  // the connection logs its own failures
    if (!opened) return error;
    LOG_INFO("Final PATH: ", path_);
    return {};
}
