#pragma once
// [SECTION] GameCounter
// Lifetime counters read by the campaign quests (one row, Id 1).

#include "data/records/SingleTableEntity.h"

struct HeroData;

class GameCounter : public SingleTableEntity<GameCounter> {
public:
    int AcquireHeroesNum = 0;    // owned-hero records ever added
    int CollectEliteHeroes = 0;  // of those, the ones above Rare
    int AccumulateCoins = 0;     // coins collected from offline earnings

    // Counts one added hero (elite too when above Rare), then saves.
    void RecordHeroProgress(const HeroData& heroData);
    // Counts one added hero in memory only (a caller writes it inside its own transaction).
    void CountHero(const HeroData& heroData);
    void RecordAccumulateCoins(int count);
    // Fills counters still at 0 from the hero store; not saved.
    void CheckRecordData();

    static const TableDescriptor<GameCounter>& Describe();

protected:
    void OnInit() override {}
};
