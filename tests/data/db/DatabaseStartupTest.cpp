/*
 * Drives the database start-up against temporary save folders and checks what it imports,
 * upgrades, copies, refuses and leaves on disk. Fakes take the place of the player tables, the
 * static data importer and the legacy database, and count their calls so that a test can tell
 * which stages ran. The usual path makes a save with one completed start-up, changes its version
 * or damages its files, reopens the settings from disk and steps a second start-up. A derived
 * fixture runs the same start-up as an engine component and counts frames until a waiting routine
 * ends.
 */
#include "data/db/DatabaseStartup.h"

#include <filesystem>
#include <map>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "data/db/Database.h"
#include "data/db/Transaction.h"
#include "data/settings/KVStorage.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/storage/AtomicFile.h"
#include "tests/data/DataTestFolder.h"

namespace {

// Player tables as an older build made them: without the columns version 5 lacked, unless asked.
class FakeUserTables : public IUserTables {
public:
    // Matters only when the tables do not exist yet: with IF NOT EXISTS below, tables already in a
    // save keep the columns they were made with.
    bool withNewColumns = false;
    int calls = 0;
    bool CreateUserTables(DbConnection& db) override {
        ++calls;
        const std::string extraEquipment = withNewColumns ? ", RemainPoints INTEGER" : "";
        const std::string extraAccount = withNewColumns ? ", CurrentChapter INTEGER" : "";
        return db.Execute("CREATE TABLE IF NOT EXISTS EquipmentData(Id INTEGER PRIMARY KEY AUTOINCREMENT, EquipmentId INTEGER" +
                          extraEquipment + ")") &&
               db.Execute("CREATE TABLE IF NOT EXISTS AccountRecord(Id INTEGER PRIMARY KEY, Coins INTEGER" + extraAccount + ")");
    }
};

// Makes a single static table, Hero, whose presence is also its answer to whether the static
// tables exist. Dropping that table therefore makes a save look as if it had never been imported.
class FakeImporter : public IStaticDataImporter {
public:
    bool succeed = true;
    int calls = 0;
    bool ImportDataFromCsv(DbConnection& db) override {
        ++calls;
        // Returns before touching the database, so a failed import leaves no Hero table behind and
        // keeps one that was there.
        if (!succeed) return false;
        // The drop comes first so that importing into a save that already has the table gives one
        // row again, not two.
        return db.Execute("DROP TABLE IF EXISTS Hero") && db.Execute("CREATE TABLE Hero(Id INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT)") &&
               db.Execute("INSERT INTO Hero(Name) VALUES('Ash')");
    }
    bool HasStaticTables(DbConnection& db) override { return db.TableExists("Hero"); }
};

class FakeLegacy : public ILegacyDatabase {
public:
    // While this is false a start-up that needs the legacy copy keeps returning Running; a test
    // can switch it between two steps.
    bool loaded = true;
    int syncs = 0;
    bool IsLoaded() const override { return loaded; }
    bool SyncToNewDb(DbConnection&) override {
        ++syncs;
        return true;
    }
};

// The services a Database component's start-up is given, through its seam.
class FixedServices : public IDatabaseServices {
public:
    explicit FixedServices(DatabaseServices services) : services_(services) {}
    DatabaseServices Services() override { return services_; }

private:
    // Holds only pointers to the fakes, so the fakes must outlive the installed service.
    DatabaseServices services_;
};

// A save made by a completed start-up (its own fakes), then given data version `version`: the state a
// run of that version left behind.
void MakeSave(int version, bool withNewColumns = false) {
    // Fakes of its own keep the calls made here out of the counters that the calling test checks.
    FakeUserTables tables;
    tables.withNewColumns = withNewColumns;
    FakeImporter importer;
    {
        // No legacy database is given: the folder has no stored version yet, and a first run does
        // not copy from one.
        DatabaseStartup startup({&tables, &importer, nullptr});
        for (int frame = 0; frame < 20 && startup.Step() == DatabaseStartup::Status::Running; ++frame) {
        }
        ASSERT_EQ(startup.GetStatus(), DatabaseStartup::Status::Loaded) << startup.Failure();
    }
    // The completed start-up stored the current version, 38; this replaces it with the one the
    // test wants. The flush puts it in the file, and reopening makes later reads come from there.
    KVStorage::SetInt("db_version", version);
    ASSERT_TRUE(KVStorage::Flush());
    KVStorage::Open();
}

class DatabaseStartupTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the installed service is gone before the
    // fakes it points to.
    void TearDown() override { engine::Services::Uninstall<IDatabaseServices>(); }
    // Hands out pointers to the fixture's own fakes, so a test can change a fake while a start-up
    // is running and read its counters afterwards.
    DatabaseServices Services() { return {&tables, &importer, &legacy}; }
    void InstallServices(DatabaseServices services) {
        engine::Services::Install<IDatabaseServices>(std::make_unique<FixedServices>(services));
    }

