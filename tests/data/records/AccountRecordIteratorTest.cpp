/*
 * Tests how data of an older save format is taken over into the database: preference keys go into
 * the account row, and a JSON file of hero cards replaces the stored heroes. Each test puts the
 * old data in place, runs IterationAccountInf and then compares the objects in memory, the tables
 * and the files on disk. A save that could be read is deleted afterwards, while an unreadable or
 * oversized one is moved aside. Either way the original path is free, so the next start does not
 * meet the same save again.
 */
#include "data/records/AccountRecordIterator.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/data/records/GameDbFixture.h"

namespace {

class AccountRecordIteratorTest : public GameDbFixture {
protected:
    void SetUp() override {
        GameDbFixture::SetUp();
        // Hero ids follow the order of insertion: 1 is Rare, 2 is Legend and 3 is Common. The
        // grades expected for cards without a usable quality rest on this.
        AddHeroRows({HeroQuality::Rare, HeroQuality::Legend, HeroQuality::Common});
        UseGuide(guide);
    }
    void WriteSave(const std::string& text) {
        // Truncation drops any earlier save, and binary mode writes the bytes unchanged, so the
        // text that is moved aside can be compared exactly.
        std::ofstream out(AccountRecordIterator::PlayerDataPath(), std::ios::binary | std::ios::trunc);
        out << text;
    }
    bool SaveExists() { return std::filesystem::exists(AccountRecordIterator::PlayerDataPath()); }
    AccountRecord& Account() { return AccountRecord::Instance(); }
    HeroStore& Store() { return Account().GetHeroStore(); }

    // A new hero store begins with one hero from this guide, which is why a size of 1 below means
    // that no card was taken over.
    FakeRecruitGuide guide{{1, 2, 3}};
};

TEST_F(AccountRecordIteratorTest, LegacyPreferencesAreTakenOverOnceAndTheLevelCapped) {
    // The chapters add up to 280 levels, which is also the level cap. The saved 300 becomes 280,
    // and as the first five chapters hold 200 levels, that is level 80 of chapter 6.
    UseChapters({20, 30, 40, 50, 60, 80});
    CPlayerPrefs::SetInt("current_max_level", 300);
    CPlayerPrefs::SetInt("Coins", 5000);
    ASSERT_TRUE(CPlayerPrefs::Save());
    Account();  // loaded first, as at start-up
    AccountRecordIterator::Instance().IterationAccountInf();

    int chapter = 0, level = 0;
    AccountRecord::TotalLevelToChapterLevel(280, chapter, level);
    EXPECT_EQ(Account().CurrentLevel, 280);
    EXPECT_EQ(Account().CurrentChapter, chapter);
    EXPECT_EQ(Account().CurrentLevelByChapter, level);
    EXPECT_EQ(chapter, 6);
    EXPECT_EQ(level, 80);
    EXPECT_EQ(Account().Coins, 5000);
    EXPECT_EQ(Account().Gems, 200);
    // Removing the old keys is what keeps a later start from taking the same values over again.
    EXPECT_FALSE(CPlayerPrefs::HasKey("current_max_level"));
    EXPECT_FALSE(CPlayerPrefs::HasKey("Coins"));
    const AccountRecord stored = std::move(db.List<AccountRecord>().front());
    EXPECT_EQ(stored.CurrentLevel, 280);
    EXPECT_EQ(stored.Coins, 5000);

    // A later start finds nothing to take over; only the chapter fields follow the level again.
    Restart();
    // The chapter fields are put out of step with the level on purpose: chapter 1 has 20 levels,
    // so overall level 25 is level 5 of chapter 2.
    ASSERT_TRUE(db.Execute("UPDATE AccountRecord SET CurrentChapter=1, CurrentLevelByChapter=1, CurrentLevel=25"));
    // The next Instance() call has to read the row edited above, not return an object loaded
    // before the edit.
    AccountRecord::ResetInstance();
    AccountRecordIterator::Instance().IterationAccountInf();
    EXPECT_EQ(Account().Coins, 5000);
    EXPECT_EQ(Account().CurrentChapter, 2);
    EXPECT_EQ(Account().CurrentLevelByChapter, 5);
    EXPECT_EQ(db.List<AccountRecord>().front().CurrentChapter, 1);  // in memory only
}

TEST_F(AccountRecordIteratorTest, ASaveOfThreeCardsReplacesTheHeroesAndEmptiesTheLineUp) {
    // A card's quality may be a number or a name, and the battle line-up refers to cards by their
    // saved ids, 11 and 12.
    WriteSave(R"({"ownedHeroCards": [
        {"id": 11, "heroId": 2, "heroLv": 14, "quality": 4, "skillLv": [1, 2]},
        {"id": 12, "heroId": 1, "heroLv": 3, "quality": "Rare"},
        {"id": 13, "heroId": 3, "heroLv": 1, "quality": 1}],
        "heroesForBattle": {"0": 11, "4": 12}})");
    ASSERT_EQ(Store().collectedHeroes.size(), 1u);  // the first guide hero
    const int guideRecord = Store().collectedHeroes[0]->Id;
    // Gives the hero that is about to be replaced an item to wear. The takeover has to clear this
    // link, or the item would refer to a deleted row.
    EquipmentData item;
    item.EquipmentId = 1;
    item.HeroDataId = guideRecord;
    ASSERT_TRUE(db.Insert(item));

    AccountRecordIterator::Instance().IterationAccountInf();
    HeroStore& store = Store();
    ASSERT_EQ(store.collectedHeroes.size(), 3u);
    EXPECT_EQ(store.collectedHeroes[0]->HeroId, 2);
    EXPECT_EQ(store.collectedHeroes[0]->Lv, 14);
    EXPECT_EQ(store.collectedHeroes[0]->Quality, HeroQuality::Legend);
    EXPECT_EQ(store.collectedHeroes[1]->Quality, HeroQuality::Rare);
    for (const auto& hero : store.collectedHeroes) {
        EXPECT_EQ(hero->Star, 1);
        // The new rows must not reuse the old hero's id, or a reference still holding it would
        // silently point at a different hero.
        EXPECT_NE(hero->Id, guideRecord);
        EXPECT_NE(hero->Hero, nullptr);
    }
    EXPECT_TRUE(store.fightHeroInfos.empty());
    EXPECT_EQ(Count("FightHeroInfo"), 0);
    EXPECT_EQ(Count("HeroData"), 3);
    EXPECT_EQ(db.List<EquipmentData>().front().HeroDataId, 0);  // not worn by a hero that is gone
    EXPECT_FALSE(SaveExists());
}

