/*
 * Keeps the player's heroes and the board line-up in two lists that mirror their database tables.
 * Init loads both at construction and turns to GiveGuideHero when the collection is empty. Single
 * additions go through AddRecord, which writes the row before it touches the list; hero removals
 * go through RemoveRecords, which edits the lists after its commit. A batch inside a caller's
 * transaction takes two steps: InsertHeroes writes rows and counters, and AdoptHeroes, called
 * after the commit, brings the list and the loaded counter into line. A line-up entry refers to a
 * collection record by its Id, not by the hero-table id.
 */
#include "data/records/HeroStore.h"

#include <algorithm>
#include <unordered_map>

#include "data/DatabaseHelper.h"
#include "data/db/SaveWrites.h"
#include "data/db/Transaction.h"
#include "data/records/GameCounter.h"
#include "foundation/Reg.h"
#include "engine/core/Services.h"
#include "foundation/events/EventDispatcherExtension.h"

namespace {

// UpgradeStar sends this too, so a listener cannot take the event as proof that a record was
// added.
void SendNewCard() { EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::GET_NEW_CARD); }

}  // namespace

HeroStore::HeroStore() { Init(); }

void HeroStore::Init() {
    DatabaseHelper& db = DatabaseHelper::Instance();
    collectedHeroes = db.GetUserHeroData();
    fightHeroInfos.clear();
    for (FightHeroInfo& info : db.GetFightHeroInfo()) fightHeroInfos.push_back(std::make_shared<FightHeroInfo>(info));
    // Checked after both lists are loaded, because GiveGuideHero appends to them and reads the new
    // record back from the end of collectedHeroes.
    if (collectedHeroes.empty()) GiveGuideHero();
}

// Stores the hero and its board place in one transaction, then sends the event, then moves the
// guide's marker. Runs on an empty collection, which is why a failure can simply clear the hero
// list.
void HeroStore::GiveGuideHero() {
    IRecruitGuide& guide = engine::Services::Get<IRecruitGuide>();
    int heroId = 0;
    if (!guide.NextGuideHero(heroId)) return;
    DatabaseHelper& helper = DatabaseHelper::Instance();
    DbConnection* db = helper.Connection();
    if (!db || !db->IsOpen()) {
        LOG_ERROR("the first hero was not given: the game database is not open");
        return;
    }
    GameCounter& counter = GameCounter::Instance();
    // AddRecord advances the loaded counter before the commit is known to succeed, so its values
    // are copied first and put back if the transaction fails.
    const GameCounter counterBefore = counter;
    Transaction tx(*db);
    // The silent variant is used because a listener must not hear of a hero that may still be
    // rolled back.
    bool ok = tx.Active() && AddDefaultQualityHeroSilently(heroId, 1) != nullptr;
    // The && chain matters: back() on an empty list is undefined, and it is reached only when the
    // add above succeeded and appended the record.
    ok = ok && UpdateFightHero(1, collectedHeroes.back()->Id) && tx.Commit();
    if (!ok) {
        if (tx.Active()) tx.Rollback();
        collectedHeroes.clear();
        fightHeroInfos.clear();
        counter.AcquireHeroesNum = counterBefore.AcquireHeroesNum;
        counter.CollectEliteHeroes = counterBefore.CollectEliteHeroes;
        counter.AccumulateCoins = counterBefore.AccumulateCoins;
        SaveFailures::Report("the first hero could not be saved to " + db->Path() + " (" + db->LastError() + ")");
        return;
    }
    SendNewCard();
    // The hero is committed by now, so a marker that cannot be saved is reported and the hero
    // stays.
    if (!guide.MarkGuideHeroGiven()) SaveFailures::Report("the first-recruit guide's progress could not be saved");
}

// [SECTION] heroes

std::shared_ptr<HeroData> HeroStore::AddRecord(HeroData record, bool isDispatchEvent) {
    // The row goes in first, so a refused insert leaves the list, the event and the counter
    // untouched.
    if (!DatabaseHelper::Instance().InsertItem(record)) {
        LOG_ERROR("hero ", record.HeroId, " not added: the database refused it");
        return nullptr;
    }
    auto added = std::make_shared<HeroData>(std::move(record));
    collectedHeroes.push_back(added);
    // Sent after the append, so a listener that searches the collection finds the new record.
    if (isDispatchEvent) SendNewCard();
    GameCounter::Instance().RecordHeroProgress(*added);
    return added;
}

