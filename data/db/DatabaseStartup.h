#pragma once
// [SECTION] DatabaseStartup
// The start-up of the game database as plain steps, one per frame (the Database component's routine
// calls Step once per frame; tests call it directly):
//   1. open "main2" (DataService) and publish the connection;
//   2. create the player tables;
//   3. read the data version v ("db_version", 0 when absent); v >= 38 ends here, loaded. Otherwise
//      import the static tables;
//   4. from v == 5 only: add EquipmentData.RemainPoints and AccountRecord.CurrentChapter (each skipped
//      when present);
//   5. store 38 and flush the settings file; v <= 0 ends here, loaded. Otherwise wait (frames) until
//      the legacy database has loaded;
//   6. copy the legacy rows once; loaded.
// A failing step ends the start-up Failed with a message naming what failed; nothing after it runs.

#include <memory>
#include <string>

#include "data/db/DataService.h"
#include "data/db/DatabaseServices.h"

class DatabaseStartup {
public:
    enum class Status { Running, Loaded, Failed };

    static constexpr int VERSION = 38;
    static constexpr const char* DB_NAME = "main2";

    explicit DatabaseStartup(DatabaseServices services, std::string databaseName = DB_NAME);

    // Runs the next step. Running: call again next frame.
    Status Step();
    Status GetStatus() const { return status_; }
    const std::string& Failure() const { return failure_; }
    int FramesRun() const { return stepsRun_; }  // calls of Step that ran something, waits included
    int StoredVersion() const { return storedVersion_; }

    // Made by step 1 (nullptr before); its connection is open unless step 1 failed. Shared so that the
    // connection can outlive the start-up.
    const std::shared_ptr<DataService>& Service() const { return service_; }

    // Step 4 on its own: acts only when oldVersion is exactly 5 and newVersion is above it.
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
    int next_ = 1;  // the step Step() runs next
    int stepsRun_ = 0;
    int storedVersion_ = 0;
};