TEST_F(AccountRecordIteratorTest, CardsAreCheckedAsOutsideInput) {
    // Hero 77 has no row, so that card is dropped and four of the five remain, in their order.
    // Levels are brought into range: 500 is cut to 80 for a Rare hero, 150 to 120 for a Mythic
    // one, and -3 is raised to 1.
    WriteSave(R"({"ownedHeroCards": [
        {"heroId": 77, "heroLv": 5, "quality": 2},
        {"heroId": 1, "heroLv": 500, "quality": 2},
        {"heroId": 2, "heroLv": -3, "quality": 9},
        {"heroId": 3, "heroLv": 200, "quality": "Grand"},
        {"heroId": 2, "heroLv": 150, "quality": 5}]})");
    // Loads the store before the capture starts, so the first load adds nothing to the captured
    // log.
    Store();
    engine::LogCapture log;
    AccountRecordIterator::Instance().IterationAccountInf();
    EXPECT_TRUE(log.Contains("of hero 77 left out", engine::LogLevel::Warning));
    const auto& heroes = Store().collectedHeroes;
    ASSERT_EQ(heroes.size(), 4u);
    const struct {
        int heroId, lv;
        HeroQuality quality;
    } expected[] = {{1, 80, HeroQuality::Rare},
                    {2, 1, HeroQuality::Legend},    // quality 9 names no grade: the hero's own
                    {3, 80, HeroQuality::Common},   // the same for a name that is none
                    {2, 120, HeroQuality::Mythic}};  // 20 × 5 + 20
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heroes[i]->HeroId, expected[i].heroId);
        EXPECT_EQ(heroes[i]->Lv, expected[i].lv);
        EXPECT_EQ(heroes[i]->Quality, expected[i].quality);
    }
}