std::shared_ptr<HeroData> HeroStore::AddHero(int heroId, HeroQuality quality, int lv) {
    return AddRecord(HeroData(heroId, lv, quality, 1), true);
}

std::shared_ptr<HeroData> HeroStore::AddDefaultQualityHero(int heroId, int lv) {
    // The table row is needed for its quality, which the caller does not supply; an unknown id
    // ends here before anything is written.
    std::shared_ptr<::Hero> row = DatabaseHelper::Instance().GetHeroById(heroId);
    if (!row) {
        LOG_ERROR("hero ", heroId, " not added: the hero table has no such hero");
        return nullptr;
    }
    return AddRecord(HeroData(heroId, lv, row->Quality, 1), true);
}

std::shared_ptr<HeroData> HeroStore::AddDefaultQualityHeroSilently(int heroId, int lv) {
    std::shared_ptr<::Hero> row = DatabaseHelper::Instance().GetHeroById(heroId);
    if (!row) {
        LOG_ERROR("hero ", heroId, " not added: the hero table has no such hero");
        return nullptr;
    }
    return AddRecord(HeroData(heroId, lv, row->Quality, 1), false);
}

void HeroStore::AddHeroes(const std::vector<Hero>& heroes) {
    // Each row is added on its own: one that is refused is logged by AddRecord and the loop goes
    // on with the next. The event is held back here so that the batch sends it once.
    for (const Hero& hero : heroes) AddRecord(HeroData(hero.Id, 1, hero.Quality, 1), false);
    SendNewCard();
}

// Writes rows and counters but leaves the loaded state alone, since the caller may still roll
// back. For three heroes of which the second is refused, the result is false and an empty
// `inserted`, while the first row still sits in the caller's open transaction until that is rolled
// back.
bool HeroStore::InsertHeroes(const std::vector<Hero>& heroes, std::vector<HeroData>& inserted) {
    inserted.clear();
    for (const Hero& hero : heroes) {
        HeroData record(hero.Id, 1, hero.Quality, 1);
        if (!DatabaseHelper::Instance().InsertItem(record)) {
            LOG_ERROR("hero ", hero.Id, " not added: the database refused it");
            // Emptied so that a partly inserted batch cannot reach AdoptHeroes.
            inserted.clear();
            return false;
        }
        inserted.push_back(std::move(record));
    }
    // The quests' hero counters go in the same transaction as the rows; the loaded counter follows in
    // AdoptHeroes, once the caller has committed.
    GameCounter counted = GameCounter::Instance();
    // `counted` is a copy; counting on the loaded counter here would leave it ahead of the
    // database after a rollback.
    for (const HeroData& record : inserted) counted.CountHero(record);
    if (!counted.Update()) {
        LOG_ERROR("heroes not added: the database refused the hero counters");
        inserted.clear();
        return false;
    }
    return true;
}

// Call it once per committed batch: each call appends the records and counts them again in memory.
// The returned pointers share the very objects held in collectedHeroes, so a change through one
// shows in the other.
std::vector<std::shared_ptr<HeroData>> HeroStore::AdoptHeroes(std::vector<HeroData> inserted) {
    std::vector<std::shared_ptr<HeroData>> adopted;
    for (HeroData& record : inserted) {
        auto added = std::make_shared<HeroData>(std::move(record));
        collectedHeroes.push_back(added);
        GameCounter::Instance().CountHero(*added);  // already written with the rows
        adopted.push_back(std::move(added));
    }
    if (!adopted.empty()) SendNewCard();
    return adopted;
}

bool HeroStore::UpgradeHero(HeroData& heroData) {
    ++heroData.Lv;
    return DatabaseHelper::Instance().UpdateItem(heroData);
}

bool HeroStore::UpgradeStar(HeroData& heroData) {
    // A hero at its cap is left as it is, with no write and no event. With the caps of StarCap, a
    // Mythic hero at 6 stars goes to 7 and is then refused; a Rare one is refused at 5.
    if (heroData.Star >= StarCap(heroData.Quality)) return false;
    ++heroData.Star;
    const bool saved = DatabaseHelper::Instance().UpdateItem(heroData);
    SendNewCard();
    return saved;
}

