#pragma once
// [SECTION] DatabaseStartup
// The start-up of the game database as plain steps, one per frame (the Database component's routine
// calls Step once per frame; tests call it directly), in this order:
//   Open          open "main2" (DataService) and publish the connection;
//   UserTables    create the player tables;
//   ImportStatic  read the data version v ("db_version", 0 when absent); v >= 38 with the static
//                 tables present ends here, loaded. Otherwise import the static tables (also at
//                 v >= 38 when the importer finds its tables missing);
//   UpgradeTables from v == 5 only: add EquipmentData.RemainPoints and AccountRecord.CurrentChapter
//                 (each skipped when present);
//   StoreVersion  store 38 and flush the settings file; v <= 0 ends here, loaded. Otherwise wait
//                 (frames) until the legacy database has loaded;
//   CopyLegacy    copy the legacy rows once; loaded.
// A failing step ends the start-up Failed with a message naming what failed; nothing after it runs.

#include <memory>
#include <string>

#include "data/db/DataService.h"
#include "data/db/DatabaseServices.h"

class DatabaseStartup {
public:
    enum class Status { Running, Loaded, Failed };
    enum class Stage { Open, UserTables, ImportStatic, UpgradeTables, StoreVersion, CopyLegacy };

    static constexpr int VERSION = 38;
    static constexpr const char* DB_NAME = "main2";

    explicit DatabaseStartup(DatabaseServices services, std::string databaseName = DB_NAME);

    // Runs the next step. Running: call again next frame.
    Status Step();
    Status GetStatus() const { return status_; }
    const std::string& Failure() const { return failure_; }
    int FramesRun() const { return stepsRun_; }  // calls of Step that ran something, waits included
    int StoredVersion() const { return storedVersion_; }

    Stage NextStage() const { return next_; }  // the step the next call runs (the last one run, once ended)

    // Made by Open (nullptr before); its connection is open unless Open failed. Shared so that the
    // connection can outlive the start-up.
    const std::shared_ptr<DataService>& Service() const { return service_; }

    // UpgradeTables on its own: acts only when oldVersion is exactly 5 and newVersion is above it.
    static bool UpgradeTables(DbConnection& connection, int oldVersion, int newVersion, std::string& error);

private:
    Status Fail(std::string message);
    Status Finish();
    bool StoreVersion();

    DatabaseServices services_;
    std::string databaseName_;
    std::shared_ptr<DataService> service_;
    Status status_ = Status::Running;
    std::string failure_;
    Status RunOpen();
    Status RunUserTables();
    Status RunImportStatic();
    Status RunUpgradeTables();
    Status RunStoreVersion();
    Status RunCopyLegacy();

    Stage next_ = Stage::Open;
    int stepsRun_ = 0;
    int storedVersion_ = 0;
};
