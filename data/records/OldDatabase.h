#pragma once
// [SECTION] OldDatabase
// The one-time copy of the legacy database (an older save kept by an earlier build's own database
// engine) into the game database, guarded by the settings flag "old_db_sync". The legacy engine is
// reached through ILegacySource; the build ships NoLegacySource (no legacy database: loaded at once,
// empty), so the copy only sets the flag unless a reader for such files is installed.
//
// The copy is one transaction. Copied heroes get new record ids from the database, and the copied
// line-up entries follow them (an entry whose hero was not copied is dropped). Only the first legacy
// account row is copied: the account is a single row, and a second one would collide with its key.

#include <vector>

#include "data/db/DatabaseServices.h"
#include "data/tables/TableEntity.h"
#include "foundation/game/GameEnums.h"

namespace OldDb {

struct AccountRecord : TableEntity {
    int Coins = 1000;
    int Gems = 200;
    int AccountExp = 0;
    int HeroExp = 0;
    int CurrentLevel = 1;
    int AccountLevel = 0;
    int LotteryCardCount = 0;
    int CurrentChapter = 1;
    int CurrentLevelByChapter = 1;
};

struct HeroData : TableEntity {
    int Id = 0;  // the legacy key
    int HeroId = 0;
    int Lv = 0;
    HeroQuality Quality{};
};

struct FightHeroInfo {
    int Id = 0;  // the legacy hero id on the board
    int boardPosition = 0;
};

}  // namespace OldDb

// The legacy database: its three tables listed whole.
class ILegacySource {
public:
    virtual ~ILegacySource() = default;
    virtual bool IsLoaded() const = 0;
    virtual std::vector<OldDb::AccountRecord> AccountRecords() = 0;
    virtual std::vector<OldDb::HeroData> Heroes() = 0;
    virtual std::vector<OldDb::FightHeroInfo> FightHeroInfos() = 0;
};

// What the game ships: there is no legacy database.
class NoLegacySource : public ILegacySource {
public:
    bool IsLoaded() const override { return true; }
    std::vector<OldDb::AccountRecord> AccountRecords() override { return {}; }
    std::vector<OldDb::HeroData> Heroes() override { return {}; }
    std::vector<OldDb::FightHeroInfo> FightHeroInfos() override { return {}; }
};

class OldDatabase : public ILegacyDatabase {
public:
    static constexpr const char* PrefKey_Is_Sync = "old_db_sync";

    // source: not owned; nullptr is the shipped NoLegacySource.
    explicit OldDatabase(ILegacySource* source = nullptr);

    bool IsLoaded() const override;
    // When "old_db_sync" is false: DoSync, then set it true and flush the settings file.
    bool SyncToNewDb(DbConnection& connection) override;
    bool DoSync(DbConnection& connection);

private:
    ILegacySource& Source() const;
    ILegacySource* source_;
};