// Works in two phases: all database changes inside the transaction, then the lists. Nothing in
// memory is edited before the commit, so a failure has nothing to undo there.
bool HeroStore::RemoveRecords(const std::vector<std::shared_ptr<HeroData>>& records) {
    if (records.empty()) return true;
    DatabaseHelper& helper = DatabaseHelper::Instance();
    DbConnection* db = helper.Connection();
    if (!db || !db->IsOpen()) {
        LOG_ERROR("heroes not removed: the game database is not open");
        return false;
    }
    Transaction tx(*db);
    bool ok = tx.Active();
    // Entries are only collected here. Erasing them at once would invalidate the loop over
    // fightHeroInfos and lose them from memory if a later statement failed.
    std::vector<std::shared_ptr<FightHeroInfo>> leaving;
    for (const auto& record : records) {
        if (!ok) break;
        ok = helper.DeleteItem(*record);
        for (const auto& info : fightHeroInfos) {
            if (ok && info->Id == record->Id) {
                ok = helper.DeleteItem(*info);
                leaving.push_back(info);
            }
        }
        // Its items stay the player's, worn by nobody.
        if (ok) ok = db->Execute("UPDATE EquipmentData SET HeroDataId=0 WHERE HeroDataId=?", {ToSqlValue(record->Id)});
    }
    if (!ok || !tx.Commit()) {
        LOG_ERROR("heroes not removed: the database refused the change (", db->LastError(), ")");
        return false;
    }
    // Matches by shared pointer, not by Id, so the caller must pass the pointers held in the list;
    // a copy of a record would lose its row but stay in the collection.
    auto gone = [&](const std::shared_ptr<HeroData>& h) {
        return std::find(records.begin(), records.end(), h) != records.end();
    };
    collectedHeroes.erase(std::remove_if(collectedHeroes.begin(), collectedHeroes.end(), gone), collectedHeroes.end());
    auto off = [&](const std::shared_ptr<FightHeroInfo>& f) {
        return std::find(leaving.begin(), leaving.end(), f) != leaving.end();
    };
    fightHeroInfos.erase(std::remove_if(fightHeroInfos.begin(), fightHeroInfos.end(), off), fightHeroInfos.end());
    return true;
}

bool HeroStore::RemoveCollectedHero(const HeroData& heroData) {
    // Compares addresses: a copy with equal fields is not found and gives false. After a
    // successful removal the reference is valid only if someone else still shares the record.
    auto it = std::find_if(collectedHeroes.begin(), collectedHeroes.end(),
                           [&](const std::shared_ptr<HeroData>& h) { return h.get() == &heroData; });
    if (it == collectedHeroes.end()) return false;
    return RemoveRecords({*it});
}

bool HeroStore::RemoveCollectedHero(int heroDataId) {
    // The matches are gathered before the removal, since RemoveRecords erases from the list being
    // walked here.
    std::vector<std::shared_ptr<HeroData>> matches;
    for (const auto& h : collectedHeroes) {
        if (h->Id == heroDataId) matches.push_back(h);
    }
    if (matches.empty()) return false;
    return RemoveRecords(matches);
}

// [SECTION] line-up

bool HeroStore::UpdateFightHero(int boardPosition, int recordId) {
    DatabaseHelper& db = DatabaseHelper::Instance();
    for (const auto& info : fightHeroInfos) {
        if (info->Id == recordId) {
            info->boardPosition = boardPosition;
            return db.UpdateItem(*info);
        }
    }
    auto info = std::make_shared<FightHeroInfo>(recordId, boardPosition);
    if (!db.InsertItem(*info)) return false;
    fightHeroInfos.push_back(std::move(info));
    return true;
}

// An empty position gives nullptr, which the overload below ignores.
void HeroStore::RemoveFightHero(int boardPosition) { RemoveFightHero(GetFightHeroInfoByPosition(boardPosition)); }

void HeroStore::RemoveFightHero(const FightHeroInfo* fightHeroInfo) {
    if (!fightHeroInfo) return;
    auto it = std::find_if(fightHeroInfos.begin(), fightHeroInfos.end(),
                           [&](const std::shared_ptr<FightHeroInfo>& f) { return f.get() == fightHeroInfo; });
    if (it == fightHeroInfos.end()) return;
    std::shared_ptr<FightHeroInfo> keep = *it;  // the caller's pointer may be this very entry
    fightHeroInfos.erase(it);
    DatabaseHelper::Instance().DeleteItem(*keep);
}

