/*
 * Checks the one-time copy of a legacy save into the current database, with a fake source in the
 * legacy one's place. The fixture fills that source with duplicate accounts, two heroes and a
 * line-up naming heroes by their old ids. SyncToNewDb then writes into the fixture's db and
 * records success in the KVStorage flag old_db_sync. The tests cover a full copy and its repeat, a
 * copy that fails, and a sync with no source.
 */
#include "data/records/OldDatabase.h"

#include <gtest/gtest.h>

#include "data/settings/KVStorage.h"
#include "tests/data/records/GameDbFixture.h"

namespace {

class FakeLegacySource : public ILegacySource {
public:
    bool IsLoaded() const override { return true; }
    std::vector<OldDb::AccountRecord> AccountRecords() override {
        // Only this getter counts its calls, which is enough to show that a second sync does not
        // read the accounts again.
        ++reads;
        return accounts;
    }
    std::vector<OldDb::HeroData> Heroes() override { return heroes; }
    std::vector<OldDb::FightHeroInfo> FightHeroInfos() override { return lineUp; }
    std::vector<OldDb::AccountRecord> accounts;
    std::vector<OldDb::HeroData> heroes;
    std::vector<OldDb::FightHeroInfo> lineUp;
    int reads = 0;
};

class OldDatabaseTest : public GameDbFixture {
protected:
    void SetUp() override {
        GameDbFixture::SetUp();
        OldDb::AccountRecord account;
        account.Coins = 4321;
        account.CurrentLevel = 33;
        source.accounts = {account, account};
        source.heroes = {{{}, 10, 1, 5, HeroQuality::Rare}, {{}, 20, 2, 7, HeroQuality::Elite}};
        // Entries name heroes by old id. 99 matches no hero and 20 appears twice, so two of the
        // four survive: 10 at position 0 and 20 at its first position, 3.
        source.lineUp = {{20, 3}, {99, 4}, {10, 0}, {20, 6}};
    }
    FakeLegacySource source;
};

TEST_F(OldDatabaseTest, CopiesOnceWithTheLineUpFollowingTheNewRecordIds) {
    HeroData existing;  // a record already in the table takes id 1
    existing.HeroId = 3;
    ASSERT_TRUE(db.Insert(existing));
    OldDatabase legacy(&source);
    ASSERT_TRUE(legacy.SyncToNewDb(db));
    EXPECT_TRUE(KVStorage::GetBool("old_db_sync", false));

    const std::vector<AccountRecord> accounts = db.List<AccountRecord>();
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0].Id, 0);
    EXPECT_EQ(accounts[0].Coins, 4321);
    EXPECT_EQ(AccountRecord::Instance().CurrentLevel, 33);

    const std::vector<HeroData> heroes = db.List<HeroData>();
    ASSERT_EQ(heroes.size(), 3u);
    EXPECT_EQ(heroes[1].HeroId, 1);
    EXPECT_EQ(heroes[1].Lv, 5);
    EXPECT_EQ(heroes[1].Star, 0);  // read as 1 by the store
    const std::vector<FightHeroInfo> lineUp = db.List<FightHeroInfo>();
    ASSERT_EQ(lineUp.size(), 2u);  // hero 99 was never copied; hero 20 stands once
    EXPECT_EQ(lineUp[0].Id, heroes[1].Id);
    EXPECT_EQ(lineUp[0].boardPosition, 0);
    EXPECT_EQ(lineUp[1].Id, heroes[2].Id);
    EXPECT_EQ(lineUp[1].boardPosition, 3);

    ASSERT_TRUE(legacy.SyncToNewDb(db));  // the flag is set: not read again
    EXPECT_EQ(source.reads, 1);
    EXPECT_EQ(Count("HeroData"), 3);
}

TEST_F(OldDatabaseTest, ARefusedCopyLeavesNothingAndTheFlagUnset) {
    // Without its table the line-up cannot be stored. The heroes and accounts must then be absent
    // too, and the flag stays false so the sync does not count as done.
    ASSERT_TRUE(db.Execute("DROP TABLE FightHeroInfo"));
    OldDatabase legacy(&source);
    engine::LogCapture log;
    EXPECT_FALSE(legacy.SyncToNewDb(db));
    EXPECT_FALSE(KVStorage::GetBool("old_db_sync", false));
    EXPECT_EQ(Count("HeroData"), 0);
    EXPECT_EQ(Count("AccountRecord"), 0);
}

TEST_F(OldDatabaseTest, TheShippedFormHasNoLegacyDatabase) {
    OldDatabase legacy;
    EXPECT_TRUE(legacy.IsLoaded());
    ASSERT_TRUE(legacy.SyncToNewDb(db));
    EXPECT_TRUE(KVStorage::GetBool("old_db_sync", false));
    EXPECT_EQ(Count("HeroData"), 0);
    EXPECT_EQ(Count("AccountRecord"), 0);
}

}  // namespace