    // Steps until the start-up ends (at most 20 frames); returns the start-up for inspection.
    std::unique_ptr<DatabaseStartup> Run() {
        auto startup = std::make_unique<DatabaseStartup>(Services());
        for (int frame = 0; frame < 20 && startup->Step() == DatabaseStartup::Status::Running; ++frame) {
        }
        return startup;
    }
    // Unlike MakeSave, this writes only the version and creates no database.
    void StoreVersion(int v) {
        KVStorage::SetInt("db_version", v);
        ASSERT_TRUE(KVStorage::Flush());
    }
    std::string Main2() const { return folder.File("main2"); }

    // Declared first, so it is built before the fakes and removed after them. A test that makes a
    // second DataTestFolder redirects the data folder to that one until it goes out of scope.
    DataTestFolder folder;
    FakeUserTables tables;
    FakeImporter importer;
    FakeLegacy legacy;
};

// Runs one start-up per stored version and checks which stages ran, how many steps they took and
// which version ended up in the file.
TEST_F(DatabaseStartupTest, StoredVersionDecidesImportUpgradeAndLegacyCopy) {
    struct Row {
        int stored;
        bool imports;
        bool upgrades;
        int versionAfter;
        bool copiesLegacy;
        int frames;
    };
    // Version 0 stands for a folder without a save. Versions 5 and 17 are both brought to 38 with
    // an import and a legacy copy, but only 5 gains the new columns. The copy goes with one more
    // frame: 6 against 5 for the first run. Version 38 is current and needs 3 frames, and 40 is
    // newer and must stay 40, not be lowered to 38.
    const Row rows[] = {
        {0, true, false, 38, false, 5},
        {5, true, true, 38, true, 6},
        {17, true, false, 38, true, 6},
        {38, false, false, 38, false, 3},
        {40, false, false, 40, false, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        DataTestFolder fresh;  // a folder of its own per row
        FakeUserTables rowTables;
        FakeImporter rowImporter;
        FakeLegacy rowLegacy;
        if (row.stored != 0) MakeSave(row.stored);
        DatabaseStartup startup({&rowTables, &rowImporter, &rowLegacy});
        DatabaseStartup::Status status = DatabaseStartup::Status::Running;
        int frames = 0;
        // Counts the step that returns Loaded as well: for version 38 the results are Running,
        // Running, Loaded, which makes 3.
        while (status == DatabaseStartup::Status::Running && frames < 20) {
            status = startup.Step();
            ++frames;
        }
        ASSERT_EQ(status, DatabaseStartup::Status::Loaded) << startup.Failure();
        EXPECT_EQ(frames, row.frames);
        // The player tables are requested on each start, even when the version is current; their
        // IF NOT EXISTS makes that harmless to existing rows.
        EXPECT_EQ(rowTables.calls, 1);
        EXPECT_EQ(rowImporter.calls, row.imports ? 1 : 0);
        EXPECT_EQ(rowLegacy.syncs, row.copiesLegacy ? 1 : 0);
        DbConnection& db = startup.Service()->connection;
        // Neither MakeSave nor rowTables creates these columns here, so finding them proves that
        // the upgrade added them.
        EXPECT_EQ(db.HasColumn("EquipmentData", "RemainPoints"), row.upgrades);
        EXPECT_EQ(db.HasColumn("AccountRecord", "CurrentChapter"), row.upgrades);
        fresh.Restart();  // the version must have reached the file
        // The default of -1 tells a version that was never written from a stored 0.
        EXPECT_EQ(KVStorage::GetInt("db_version", -1), row.versionAfter);
        const std::string password = KVStorage::GetString("dbencp", "");
        ASSERT_EQ(password.size(), 9u);
        for (char c : password) EXPECT_NE(std::string(DataService::PASSWORD_ALPHABET).find(c), std::string::npos);
    }
}

TEST_F(DatabaseStartupTest, VersionFiveUpgradeAddsEachColumnOnceEvenWhenPresent) {
    // Has no effect on the saved tables, which exist already; the columns under test come from the
    // MakeSave call.
    tables.withNewColumns = true;
    MakeSave(5, true);  // the player tables hold both columns already
    auto startup = Run();
    // SQLite refuses to add a column whose name the table already has, so reaching Loaded shows
    // that the upgrade looks for each column first.
    ASSERT_EQ(startup->GetStatus(), DatabaseStartup::Status::Loaded) << startup->Failure();
    DbConnection& db = startup->Service()->connection;
    EXPECT_EQ(db.ColumnNames("EquipmentData"), (std::vector<std::string>{"Id", "EquipmentId", "RemainPoints"}));
    EXPECT_EQ(db.ColumnNames("AccountRecord"), (std::vector<std::string>{"Id", "Coins", "CurrentChapter"}));

    std::string error;
    // Called directly, without a start-up, to try the version rule and the repeat on the same open
    // database.
    EXPECT_TRUE(DatabaseStartup::UpgradeTables(db, 4, 38, error));  // only 5 upgrades
    EXPECT_TRUE(DatabaseStartup::UpgradeTables(db, 5, 38, error));  // again: both present, skipped
    EXPECT_EQ(db.ColumnNames("AccountRecord").size(), 3u);
}

// The first run makes the password and a row; the second must open the same file with the same
// password, or the row could not be read back.
TEST_F(DatabaseStartupTest, RestartReusesThePasswordAndKeepsTheData) {
    {
        auto first = Run();
        ASSERT_EQ(first->GetStatus(), DatabaseStartup::Status::Loaded) << first->Failure();
        ASSERT_TRUE(first->Service()->connection.Execute("INSERT INTO EquipmentData(EquipmentId) VALUES(?)", {17}));
    }
    // Read before the restart, so that the later comparison sets the value in memory against the
    // one that came back from the file.
    const std::string password = KVStorage::GetString("dbencp", "");
    folder.Restart();
    // A new importer starts at zero, since the fixture's one has already counted the first run's
    // import.
    FakeImporter secondImporter;
    DatabaseStartup second({&tables, &secondImporter, &legacy});
    // Stepped by hand instead of through Run(), to pin down the status after each frame.
    EXPECT_EQ(second.Step(), DatabaseStartup::Status::Running);
    EXPECT_EQ(second.Step(), DatabaseStartup::Status::Running);
    EXPECT_EQ(second.Step(), DatabaseStartup::Status::Loaded);  // third frame: version 38 stored
    EXPECT_EQ(KVStorage::GetString("dbencp", ""), password);
    EXPECT_EQ(secondImporter.calls, 0);
    auto value = second.Service()->connection.QueryScalar("SELECT EquipmentId FROM EquipmentData");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(sqlvalue_detail::AsInt64(*value), 17);
}

// Each way the password can fail to open the save stops the start-up at its first step with a message
// naming the file, and leaves the database file and the stored password as they were.
TEST_F(DatabaseStartupTest, AnUnopenableSaveStopsWithoutTouchingIt) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; they get the
        // folder as an argument and reach the settings through the static KVStorage.
        void (*spoil)(DataTestFolder&);
        const char* namedFile;
        const char* expected;
    };
    // The changes to the password are flushed because the restart below reads the settings from
    // disk again. A deleted and an empty password give the same message. The last case leaves
    // settings.dat alone and replaces its key file, yet the message must name settings.dat.
    const Case cases[] = {
        {"wrong password", [](DataTestFolder&) { KVStorage::SetString("dbencp", "Wr0ngPass"); KVStorage::Flush(); },
         "main2", "does not open with its password"},
        {"password missing", [](DataTestFolder&) { KVStorage::DeleteKey("dbencp"); KVStorage::Flush(); },
         "main2", "password is missing"},
        {"password empty", [](DataTestFolder&) { KVStorage::SetString("dbencp", ""); KVStorage::Flush(); },
         "main2", "password is missing"},
        {"settings file does not decrypt",
         [](DataTestFolder& f) { engine::AtomicFile::Write(f.File("settings.dat.key"), std::string(32, 'k'), 0600); },
         "settings.dat", "does not decrypt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataTestFolder fresh;
        {
            // Uses the fixture's fakes but writes into `fresh`, which is the current data folder.
            // The block ends this start-up before the save is spoiled.
            auto first = Run();
            ASSERT_EQ(first->GetStatus(), DatabaseStartup::Status::Loaded);
            ASSERT_TRUE(first->Service()->connection.Execute("INSERT INTO AccountRecord(Id, Coins) VALUES(1, 500)"));
        }
        c.spoil(fresh);
        // Without this the settings still in memory would hide a spoiled settings file from the
        // start-up.
        fresh.Restart();
        // Taken after the spoiling and the restart, so the comparison at the end covers only what
        // the refused start-up did.
        const std::string main2 = engine::AtomicFile::Read(fresh.File("main2")).bytes;
        const std::string settings = engine::AtomicFile::Read(fresh.File("settings.dat")).bytes;

        engine::LogCapture log;
        DatabaseStartup startup({&tables, &importer, &legacy});
        EXPECT_EQ(startup.Step(), DatabaseStartup::Status::Failed);
        EXPECT_NE(startup.Failure().find(fresh.File(c.namedFile)), std::string::npos) << startup.Failure();
        EXPECT_NE(startup.Failure().find(c.expected), std::string::npos) << startup.Failure();
        EXPECT_EQ(startup.Step(), DatabaseStartup::Status::Failed);  // nothing after a failed step runs
        EXPECT_TRUE(log.Contains("database start-up failed", engine::LogLevel::Error));
        // Matters for the first case, where the stored password is this text: a failure report
        // must not print it.
        EXPECT_FALSE(log.Contains("Wr0ngPass"));
        EXPECT_EQ(engine::AtomicFile::Read(fresh.File("main2")).bytes, main2);
        EXPECT_EQ(engine::AtomicFile::Read(fresh.File("settings.dat")).bytes, settings);
    }
}