TEST_F(AccountRecordIteratorTest, AnUnreadableSaveIsMovedAsideAndTheHeroesStay) {
    // Three ways to be unreadable: text that is not JSON, a card list of the wrong type, and a
    // line-up key that is no number. The last has a valid card list, so one bad part is enough to
    // refuse the whole file.
    const char* saves[] = {"{ not json", R"({"ownedHeroCards": "three"})", R"({"ownedHeroCards": [], "heroesForBattle": {"x": 1}})"};
    for (const char* text : saves) {
        SCOPED_TRACE(text);
        WriteSave(text);
        engine::LogCapture log;
        AccountRecordIterator::Instance().IterationAccountInf();
        EXPECT_TRUE(log.Contains("is not readable", engine::LogLevel::Error));
        EXPECT_FALSE(SaveExists());
        std::ifstream aside(AccountRecordIterator::SetAsidePath());
        std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
        // Each round compares with its own text, so a newly refused save must replace the one set
        // aside in the round before.
        EXPECT_EQ(kept, text);
        ASSERT_EQ(Store().collectedHeroes.size(), 1u);
        EXPECT_EQ(Store().fightHeroInfos.size(), 1u);
    }
    WriteSave(R"({"ownedHeroCards": [{"heroId": 99}]})");  // readable, but no card is usable
    AccountRecordIterator::Instance().IterationAccountInf();
    EXPECT_FALSE(SaveExists());
    // The save is gone, but the heroes were not replaced by an empty list.
    EXPECT_EQ(Store().collectedHeroes.size(), 1u);
}

// Numbers of the legacy save are read checked: none throws past the reader or wraps.
TEST_F(AccountRecordIteratorTest, NumbersOutsideIntsRangeGiveTheDefaultAndNeverThrow) {
    // A number that does not fit costs only its own value, not the file. Even the line-up key
    // 99999999999 leaves the save readable, unlike the key "x" in the test above.
    WriteSave(R"({"ownedHeroCards": [
        {"id": 1e40, "heroId": 1, "heroLv": 4294967297, "quality": 1e300, "skillLv": [1, 1e20]},
        {"heroId": 2, "heroLv": 3.5, "quality": -9223372036854775808}],
        "heroesForBattle": {"99999999999": 1, "4": 1e40}})");
    engine::LogCapture log;
    AccountRecordIterator::Instance().IterationAccountInf();
    EXPECT_FALSE(log.Contains("is not readable"));
    EXPECT_TRUE(log.Contains("out of int's range", engine::LogLevel::Warning));
    const auto& heroes = Store().collectedHeroes;
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0]->HeroId, 1);
    EXPECT_EQ(heroes[0]->Lv, 1) << "an out-of-range level is the default, then clamped to 1";
    EXPECT_EQ(heroes[0]->Quality, HeroQuality::Rare) << "an out-of-range quality is none: the hero's own";
    EXPECT_EQ(heroes[1]->Lv, 1);
    EXPECT_FALSE(SaveExists());
}

TEST_F(AccountRecordIteratorTest, ASaveLargerThanTheCapIsRefusedAndMovedAside) {
    // The padding alone is as long as the cap, so the 11 bytes of braces, key and quotes around it
    // push the file over. The text is valid JSON, which leaves its size as the only reason to
    // refuse it.
    WriteSave("{\"pad\": \"" + std::string(AccountRecordIterator::MAX_LEGACY_SAVE_BYTES, ' ') + "\"}");
    engine::LogCapture log;
    AccountRecordIterator::Instance().IterationAccountInf();
    EXPECT_TRUE(log.Contains("refused to read " + AccountRecordIterator::PlayerDataPath(), engine::LogLevel::Error));
    EXPECT_FALSE(SaveExists());
    EXPECT_TRUE(std::filesystem::exists(AccountRecordIterator::SetAsidePath()));
    EXPECT_EQ(Store().collectedHeroes.size(), 1u);
}

}  // namespace
