/*
 * Gives the player a free hero from the common card pool and records the level it was given at.
 * GiveFreeHero plans the draw, writes hero and record in one transaction and only then takes the
 * hero into the store in memory. The record object is shared, so its level is put back when the
 * write fails. ShowNewHero presents the result and accepts a null hero by doing nothing.
 */
#include "meta/guide/FreeHeroGuide.h"

#include <utility>
#include <vector>

#include "data/DatabaseHelper.h"
#include "data/db/DbConnection.h"
#include "data/db/Transaction.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "meta/heroes/HeroDetailDialog.h"
#include "meta/tavern/TavernCardPool.h"

const TableDescriptor<FreeHeroRecord>& FreeHeroRecord::Describe() {
    static const TableDescriptor<FreeHeroRecord> table = TableDescriptor<FreeHeroRecord>("FreeHeroRecord")
                                                             .Key("Id", &FreeHeroRecord::Id, KeyKind::Assigned)
                                                             .Column("LastFreeHeroLevel", &FreeHeroRecord::LastFreeHeroLevel);
    return table;
}

int FreeHeroGuideService::GivenLevel() { return FreeHeroRecord::Instance().LastFreeHeroLevel; }

std::shared_ptr<HeroData> FreeHeroGuideService::GiveFreeHero(int level) {
    FreeHeroRecord& record = FreeHeroRecord::Instance();
    bool guideHero = false;
    std::vector<Hero> heroes = TavernCardPool::CommonCardPool().PlanCommonSummon(guideHero);
    if (heroes.empty()) {
        LOG_ERROR("free hero not given: the common pool has no hero to draw");
        return nullptr;
    }
    // One hero is given however many the plan holds, and the first one is kept.
    heroes.resize(1);
    DbConnection* db = DatabaseHelper::Instance().Connection();
    if (db == nullptr || !db->IsOpen()) return nullptr;

    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    const int before = record.LastFreeHeroLevel;
    std::vector<HeroData> inserted;
    bool ok = false;
    {
        Transaction tx(*db);
        // Set before Update, which writes the record as it stands in memory. The old level is kept
        // in before for the way back.
        record.LastFreeHeroLevel = level;
        // Stops at the first failure, so the commit is reached only when both hero and record were
        // written.
        ok = tx.Active() && store.InsertHeroes(heroes, inserted) && record.Update() && tx.Commit();
    }
    if (!ok) {
        record.LastFreeHeroLevel = before;
        LOG_ERROR("free hero not given: the database refused it (", db->LastError(), ")");
        return nullptr;
    }
    // Adopted after the commit, so the collection in memory does not gain a hero the database
    // refused.
    std::vector<std::shared_ptr<HeroData>> adopted = store.AdoptHeroes(std::move(inserted));
    // The recruit guide moves on only now, because a failed draw must leave it where it was. The
    // service is optional and skipped when none is registered.
    if (guideHero) {
        if (IRecruitGuide* recruits = engine::Services::Find<IRecruitGuide>()) recruits->MarkGuideHeroGiven();
    }
    return adopted.empty() ? nullptr : adopted.front();
}

void FreeHeroGuideService::ShowNewHero(std::shared_ptr<HeroData> hero) {
    if (hero) HeroDetailDialog::ShowDialog(std::move(hero), false, nullptr, true);
}