// The counterpart of the refused empty password above: here no database exists yet, so there is
// nothing to lose and a new password may be made.
TEST_F(DatabaseStartupTest, FirstRunWithAnEmptyStoredPasswordMakesANewOne) {
    KVStorage::SetString("dbencp", "");
    ASSERT_TRUE(KVStorage::Flush());
    auto startup = Run();
    ASSERT_EQ(startup->GetStatus(), DatabaseStartup::Status::Loaded) << startup->Failure();
    // Drops the settings held in memory, so the length check reads what was really saved.
    folder.Restart();
    EXPECT_EQ(KVStorage::GetString("dbencp", "").size(), 9u);
}

// The version may move to 38 only after the import has succeeded. Staying at 17 means that the
// next start tries the import again.
TEST_F(DatabaseStartupTest, AFailingImportEndsFailedAndKeepsTheOldVersion) {
    MakeSave(17);
    importer.succeed = false;
    engine::LogCapture log;
    auto startup = Run();
    EXPECT_EQ(startup->GetStatus(), DatabaseStartup::Status::Failed);
    // Opening is step 1, the player tables are step 2, and the import fails in step 3; the legacy
    // copy comes later and is never reached.
    EXPECT_EQ(startup->FramesRun(), 3);
    EXPECT_NE(startup->Failure().find("cannot import the static tables"), std::string::npos);
    folder.Restart();
    EXPECT_EQ(KVStorage::GetInt("db_version", 0), 17);
    EXPECT_EQ(legacy.syncs, 0);
}

