/*
 * Keeps the lifetime totals of heroes gained and coins collected in one stored row. The Record
 * methods raise a total and save at once, whereas CountHero and CheckRecordData change memory only
 * and leave saving to the caller. Sums saturate, so a total stops at the int limit instead of
 * wrapping.
 */
#include "data/records/GameCounter.h"

#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "data/records/SaturatingInt.h"

void GameCounter::RecordHeroProgress(const HeroData& heroData) {
    CountHero(heroData);
    Update();
}

void GameCounter::CountHero(const HeroData& heroData) {
    AcquireHeroesNum = SaturatingAdd(AcquireHeroesNum, 1);
    if (static_cast<int>(heroData.Quality) > static_cast<int>(HeroQuality::Rare)) CollectEliteHeroes = SaturatingAdd(CollectEliteHeroes, 1);
}

void GameCounter::RecordAccumulateCoins(int count) {
    AccumulateCoins = SaturatingAdd(AccumulateCoins, count);
    Update();
}

void GameCounter::CheckRecordData() {
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    // Only a counter at 0 is filled, because a running total may exceed the heroes still owned and
    // must not be lowered to that number.
    if (AcquireHeroesNum == 0) AcquireHeroesNum = static_cast<int>(store.collectedHeroes.size());
    if (CollectEliteHeroes == 0) CollectEliteHeroes = store.GetOwnedEliteCount();
}

const TableDescriptor<GameCounter>& GameCounter::Describe() {
    static const TableDescriptor<GameCounter> table = TableDescriptor<GameCounter>("GameCounter")
                                                          .Key("Id", &GameCounter::Id, KeyKind::Assigned)
                                                          .Column("AcquireHeroesNum", &GameCounter::AcquireHeroesNum)
                                                          .Column("CollectEliteHeroes", &GameCounter::CollectEliteHeroes)
                                                          .Column("AccumulateCoins", &GameCounter::AccumulateCoins);
    return table;
}
