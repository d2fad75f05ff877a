#pragma once
// [SECTION] HeroStore
// The heroes the player owns (table HeroData) and the line-up on the board (table FightHeroInfo), kept
// as lists while the game runs; every change writes through at once. Records are shared objects so a
// pointer taken from the list stays valid after the list changes.
//
// Removing a hero takes it off the board and takes off the equipment it wears, in one transaction: no
// line-up entry and no item ever refers to a hero that is gone.

#include <map>
#include <memory>
#include <vector>

#include "data/records/FightHeroInfo.h"
#include "data/records/HeroData.h"
#include "data/records/PlayerData.h"

// The first-time recruit guide of the home subsystem: the next guide hero for a fresh collection.
// Asking writes nothing; the guide's progress marker moves only once the hero is stored, so a run
// killed in between never leaves a marker that ran ahead of a hero that was not saved.
class IRecruitGuide {
public:
    static constexpr const char* kSeamName = "data.RecruitGuide";
    virtual ~IRecruitGuide() = default;
    // True with heroId set while guide heroes are left; false after them (none installed: false).
    virtual bool NextGuideHero(int& heroId) {
        heroId = 0;
        return false;
    }
    // The hero NextGuideHero gave is stored: move on to the next. False when the marker could not be
    // saved.
    virtual bool MarkGuideHeroGiven() { return true; }
};

class HeroStore {
public:
    // Loads both lists; a collection without heroes gets the next guide hero of the installed guide
    // (IRecruitGuide) on board position 1: the hero and its board place in one transaction, then the
    // guide's marker.
    HeroStore();

    std::vector<std::shared_ptr<HeroData>> collectedHeroes;  // newest record first, then additions
    std::vector<std::shared_ptr<FightHeroInfo>> fightHeroInfos;

    // [SECTION] heroes
    // A new record (level lv, star 1) inserted and appended, GET_NEW_CARD sent, counted in GameCounter.
    // nullptr (logged) when the database refuses it.
    std::shared_ptr<HeroData> AddHero(int heroId, HeroQuality quality, int lv);
    // The same with the quality of the hero-table row; nullptr (logged) for an id the table lacks.
    std::shared_ptr<HeroData> AddDefaultQualityHero(int heroId, int lv);
    // As AddDefaultQualityHero without the event (reward grants send it once committed).
    std::shared_ptr<HeroData> AddDefaultQualityHeroSilently(int heroId, int lv);
    // One record per row (level 1, star 1), then GET_NEW_CARD once.
    void AddHeroes(const std::vector<Hero>& heroes);
    // Inside a transaction the caller holds: one row per hero (level 1, the hero's quality, star 1)
    // inserted into `inserted`, and the hero counters advanced for them written (the loaded counter and
    // the lists and events stay as they were until AdoptHeroes). False when the
    // database refused a row (the caller rolls back and drops `inserted`).
    bool InsertHeroes(const std::vector<Hero>& heroes, std::vector<HeroData>& inserted);
    // After the caller committed the rows of InsertHeroes (their hero counters written with them):
    // appended, counted in memory, then GET_NEW_CARD once.
    std::vector<std::shared_ptr<HeroData>> AdoptHeroes(std::vector<HeroData> inserted);
    bool UpgradeHero(HeroData& heroData);  // Lv + 1, saved; callers check the level cap
    // Star + 1 (saved, GET_NEW_CARD) below the star cap: 7 for Mythic, 5 for every other quality.
    bool UpgradeStar(HeroData& heroData);
    static int StarCap(HeroQuality quality) { return quality == HeroQuality::Mythic ? 7 : 5; }
    // The record (this very object) leaves the collection, the board and its equipment. False when it
    // is not in the collection or the database refused the change (then nothing changed).
    bool RemoveCollectedHero(const HeroData& heroData);
    // Every record with that id, as above.
    bool RemoveCollectedHero(int heroDataId);

    // [SECTION] line-up
    // Moves the record's entry to the position, or adds one. Another entry on that position stays.
    bool UpdateFightHero(int boardPosition, int recordId);
    void RemoveFightHero(int boardPosition);  // the first entry on it
    void RemoveFightHero(const FightHeroInfo* fightHeroInfo);
    FightHeroInfo* GetFightHeroInfoByPosition(int boardPosition) const;  // first on it, or nullptr

    // [SECTION] lookups
    std::shared_ptr<HeroData> GetHeroDataByRecordID(int recordId) const;
    bool IsHaveHero(int heroId) const;
    int GetConfigStatus(int id, int heroId) const;  // 1 when record id is on the board
    int GetOwnedEliteCount() const;                 // records above Rare
    // The first record that completes three with the same hero and star, or nullptr.
    std::shared_ptr<HeroData> TryGetCanMergeHero() const;

    // [SECTION] legacy migration
    // Replaces the whole collection by the cards (hero, level and quality taken as given; the caller
    // validates them). The replaced records leave the board and their equipment. One transaction.
    bool IterationCollectedHeroes(const std::vector<RoleCardData>& cards);
    // Empties the line-up; the legacy map is not taken over.
    bool IterationFightingHeroes(const std::map<int, int>& heroesForBattle);

private:
    void Init();
    void GiveGuideHero();
    std::shared_ptr<HeroData> AddRecord(HeroData record, bool isDispatchEvent);
    // Deletes the records' rows, their line-up entries and takes off their equipment in one transaction;
    // then drops them from the lists. False (nothing changed) when the database refused.
    bool RemoveRecords(const std::vector<std::shared_ptr<HeroData>>& records);
};