TEST_F(DatabaseStartupTest, LegacyCopyWaitsUntilTheLegacyDatabaseHasLoaded) {
    MakeSave(20);
    legacy.loaded = false;
    DatabaseStartup startup(Services());
    // The table above expects a save at version 17 to finish in 6 frames, so 8 steps that all
    // return Running go past the point where this one would otherwise have ended.
    for (int frame = 0; frame < 8; ++frame) ASSERT_EQ(startup.Step(), DatabaseStartup::Status::Running);
    EXPECT_EQ(legacy.syncs, 0);
    legacy.loaded = true;
    // One step is enough once the legacy database is there: it copies and finishes in the same
    // frame.
    EXPECT_EQ(startup.Step(), DatabaseStartup::Status::Loaded);
    EXPECT_EQ(legacy.syncs, 1);
}

TEST_F(DatabaseStartupTest, PasswordsUseTheWholeAlphabet) {
    const std::string alphabet = DataService::PASSWORD_ALPHABET;
    ASSERT_EQ(alphabet.size(), 70u);
    const std::string drawn = DataService::Cp(7000);
    ASSERT_EQ(drawn.size(), 7000u);
    for (char c : alphabet) {
        const auto count = std::count(drawn.begin(), drawn.end(), c);
        // An even draw gives 7000 / 70 = 100 of each character with a standard deviation of about
        // 10, so the limits lie at least six deviations away. Chance will hardly ever cross them,
        // while a character that is left out or strongly favoured will.
        EXPECT_GT(count, 40) << c;  // about 100 each
        EXPECT_LT(count, 180) << c;
    }
    EXPECT_NE(DataService::Cp(9), DataService::Cp(9));
}

