/*
 * Copies a legacy save into the new database and remembers in the key-value settings that it was
 * done. SyncToNewDb checks the flag, lets DoSync copy everything in one transaction, and sets the
 * flag after that commit. Heroes receive new record ids on the way, so the line-up is translated
 * through a map filled while they are inserted.
 */
#include "data/records/OldDatabase.h"

#include <unordered_map>
#include <unordered_set>

#include "data/db/DbConnection.h"
#include "data/db/Transaction.h"
#include "data/records/AccountRecord.h"
#include "data/records/FightHeroInfo.h"
#include "data/records/HeroData.h"
#include "data/settings/KVStorage.h"
#include "engine/core/Log.h"

OldDatabase::OldDatabase(ILegacySource* source) : source_(source) {}

ILegacySource& OldDatabase::Source() const {
    // Stands in when no source was given, so the other methods need no null check.
    static NoLegacySource none;
    return source_ ? *source_ : none;
}

bool OldDatabase::IsLoaded() const { return Source().IsLoaded(); }

bool OldDatabase::SyncToNewDb(DbConnection& connection) {
    if (KVStorage::GetBool(PrefKey_Is_Sync, false)) return true;
    // A failed copy leaves the flag unset, so a later call tries again.
    if (!DoSync(connection)) return false;
    KVStorage::SetBool(PrefKey_Is_Sync, true);
    return KVStorage::Flush();
}

bool OldDatabase::DoSync(DbConnection& db) {
    ILegacySource& source = Source();
    const std::vector<OldDb::AccountRecord> accounts = source.AccountRecords();
    const std::vector<OldDb::HeroData> heroes = source.Heroes();
    const std::vector<OldDb::FightHeroInfo> lineUp = source.FightHeroInfos();

    Transaction tx(db);
    bool ok = tx.Active();
    if (ok && !accounts.empty()) {
        if (accounts.size() > 1) LOG_WARN("the legacy save holds ", accounts.size(), " account rows; the first is taken over");
        const OldDb::AccountRecord& old = accounts.front();
        AccountRecord account;  // Id 0: read before the row the record base makes
        account.Coins = old.Coins;
        account.Gems = old.Gems;
        account.AccountExp = old.AccountExp;
        account.HeroExp = old.HeroExp;
        account.CurrentLevel = old.CurrentLevel;
        account.AccountLevel = old.AccountLevel;
        account.LotteryCardCount = old.LotteryCardCount;
        account.CurrentChapter = old.CurrentChapter;
        account.CurrentLevelByChapter = old.CurrentLevelByChapter;
        ok = db.Insert(account);
    }
    std::unordered_map<int, int> newIds;  // legacy hero id -> new record id
    // Must run before the line-up loop, which needs newIds complete. If legacy hero 3 is stored as
    // record 12, its board entry is written with 12.
    for (const OldDb::HeroData& old : heroes) {
        if (!ok) break;
        HeroData record;
        record.HeroId = old.HeroId;
        record.Lv = old.Lv;
        record.Quality = old.Quality;
        ok = db.Insert(record);
        if (ok) newIds[old.Id] = record.Id;
    }
    std::unordered_set<int> placed;
    for (const OldDb::FightHeroInfo& old : lineUp) {
        if (!ok) break;
        auto it = newIds.find(old.Id);
        if (it == newIds.end()) {
            LOG_WARN("legacy line-up entry of hero ", old.Id, " dropped: that hero was not in the legacy save");
            continue;
        }
        // The first entry of a hero wins; later ones are skipped without failing the copy.
        if (!placed.insert(old.Id).second) continue;  // a hero stands on the board once
        FightHeroInfo entry(it->second, old.boardPosition);
        ok = db.Insert(entry);
    }
    // A source without rows also commits and counts as done.
    if (!ok || !tx.Commit()) {
        LOG_ERROR("the legacy save was not copied: ", db.LastError());
        return false;
    }
    return true;
}
