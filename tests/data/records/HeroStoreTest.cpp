/*
 * Exercises the hero collection and the board line-up that AccountRecord's HeroStore keeps in
 * memory and in the database. The store loads on first use after a reset, and with an empty
 * collection that load also gives the guide's hero. Tests must therefore prepare rows, preferences
 * and services before their first Store() call. Many of them start from that one Elite hero on
 * position 1, so their counts include it. Restart() drops the records and shows what really
 * reached the tables.
 */
#include "data/records/HeroStore.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/db/SaveWrites.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "tests/data/records/GameDbFixture.h"

namespace {

class HeroStoreTest : public GameDbFixture {
protected:
    // The base opens the database first. The hero rows and the guide have to be in place before
    // the first Store() call, because loading an empty collection asks the guide for a hero.
    void SetUp() override {
        GameDbFixture::SetUp();
        AddHeroRows({HeroQuality::Rare, HeroQuality::Mythic, HeroQuality::Elite, HeroQuality::Common});
        UseGuide(guide);
    }
    // Loads the account on the first call after a reset. A reference taken before Restart()
    // belongs to the record that was reset, so fetch the store again afterwards.
    HeroStore& Store() { return AccountRecord::Instance().GetHeroStore(); }

    // The marker starts at 0, which picks hero 3, the Elite row. With eight entries, a marker of 8
    // means that none is left.
    FakeRecruitGuide guide{{3, 1, 2, 4, 1, 2, 3, 4}};
};

TEST_F(HeroStoreTest, FreshInstallGetsTheFirstGuideHeroOnPositionOne) {
    HeroStore& store = Store();
    ASSERT_EQ(store.collectedHeroes.size(), 1u);
    const HeroData& hero = *store.collectedHeroes[0];
    EXPECT_EQ(hero.HeroId, 3);
    EXPECT_EQ(hero.Lv, 1);
    EXPECT_EQ(hero.Star, 1);
    EXPECT_EQ(hero.Quality, HeroQuality::Elite);
    ASSERT_EQ(store.fightHeroInfos.size(), 1u);
    EXPECT_EQ(store.fightHeroInfos[0]->Id, hero.Id);
    EXPECT_EQ(store.fightHeroInfos[0]->boardPosition, 1);
    EXPECT_EQ(CPlayerPrefs::GetInt("common_recruit_guide", 0), 1);
    EXPECT_EQ(GameCounter::Instance().AcquireHeroesNum, 1);
    EXPECT_EQ(GameCounter::Instance().CollectEliteHeroes, 1);
    // The stored collection is no longer empty, so loading does not ask the guide again.
    Restart();  // a second start keeps the hero and gives no other
    EXPECT_EQ(Store().collectedHeroes.size(), 1u);
    EXPECT_EQ(Store().fightHeroInfos.size(), 1u);
}

// The guide hero and its board place are one commit and the guide's marker follows it: when the
// database refuses the commit there is neither hero nor board entry, the marker has not moved, and the
// failure is kept for the player; the next start gives the same hero.
TEST_F(HeroStoreTest, ARefusedGuideHeroLeavesTheMarkerWhereItWas) {
    // Refuses writes to the database file alone. Other save files stay writable, so a marker still
    // at 0 proves that the store did not move it, not that its write was refused.
    struct RefuseDatabase : ISaveWriteWatch {
        std::string file;
        bool BeforeWrite(const std::string& written) override { return written != file; }
    } refuse;
    refuse.file = db.Path();
    SaveFailures::Clear();
    // Has to be installed before the first Store() call, since that call makes the commit under
    // test.
    engine::Services::InstallBorrowed<ISaveWriteWatch>(&refuse);
    engine::LogCapture log;
    EXPECT_TRUE(Store().collectedHeroes.empty());
    EXPECT_TRUE(Store().fightHeroInfos.empty());
    engine::Services::Uninstall<ISaveWriteWatch>();
    EXPECT_EQ(Count("HeroData"), 0);
    EXPECT_EQ(Count("FightHeroInfo"), 0);
    EXPECT_EQ(CPlayerPrefs::GetInt("common_recruit_guide", 0), 0);
    EXPECT_TRUE(SaveFailures::Any());
    EXPECT_NE(SaveFailures::First().find("first hero could not be saved"), std::string::npos) << SaveFailures::First();
    SaveFailures::Clear();

    Restart();
    ASSERT_EQ(Store().collectedHeroes.size(), 1u);
    EXPECT_EQ(Store().collectedHeroes[0]->HeroId, 3);
    EXPECT_EQ(Store().fightHeroInfos.size(), 1u);
    EXPECT_EQ(CPlayerPrefs::GetInt("common_recruit_guide", 0), 1);
}

TEST_F(HeroStoreTest, WithTheGuideHeroesUsedUpAnEmptyCollectionStaysEmpty) {
    // 8 is one past the last index of the guide's list, so NextGuideHero returns false.
    CPlayerPrefs::SetInt("common_recruit_guide", 8);
    EXPECT_TRUE(Store().collectedHeroes.empty());
    EXPECT_TRUE(Store().fightHeroInfos.empty());
    EXPECT_EQ(Count("HeroData"), 0);
}

TEST_F(HeroStoreTest, RecordsSortByStarThenLevelThenHero) {
    // Arguments are hero, level, quality and star. Record c leads with star 3 despite its level 1;
    // a and b tie at star 2, and level 12 puts b before a.
    HeroData a(5, 10, HeroQuality::Rare, 2), b(3, 12, HeroQuality::Rare, 2), c(1, 1, HeroQuality::Rare, 3);
    std::vector<HeroData> list{a, b, c};
    std::sort(list.begin(), list.end(), HeroData::SortsBefore);
    EXPECT_EQ(list[0].HeroId, 1);
    EXPECT_EQ(list[1].HeroId, 3);
    EXPECT_EQ(list[2].HeroId, 5);
    // A record must compare equal to itself, or std::sort would not have a valid ordering.
    EXPECT_EQ(a.CompareTo(a), 0);
    HeroData copy = b.Clone();
    // A clone is a new, unsaved record: it drops the row id but keeps the values and the link to
    // its Hero.
    EXPECT_EQ(copy.Id, 0);
    EXPECT_EQ(copy.Lv, 12);
    ASSERT_NE(copy.Hero, nullptr);
    EXPECT_EQ(copy.Hero->Id, 3);

    // A level definition writes the quality by name; the level files carry hero, level and star only.
    const nlohmann::json written = HeroData(3, 12, HeroQuality::Elite, 2).ConvertToJson();
    // The star of 2 is not among the written fields.
    EXPECT_EQ(written, nlohmann::json::parse(R"({"HeroId": 3, "Lv": 12, "Quality": "Elite"})"));
    // Id 9 and Quality 5 are in the text but are not taken over: both come out as 0.
    const HeroData read = nlohmann::json::parse(R"({"Id": 9, "HeroId": 4, "Lv": 7, "Star": 3, "Quality": 5})").get<HeroData>();
    EXPECT_EQ(read.Id, 0);
    EXPECT_EQ(read.HeroId, 4);
    EXPECT_EQ(read.Star, 3);
    EXPECT_EQ(static_cast<int>(read.Quality), 0);
}

TEST_F(HeroStoreTest, CountersStillAtZeroAreFilledFromTheCollection) {
    Store().AddHero(2, HeroQuality::Mythic, 1);
    Store().AddHero(1, HeroQuality::Rare, 1);
    GameCounter& counter = GameCounter::Instance();
    // AddHero has already counted these heroes, so the counters are put back to 0 to make
    // CheckRecordData derive them from the collection.
    counter.AcquireHeroesNum = 0;
    counter.CollectEliteHeroes = 0;
    counter.AccumulateCoins = 0;
    counter.CheckRecordData();
    EXPECT_EQ(counter.AcquireHeroesNum, 3);
    EXPECT_EQ(counter.CollectEliteHeroes, 2);  // the Elite guide hero and the Mythic one
    counter.AcquireHeroesNum = 10;
    counter.CheckRecordData();
    EXPECT_EQ(counter.AcquireHeroesNum, 10);  // only counters at 0 are filled
}

TEST_F(HeroStoreTest, SoldierTypeHeroesFieldMoreUnitsWithLevel) {
    // AddHeroRows also clears the cached hero table; without that the new hero 5 would not be
    // found by the records below.
    AddHeroRows({HeroQuality::Rare}, HeroType::Solider);  // hero 5
    // The count is 2 * level + 1 and stops at 9: level 3 gives 7, level 4 gives 9, and level 30
    // still 9. A hero of the other type stays at 1.
    const std::pair<int, int> cases[] = {{1, 3}, {2, 5}, {3, 7}, {4, 9}, {30, 9}};
    for (const auto& [lv, units] : cases) {
        SCOPED_TRACE(lv);
        EXPECT_EQ(HeroData(5, lv).GetGridUnitCount(), units);
        EXPECT_EQ(HeroData(1, lv).GetGridUnitCount(), 1);
    }
}

TEST_F(HeroStoreTest, StarUpgradesStopAtTheQualitysCap) {
    HeroStore& store = Store();
    auto rare = store.AddHero(1, HeroQuality::Rare, 1);
    auto mythic = store.AddHero(2, HeroQuality::Mythic, 1);
    ASSERT_TRUE(rare && mythic);
    // Set in memory only. The 6 read back from the table below can therefore only come from
    // UpgradeStar's own write.
    rare->Star = 5;
    mythic->Star = 5;
    int events = 0;
    auto listener = EventListener::FromFunction([&](AppEvent&) { ++events; }, &events);
    Reg::EventDispatcher.AddEventListener(AppEventType::GET_NEW_CARD, listener, 0);
    // Five stars is the cap for Rare but not for Mythic. A refused upgrade changes nothing and
    // sends no event.
    EXPECT_FALSE(store.UpgradeStar(*rare));
    EXPECT_EQ(rare->Star, 5);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(store.UpgradeStar(*mythic));
    EXPECT_EQ(mythic->Star, 6);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(DatabaseHelper::Instance().GetUserHeroDataById(mythic->Id)->Star, 6);
    // The listener refers to the local counter, so it must not stay registered once the test ends.
    Reg::EventDispatcher.RemoveEventListener(AppEventType::GET_NEW_CARD, listener);
}

TEST_F(HeroStoreTest, LineUpMovesAndMergeDetection) {
    HeroStore& store = Store();
    const int guideRecord = store.collectedHeroes[0]->Id;
    // The guide hero already stands on position 1. A hero holds one place at a time, so both calls
    // change its existing row.
    ASSERT_TRUE(store.UpdateFightHero(2, guideRecord));
    ASSERT_TRUE(store.UpdateFightHero(4, guideRecord));  // moves, no new row
    EXPECT_EQ(Count("FightHeroInfo"), 1);
    ASSERT_NE(store.GetFightHeroInfoByPosition(4), nullptr);
    EXPECT_EQ(store.GetFightHeroInfoByPosition(2), nullptr);
    EXPECT_EQ(store.GetConfigStatus(guideRecord, 0), 1);
    store.RemoveFightHero(4);
    EXPECT_EQ(Count("FightHeroInfo"), 0);
    EXPECT_EQ(store.GetConfigStatus(guideRecord, 0), 0);

    // Takes the guide hero out so that the four copies of hero 4 are the whole collection.
    ASSERT_TRUE(store.RemoveCollectedHero(guideRecord));
    std::vector<std::shared_ptr<HeroData>> added;
    for (int star : {1, 2, 1, 1}) {
        added.push_back(store.AddHero(4, HeroQuality::Common, 1));
        added.back()->Star = star;
    }
    // Three records of the same hero and star are needed. Those at indexes 0, 2 and 3 have star 1,
    // and the last of them is returned. Raising it to star 2 leaves two pairs and no merge.
    EXPECT_EQ(store.TryGetCanMergeHero(), added[3]);
    added[3]->Star = 2;
    EXPECT_EQ(store.TryGetCanMergeHero(), nullptr);
}

TEST_F(HeroStoreTest, AddingSeveralHeroesSendsOneEvent) {
    HeroStore& store = Store();
    int events = 0;
    auto listener = EventListener::FromFunction([&](AppEvent&) { ++events; }, &events);
    Reg::EventDispatcher.AddEventListener(AppEventType::GET_NEW_CARD, listener, 0);
    // Adds each of the four hero rows once, on top of the guide hero. One event covers the batch,
    // while the counter still grows by four.
    store.AddHeroes(db.List<Hero>());
    Reg::EventDispatcher.RemoveEventListener(AppEventType::GET_NEW_CARD, listener);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Count("HeroData"), 5);
    EXPECT_EQ(GameCounter::Instance().AcquireHeroesNum, 5);
    EXPECT_EQ(store.GetOwnedEliteCount(), 3);  // the guide hero and heroes 2 and 3
    EXPECT_TRUE(store.IsHaveHero(4));
    EXPECT_EQ(store.AddDefaultQualityHero(99, 1), nullptr);  // no such hero: nothing stored
    EXPECT_EQ(Count("HeroData"), 5);
}