// The component runs the same steps, one per frame, under the engine's frame loop.
class DatabaseComponentTest : public DatabaseStartupTest {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override {
        // The engine is reset first, while the services and the fakes behind them still exist; the
        // base class then uninstalls the services.
        engine::Engine::Reset();
        DatabaseStartupTest::TearDown();
    }

    // Starts a routine that waits on the published component; returns the frame it ended in.
    int WaitFrames() {
        engine::SceneObject* launch = engine::SceneObject::Create("Launch");
        launch->AddComponent<Database>();
        engine::Engine::Tick(1.f / 60.f);  // Start: step 1 runs and publishes the component
        EXPECT_NE(Database::Instance(), nullptr);
        // EXPECT does not leave the function, and Wait would use the null instance. The -1 matches
        // no expected frame count.
        if (!Database::Instance()) return -1;
        bool done = false;
        // Started after the start-up's own routine, so it is resumed later in the same frame and
        // sees the end without a frame's delay.
        engine::RoutineScheduler::Main().Start(Wait(done), 0, "wait");
        int frames = 1;
        while (!done && frames < 30) {
            engine::Engine::Tick(1.f / 60.f);
            ++frames;
        }
        return frames;
    }
    // WaitForLoad ends on success and on failure alike, so `done` says only that the start-up is
    // over; the tests ask the component which it was.
    static engine::Routine Wait(bool& done) {
        co_await Database::Instance()->WaitForLoad();
        done = true;
    }
};

TEST_F(DatabaseComponentTest, WaitForLoadEndsWhenLoaded) {
    InstallServices(Services());
    const int frames = WaitFrames();
    ASSERT_NE(Database::Instance(), nullptr);
    EXPECT_TRUE(Database::Instance()->IsLoaded());
    EXPECT_FALSE(Database::Instance()->HasFailed());
    // The same 5 frames as for version 0 in the table of stored versions, since the folder is new
    // here too.
    EXPECT_EQ(frames, 5);
    ASSERT_NE(Database::Connection(), nullptr);
    EXPECT_TRUE(Database::Connection()->TableExists("Hero"));
}

TEST_F(DatabaseComponentTest, WaitingBeforeTheFirstStepAndAfterTheEnd) {
    InstallServices(Services());
    engine::SceneObject* launch = engine::SceneObject::Create("Launch");
    Database* database = launch->AddComponent<Database>();
    // Started before the component's first step: not published yet, so it waits.
    engine::RoutineHandle early = engine::RoutineScheduler::Main().Start(database->WaitForLoad(), 0, "early");
    EXPECT_TRUE(early.IsRunning());
    int frames = 0;
    while (early.IsRunning() && frames < 30) {
        engine::Engine::Tick(1.f / 60.f);
        ++frames;
    }
    // Started before the start-up routine, it is resumed before it in every frame: it sees the end of
    // frame 5's step one frame later.
    EXPECT_EQ(frames, 6);
    EXPECT_TRUE(database->IsLoaded());
    // Started after the end: over at once.
    engine::RoutineHandle late = engine::RoutineScheduler::Main().Start(database->WaitForLoad(), 0, "late");
    // Checked without a tick in between: the routine must run to its end inside Start.
    EXPECT_FALSE(late.IsRunning());
}