// The list owns the entry, so the raw pointer must not be kept past its removal.
FightHeroInfo* HeroStore::GetFightHeroInfoByPosition(int boardPosition) const {
    for (const auto& info : fightHeroInfos) {
        if (info->boardPosition == boardPosition) return info.get();
    }
    return nullptr;
}

// [SECTION] lookups

std::shared_ptr<HeroData> HeroStore::GetHeroDataByRecordID(int recordId) const {
    for (const auto& h : collectedHeroes) {
        if (h->Id == recordId) return h;
    }
    return nullptr;
}

bool HeroStore::IsHaveHero(int heroId) const {
    return std::any_of(collectedHeroes.begin(), collectedHeroes.end(), [&](const auto& h) { return h->HeroId == heroId; });
}

int HeroStore::GetConfigStatus(int id, int) const {
    return std::any_of(fightHeroInfos.begin(), fightHeroInfos.end(), [&](const auto& f) { return f->Id == id; }) ? 1 : 0;
}

int HeroStore::GetOwnedEliteCount() const {
    return static_cast<int>(std::count_if(collectedHeroes.begin(), collectedHeroes.end(), [](const auto& h) {
        // Relies on the enum's numeric order: a new quality has to be placed on the correct side
        // of Rare. Rare itself is not counted.
        return static_cast<int>(h->Quality) > static_cast<int>(HeroQuality::Rare);
    }));
}

std::shared_ptr<HeroData> HeroStore::TryGetCanMergeHero() const {
    std::map<std::pair<int, int>, int> counts;
    for (const auto& h : collectedHeroes) {
        // Walks the list in order and stops at the first group to reach three. With hero 5 at
        // stars 1, 2, 1, 1 the counts for star 1 reach 3 at the fourth record, which is returned.
        // Quality is not part of the key.
        if (++counts[{h->HeroId, h->Star}] == 3) return h;
    }
    return nullptr;
}

// [SECTION] legacy migration

bool HeroStore::IterationCollectedHeroes(const std::vector<RoleCardData>& cards) {
    DatabaseHelper& helper = DatabaseHelper::Instance();
    DbConnection* db = helper.Connection();
    if (!db || !db->IsOpen()) {
        LOG_ERROR("legacy heroes not taken over: the game database is not open");
        return false;
    }
    // These copies share the same record objects; they restore which records are listed, not the
    // fields inside them.
    const auto before = collectedHeroes;
    const auto lineUpBefore = fightHeroInfos;
    Transaction tx(*db);
    // RemoveRecords opens a Transaction of its own on this connection while tx is open, so any
    // change to Transaction must keep that nesting working. If it fails it has not edited the
    // lists, so no restore is needed here.
    if (!tx.Active() || !RemoveRecords(before)) return false;
    std::vector<std::shared_ptr<HeroData>> added;
    bool ok = true;
    for (const RoleCardData& card : cards) {
        // The replacements start at star 1. An empty `cards` is accepted and leaves an empty
        // collection.
        HeroData record(card.heroId, card.heroLv, card.quality, 1);
        if (!helper.InsertItem(record)) {
            ok = false;
            break;
        }
        added.push_back(std::make_shared<HeroData>(std::move(record)));
    }
    if (!ok || !tx.Commit()) {
        // RemoveRecords has already taken the old heroes out of both lists by this point, so both
        // must be put back.
        collectedHeroes = before;
        fightHeroInfos = lineUpBefore;
        LOG_ERROR("legacy heroes not taken over: the database refused the change (", db->LastError(), ")");
        return false;
    }
    collectedHeroes = std::move(added);
    return true;
}

bool HeroStore::IterationFightingHeroes(const std::map<int, int>&) {
    DatabaseHelper& helper = DatabaseHelper::Instance();
    DbConnection* db = helper.Connection();
    if (!db || !db->IsOpen()) return false;
    Transaction tx(*db);
    bool ok = tx.Active();
    for (const auto& info : fightHeroInfos) {
        // After the first refusal the remaining entries are skipped, and the list is cleared only
        // once the commit succeeds.
        if (ok) ok = helper.DeleteItem(*info);
    }
    if (!ok || !tx.Commit()) {
        LOG_ERROR("legacy line-up not cleared: the database refused the change (", db->LastError(), ")");
        return false;
    }
    fightHeroInfos.clear();
    return true;
}
