#pragma once
// [SECTION] DatabaseServices
// What the database start-up needs from the rest of the data layer, as small interfaces so the start-up
// can be built and tested before (and without) them: the player tables, the static-table import and
// the legacy database. Each returns false after logging when it fails; the start-up then stops.

#include <string>

class DbConnection;

class IUserTables {
public:
    virtual ~IUserTables() = default;
    // Creates the player tables in their fixed order (create when missing, add missing columns).
    virtual bool CreateUserTables(DbConnection& connection) = 0;
};

class IStaticDataImporter {
public:
    virtual ~IStaticDataImporter() = default;
    // Drops, re-creates and fills every static table from its data file.
    virtual bool ImportDataFromCsv(DbConnection& connection) = 0;
    // True when every static table is there to be read (the start-up imports again when one is not).
    virtual bool HasStaticTables(DbConnection& connection) = 0;
};

class ILegacyDatabase {
public:
    virtual ~ILegacyDatabase() = default;
    virtual bool IsLoaded() const = 0;  // the legacy database has finished loading
    // Copies the legacy rows once (guarded by its own settings flag).
    virtual bool SyncToNewDb(DbConnection& connection) = 0;
};

// The services used by the next start-up. Pointers are not owned and must outlive it. A missing
// legacy database means there is none (nothing to wait for, nothing to copy); missing user tables or
// importer fail the start-up when they are needed.
struct DatabaseServices {
    IUserTables* userTables = nullptr;
    IStaticDataImporter* importer = nullptr;
    ILegacyDatabase* legacy = nullptr;
};

// The seam that hands the start-up its services: the data layer's own are installed by the
// composition root; none installed gives none (the start-up then fails on the missing player tables).
class IDatabaseServices {
public:
    static constexpr const char* kSeamName = "data.DatabaseServices";
    virtual ~IDatabaseServices() = default;
    virtual DatabaseServices Services() { return {}; }
};