TEST_F(DatabaseComponentTest, WaitForLoadEndsWhenTheStartUpFails) {
    engine::LogCapture log;
    // The database still opens in step 1, so the component is published and can be waited on
    // before it fails.
    InstallServices({nullptr, &importer, &legacy});  // no player tables: step 2 fails
    const int frames = WaitFrames();
    ASSERT_NE(Database::Instance(), nullptr);
    EXPECT_FALSE(Database::Instance()->IsLoaded());
    EXPECT_TRUE(Database::Instance()->HasFailed());
    EXPECT_NE(Database::Instance()->FailureMessage().find("player tables"), std::string::npos);
    EXPECT_EQ(frames, 2);
}

}  // namespace

namespace {

// Every file of the folder with its bytes and mode, to see that a refusal changed nothing.
struct FileState {
    std::string bytes;
    std::filesystem::perms mode;
    // Compares bytes and mode together, so a changed permission counts as a change even when the
    // content is the same. Comparing two snapshots relies on it.
    bool operator==(const FileState&) const = default;
};

// Keyed by file name, so a file that was added or removed shows up as a difference too. Subfolders
// are not entered.
std::map<std::string, FileState> Snapshot(const std::string& dir) {
    std::map<std::string, FileState> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        files[entry.path().filename().string()] = {engine::AtomicFile::Read(entry.path().string()).bytes,
                                                   entry.status().permissions()};
    }
    return files;
}

void Truncate(const std::string& path, std::uintmax_t size) { std::filesystem::resize_file(path, size); }

// Takes away only the write bits, so the file or folder can still be read and the refusal must
// come from the missing write permission.
void MakeReadOnly(const std::string& path) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                           std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
}

}  // namespace

