#pragma once
// [SECTION] DataService
// Opens the game database file in the data folder with the per-install password kept under "dbencp"
// in the settings file. On a fresh install (no database file, or an empty one) it makes a password of
// 9 characters, stores and flushes it first, then creates the file. It refuses, with a message naming
// the file, to go on when doing so could lose the save:
//   - the settings file cannot be read (the password would be lost);
//   - the database file holds data but its password is missing or empty (a new password would not
//     open it);
//   - the password does not open the file;
//   - the database file is missing or empty while the settings file says it was made (a data version
//     is stored): a fresh save would silently replace the lost one;
//   - a save file (the data folder, the database and its journal files, the settings and key files,
//     the preferences) is read-only: nothing played could be saved.
// The database file and its journal files are made readable by the owner only (0600).
// The password itself is never logged.

#include <memory>
#include <string>

#include "data/db/DbConnection.h"

class DataService {
public:
    // 26 lower-case and 26 upper-case letters, 10 digits and 8 punctuation marks.
    static constexpr const char* PASSWORD_ALPHABET =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&*+-";
    static constexpr int PASSWORD_LENGTH = 9;

    // Opens DataFolder::File(databaseName). Check IsOpen(); Error() says why not.
    explicit DataService(const std::string& databaseName);

    bool IsOpen() const { return connection.IsOpen(); }
    const std::string& Error() const { return error_; }
    const std::string& DatabasePath() const { return path_; }

    // length characters, each drawn uniformly from the alphabet with the system's secure random source.
    static std::string Cp(int length);

    DbConnection connection;

private:
    std::string OpenConnection(bool& logged);  // empty on success, else the reason

    std::string path_;
    std::string error_;
};