TEST_F(HeroStoreTest, RemovingAHeroTakesItOffTheBoardAndTakesOffItsEquipment) {
    HeroStore& store = Store();
    auto kept = store.AddHero(1, HeroQuality::Rare, 1);
    // This shared pointer keeps the record alive after the store lets go of it, so its Id can
    // still be read below.
    std::shared_ptr<HeroData> leaving = store.collectedHeroes[0];
    ASSERT_TRUE(store.UpdateFightHero(5, kept->Id));
    for (int wearer : {leaving->Id, leaving->Id, kept->Id}) {
        EquipmentData item;
        item.EquipmentId = 1;
        item.HeroDataId = wearer;
        ASSERT_TRUE(db.Insert(item));
    }
    // The store compares the object, not the Id: an equal copy is refused and the real record
    // stays.
    HeroData copy = *leaving;
    EXPECT_FALSE(store.RemoveCollectedHero(copy));  // not the store's record
    EXPECT_EQ(store.collectedHeroes.size(), 2u);

    ASSERT_TRUE(store.RemoveCollectedHero(*leaving));
    EXPECT_EQ(store.collectedHeroes.size(), 1u);
    EXPECT_EQ(store.GetHeroDataByRecordID(leaving->Id), nullptr);
    EXPECT_EQ(store.GetFightHeroInfoByPosition(1), nullptr);
    ASSERT_NE(store.GetFightHeroInfoByPosition(5), nullptr);
    // Reading everything again shows that the removal reached the tables and not just the lists in
    // memory.
    Restart();
    HeroStore& reloaded = Store();
    ASSERT_EQ(reloaded.collectedHeroes.size(), 1u);
    ASSERT_EQ(reloaded.fightHeroInfos.size(), 1u);
    EXPECT_EQ(reloaded.fightHeroInfos[0]->Id, kept->Id);
    int worn = 0;
    for (const EquipmentData& item : db.List<EquipmentData>()) {
        EXPECT_NE(item.HeroDataId, leaving->Id);
        worn += item.HeroDataId != 0 ? 1 : 0;
    }
    EXPECT_EQ(worn, 1);
    EXPECT_EQ(Count("EquipmentData"), 3);  // taken off, not lost
}

TEST_F(HeroStoreTest, ARefusedRemovalChangesNothing) {
    HeroStore& store = Store();
    // Without this table the step that takes off the equipment fails, and the hero and board rows
    // must then stay as well.
    ASSERT_TRUE(db.Execute("DROP TABLE EquipmentData"));
    engine::LogCapture log;
    EXPECT_FALSE(store.RemoveCollectedHero(store.collectedHeroes[0]->Id));
    EXPECT_EQ(store.collectedHeroes.size(), 1u);
    EXPECT_EQ(store.fightHeroInfos.size(), 1u);
    EXPECT_EQ(Count("HeroData"), 1);
    EXPECT_EQ(Count("FightHeroInfo"), 1);
}

}  // namespace