// A save that was made and then damaged is refused at the first step, with a message naming the file
// at fault; no file of the folder is written, made or removed.
TEST_F(DatabaseStartupTest, DamagedSavesAreRefusedNamingTheFileAndNothingIsOverwritten) {
    struct Case {
        const char* name;
        void (*spoil)(DataTestFolder&);
        const char* namedFile;  // "" for the folder itself
        const char* expected;
    };
    // An emptied and a deleted database share one message, while one that has lost part of its
    // content counts as damaged. With the settings deleted the blame falls on main2, because the
    // database is still there but its password is gone. With only the key file deleted it falls on
    // settings.dat, which can no longer be read.
    const Case cases[] = {
        {"database emptied", [](DataTestFolder& f) { Truncate(f.File("main2"), 0); }, "main2", "missing or empty"},
        {"database deleted", [](DataTestFolder& f) { std::filesystem::remove(f.File("main2")); }, "main2",
         "missing or empty"},
        {"database truncated",
         [](DataTestFolder& f) { Truncate(f.File("main2"), std::filesystem::file_size(f.File("main2")) / 2); },
         "main2", "damaged"},
        {"database short of its last page",
         [](DataTestFolder& f) { Truncate(f.File("main2"), std::filesystem::file_size(f.File("main2")) - 4096); },
         "main2", "damaged"},
        {"database read-only", [](DataTestFolder& f) { MakeReadOnly(f.File("main2")); }, "main2", "read-only"},
        {"folder read-only", [](DataTestFolder& f) { MakeReadOnly(f.Path()); }, "", "read-only"},
        {"settings read-only", [](DataTestFolder& f) { MakeReadOnly(f.File("settings.dat")); }, "settings.dat",
         "read-only"},
        {"settings truncated", [](DataTestFolder& f) { Truncate(f.File("settings.dat"), 10); }, "settings.dat",
         "cannot be read"},
        {"settings deleted", [](DataTestFolder& f) { std::filesystem::remove(f.File("settings.dat")); }, "main2",
         "password is missing"},
        {"settings key deleted", [](DataTestFolder& f) { std::filesystem::remove(f.File("settings.dat.key")); },
         "settings.dat", "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataTestFolder fresh;
        {
            auto first = Run();
            ASSERT_EQ(first->GetStatus(), DatabaseStartup::Status::Loaded) << first->Failure();
            DbConnection& db = first->Service()->connection;
            ASSERT_TRUE(db.Execute("INSERT INTO AccountRecord(Id, Coins) VALUES(1, 500)"));
            // Enough rows that the file spans many pages.
            Transaction tx(db);
            // One transaction around the 400 inserts makes them a single commit; it must be
            // committed before the block ends and the connection goes away.
            for (int i = 0; i < 400; ++i) ASSERT_TRUE(db.Execute("INSERT INTO EquipmentData(EquipmentId) VALUES(?)", {i}));
            ASSERT_TRUE(tx.Commit());
        }
        c.spoil(fresh);
        fresh.Restart();
        // Taken after the restart, so whatever reopening the settings does to the folder is not
        // put down to the start-up.
        const auto before = Snapshot(fresh.Path());

        engine::LogCapture log;
        DatabaseStartup startup(Services());
        EXPECT_EQ(startup.Step(), DatabaseStartup::Status::Failed);
        const std::string named = *c.namedFile ? fresh.File(c.namedFile) : fresh.Path();
        EXPECT_NE(startup.Failure().find(named), std::string::npos) << startup.Failure();
        EXPECT_NE(startup.Failure().find(c.expected), std::string::npos) << startup.Failure();
        EXPECT_EQ(Snapshot(fresh.Path()), before);
        // Gives the owner write access to the folder again, without which its files could not be
        // removed by the destructor of `fresh`. The checks since the damage are all EXPECTs, so
        // this is reached even when one of them fails.
        std::filesystem::permissions(fresh.Path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    }
}

// The version says the static tables were imported, but they are gone (an earlier build's failed
// import, a hand-edited file): they are imported again instead of being trusted.
TEST_F(DatabaseStartupTest, MissingStaticTablesAreImportedEvenWhenTheVersionSaysTheyWere) {
    MakeSave(38);
    {
        // Opens the save directly with its stored password, since a start-up would not remove the
        // table. The block closes this connection before the start-up opens the file.
        DbConnection db;
        ASSERT_TRUE(db.Open(Main2(), KVStorage::GetString("dbencp", "")));
        ASSERT_TRUE(db.Execute("DROP TABLE Hero"));
    }
    auto startup = Run();
    ASSERT_EQ(startup->GetStatus(), DatabaseStartup::Status::Loaded) << startup->Failure();
    // At version 38 the table of stored versions expects no import, so this one can only come from
    // the check for the static tables.
    EXPECT_EQ(importer.calls, 1);
    EXPECT_TRUE(startup->Service()->connection.TableExists("Hero"));
    folder.Restart();
    EXPECT_EQ(KVStorage::GetInt("db_version", 0), 38);
}

// The database and its journal files are the owner's alone, as the settings files are, whatever the
// umask; a file an older build left readable by others is closed to them.
TEST_F(DatabaseStartupTest, TheDatabaseAndItsJournalFilesAreOwnerOnly) {
    // With this umask a file created with mode 0666 would end up as 0644, readable by others, so
    // the owner-only mode found below must have been set on purpose.
    const mode_t previous = ::umask(022);
    {
        auto startup = Run();
        ASSERT_EQ(startup->GetStatus(), DatabaseStartup::Status::Loaded) << startup->Failure();
        // Checked while the start-up is still alive, because SQLite normally removes the -wal and
        // -shm files when the last connection closes.
        for (const char* name : {"main2", "main2-wal", "main2-shm", "settings.dat", "settings.dat.key"}) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(std::filesystem::exists(folder.File(name)));
            EXPECT_EQ(std::filesystem::status(folder.File(name)).permissions() & std::filesystem::perms::all,
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        }
    }
    // Turns 0600 into 0644, as an older build could have left it; the next start-up has to bring
    // it back to 0600.
    std::filesystem::permissions(Main2(), std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    folder.Restart();
    {
        auto startup = Run();
        ASSERT_EQ(startup->GetStatus(), DatabaseStartup::Status::Loaded) << startup->Failure();
        EXPECT_EQ(std::filesystem::status(Main2()).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    ::umask(previous);
}
