/*
 * Brings the game database into a usable state, one stage per Step call: open, player tables,
 * static import, added columns, version, legacy copy. Each stage method moves next_ on, or ends
 * the run through Finish or Fail, after which Step only returns the final status. The import stage
 * keeps the version it found in storedVersion_, and the later stages decide by that. The new
 * version is written only after import and upgrade succeed, so an outdated database that fails
 * earlier goes through them again at the next start.
 */
#include "data/db/DatabaseStartup.h"

#include "data/settings/KVStorage.h"
#include "data/settings/SettingsKeys.h"
#include "engine/core/Log.h"

DatabaseStartup::DatabaseStartup(DatabaseServices services, std::string databaseName)
    : services_(services), databaseName_(std::move(databaseName)) {}

DatabaseStartup::Status DatabaseStartup::Fail(std::string message) {
    status_ = Status::Failed;
    failure_ = std::move(message);
    LOG_ERROR("database start-up failed: ", failure_);
    return status_;
}

DatabaseStartup::Status DatabaseStartup::Finish() {
    status_ = Status::Loaded;
    return status_;
}

// Acts only when coming from version 5: 5 to 6 adds the columns, while 0 to 6, 4 to 6 and 5 to 5
// return true untouched.
bool DatabaseStartup::UpgradeTables(DbConnection& connection, int oldVersion, int newVersion, std::string& error) {
    if (oldVersion != 5 || newVersion <= oldVersion) return true;
    struct Added {
        const char* table;
        const char* column;
        const char* sql;
    };
    // The DEFAULT also applies to rows already in the table, so existing accounts read
    // CurrentChapter as 1.
    static const Added ADDED[] = {
        {"EquipmentData", "RemainPoints", "ALTER TABLE EquipmentData ADD RemainPoints INTEGER DEFAULT 0"},
        {"AccountRecord", "CurrentChapter", "ALTER TABLE AccountRecord ADD CurrentChapter INTEGER DEFAULT 1"},
    };
    for (const Added& added : ADDED) {
        // Adding a column that exists is an SQL error. Skipping it lets a run that failed on the
        // second column be repeated after the first was added.
        if (connection.HasColumn(added.table, added.column)) continue;
        if (!connection.Execute(added.sql)) {
            error = std::string("cannot add ") + added.table + "." + added.column + ": " + connection.LastError();
            return false;
        }
    }
    return true;
}

bool DatabaseStartup::StoreVersion() {
    KVStorage::SetInt(SettingsKeys::DB_VERSION, VERSION);
    return KVStorage::Flush();
}

DatabaseStartup::Status DatabaseStartup::Step() {
    if (status_ != Status::Running) return status_;
    ++stepsRun_;
    switch (next_) {
        case Stage::Open: return RunOpen();
        case Stage::UserTables: return RunUserTables();
        case Stage::ImportStatic: return RunImportStatic();
        case Stage::UpgradeTables: return RunUpgradeTables();
        case Stage::StoreVersion: return RunStoreVersion();
        case Stage::CopyLegacy: return RunCopyLegacy();
    }
    return Fail("start-up stepped past its end");
}

DatabaseStartup::Status DatabaseStartup::RunOpen() {
    // Kept before the open check, so the service is there for the caller even when opening fails,
    // and its error text can be used.
    service_ = std::make_shared<DataService>(databaseName_);
    if (!service_->IsOpen()) return Fail(service_->Error());
    next_ = Stage::UserTables;
    return status_;
}

DatabaseStartup::Status DatabaseStartup::RunUserTables() {
    if (!services_.userTables) return Fail("no player tables are registered for the game database");
    if (!services_.userTables->CreateUserTables(service_->connection)) {
        return Fail("cannot create the player tables of " + service_->DatabasePath() + ": " +
                    service_->connection.LastError());
    }
    next_ = Stage::ImportStatic;
    return status_;
}

DatabaseStartup::Status DatabaseStartup::RunImportStatic() {
    storedVersion_ = KVStorage::GetInt(SettingsKeys::DB_VERSION, 0);
    if (!services_.importer) return Fail("no static-data importer is registered for the game database");
    // A stored version equal to VERSION or above needs no import, so with the static tables
    // present the start-up ends here, in its third step. One below, VERSION - 1, fails this test
    // and imports.
    if (storedVersion_ > VERSION - 1) {
        if (services_.importer->HasStaticTables(service_->connection)) return Finish();
        // The version says they were imported, but they are not there: import them again.
        LOG_WARN("the static tables of ", service_->DatabasePath(), " are missing; importing them again");
    }
    if (!services_.importer->ImportDataFromCsv(service_->connection)) {
        return Fail("cannot import the static tables into " + service_->DatabasePath() + ": " +
                    service_->connection.LastError());
    }
    next_ = Stage::UpgradeTables;
    return status_;
}

DatabaseStartup::Status DatabaseStartup::RunUpgradeTables() {
    std::string error;
    if (!UpgradeTables(service_->connection, storedVersion_, VERSION, error)) return Fail(error);
    next_ = Stage::StoreVersion;
    return status_;
}

DatabaseStartup::Status DatabaseStartup::RunStoreVersion() {
    if (!StoreVersion()) return Fail("cannot store the data version in the settings file " + KVStorage::Path());
    // Uses the version found at the start, as the stored one has just been overwritten. Legacy
    // rows are copied only when moving up from 1 to VERSION - 1; a 0 (new or reset) and a repeated
    // import at the current version finish here.
    if (storedVersion_ <= 0 || storedVersion_ >= VERSION || !services_.legacy) return Finish();
    next_ = Stage::CopyLegacy;
    return status_;
}

DatabaseStartup::Status DatabaseStartup::RunCopyLegacy() {
    // Checked once per frame until the legacy database has loaded.
    if (!services_.legacy->IsLoaded()) return status_;
    if (!services_.legacy->SyncToNewDb(service_->connection)) {
        return Fail("cannot copy the legacy saves into " + service_->DatabasePath() + ": " +
                    service_->connection.LastError());
    }
    return Finish();
}
