/*
 * Runs level-ups, resets, merges and equipment changes on heroes in a fixture database, then
 * compares the live records, the rows read back by SQL, and the tips and events given out. Prices
 * come from CostRows and the balance from SetCoins; both must be in place before a level-up can
 * succeed. The rule being held is that coins and heroes change together or not at all, in memory
 * and in the file, and that listeners hear of a change only after it is committed. Later tests
 * reach the same rules through HeroOperation and HeroUpgradeService.
 */
#include "meta/heroes/UpgradeOperation.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "data/tables/Skill.h"
#include "data/tables/Soldier.h"
#include "foundation/events/EventDispatcher.h"
#include "meta/heroes/HeroOperation.h"
#include "tests/data/records/GameDbFixture.h"

namespace {

// Counts the application events of one type while alive.
class EventCounter {
public:
    explicit EventCounter(AppEventType type) : type_(type) {
        listener_ = EventListener::FromFunction([this](AppEvent&) { ++count; }, this);
        Reg::EventDispatcher.AddEventListener(type_, listener_, 0);
    }
    // The listener's lambda holds this counter's address, so it must be unregistered before the
    // counter goes out of scope.
    ~EventCounter() { Reg::EventDispatcher.RemoveEventListener(type_, listener_); }
    int count = 0;

private:
    AppEventType type_;
    EventListener listener_;
};

// Cost of reaching level n in the fixture table: 10 x n coins (level 1: nothing), 3 x n hero experience.
int FixtureCost(int level) { return level <= 1 ? 0 : 10 * level; }

class UpgradeOperationTest : public GameDbFixture {
protected:
    void SetUp() override {
        GameDbFixture::SetUp();
        ASSERT_TRUE(db.CreateTable<Skill>());
        ASSERT_TRUE(db.CreateTable<Soldier>());
        ASSERT_TRUE(db.CreateTable<Equipment>());
        ASSERT_TRUE(db.CreateTable<UpgradeHeroCost>());
        // Heroes 1..5: one per quality, Common to Mythic, all Strength.
        AddHeroRows({HeroQuality::Common, HeroQuality::Rare, HeroQuality::Elite, HeroQuality::Legend, HeroQuality::Mythic});
        // All five heroes get the same base stats, so in these tests they differ by quality and
        // not by their numbers.
        ASSERT_TRUE(db.Execute("UPDATE Hero SET AttributeType=1, Atk=1000, Hp=10000, Def=500"));
        // The UPDATE above goes straight to the database, past the helper, so hero rows it may
        // already have cached must be dropped.
        DatabaseHelper::Instance().ClearStaticCaches();
    }
    // Both ends are included, so CostRows(1, 10) leaves level 11 without a price. The HeroExp
    // column is filled too (30 at level 10), which lets the tests notice if experience were ever
    // charged or refunded.
    void CostRows(int from, int to) {
        for (int lv = from; lv <= to; ++lv) {
            UpgradeHeroCost row;
            row.Id = lv;
            row.Coins = FixtureCost(lv);
            row.HeroExp = 3 * lv;
            ASSERT_TRUE(db.Insert(row));
        }
    }
    // The star is set and saved in a second step because the store's call takes only hero and
    // level. ASSERT macros cannot be used in a function that returns a value, so a failure gives
    // null and the callers assert on the pointer.
    std::shared_ptr<HeroData> Add(int heroId, int lv, int star = 1) {
        HeroStore& store = AccountRecord::Instance().GetHeroStore();
        auto hero = store.AddDefaultQualityHero(heroId, lv);
        EXPECT_TRUE(hero);
        if (!hero) return nullptr;
        hero->Star = star;
        EXPECT_TRUE(DatabaseHelper::Instance().UpdateItem(*hero));
        return hero;
    }
    // Reads the file's value past the live records, and gives -1 when the query yields nothing,
    // which matches no expected level.
    int StoredLv(int recordId) {
        auto n = db.QueryScalar("SELECT Lv FROM HeroData WHERE Id=" + std::to_string(recordId));
        return n ? static_cast<int>(std::get<int64_t>(*n)) : -1;
    }
    int StoredInt(const std::string& sql) {
        auto n = db.QueryScalar(sql);
        return n ? static_cast<int>(std::get<int64_t>(*n)) : -1;
    }
    int StoredCoins() { return StoredInt("SELECT Coins FROM AccountRecord"); }
    // Writes the balance to memory and file alike, so that a later difference between Coins and
    // StoredCoins can only come from the operation under test.
    void SetCoins(int coins) {
        AccountRecord::Instance().Coins = coins;
        ASSERT_TRUE(AccountRecord::Instance().Update());
    }
    // The trigger aborts updates of the account row only; hero rows can still be written. An
    // operation that saved the hero outside the account's transaction would therefore leave a
    // visible trace. Call it after the set-up, since SetCoins updates that same row.
    void RefuseAccountWrites() {
        ASSERT_TRUE(db.Execute("CREATE TRIGGER refuse_account BEFORE UPDATE ON AccountRecord BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }

    std::vector<std::string> tips;
    // The callback appends to tips, which is declared first and so is constructed before the
    // operation and destroyed after it.
    UpgradeOperation operation{[this](const std::string& tip) { tips.push_back(tip); }};
};

TEST_F(UpgradeOperationTest, LevelUpsStopAtTheQualityCapWhateverTheStar) {
    // Prices run one level past the highest cap of 120, so a refusal at a cap comes from the cap
    // and not from a missing price.
    CostRows(1, 121);
    struct Row {
        int heroId;
        int star;
        int startLv;
        int cap;
    };
    // Heroes 1 to 3 stop at 80, hero 4 at 100 and hero 5 at 120, with the same cap at low and high
    // stars.
    const Row rows[] = {{4, 1, 99, 100}, {4, 5, 97, 100}, {5, 1, 117, 120}, {5, 7, 119, 120},
                        {1, 1, 78, 80},  {1, 5, 79, 80},  {2, 5, 78, 80},   {3, 1, 77, 80}, {3, 5, 78, 80}};
    for (const Row& row : rows) {
        SCOPED_TRACE("hero " + std::to_string(row.heroId) + " star " + std::to_string(row.star) + " from " + std::to_string(row.startLv));
        tips.clear();
        SetCoins(1000000);
        auto hero = Add(row.heroId, row.startLv, row.star);
        ASSERT_TRUE(hero);
        int paid = 0;
        for (int lv = row.startLv; lv < row.cap; ++lv) {
            EXPECT_TRUE(operation.UpgradeHero(*hero, "detail_page"));
            // The price belongs to the level being reached. Hero 4 going from 97 to 100 pays 980 +
            // 990 + 1000 = 2970, which leaves 997030 of the million.
            paid += FixtureCost(lv + 1);
        }
        EXPECT_EQ(hero->Lv, row.cap);
        EXPECT_TRUE(tips.empty());
        // One call past the cap must give exactly one tip and change neither level nor balance.
        EXPECT_FALSE(operation.UpgradeHero(*hero, "detail_page"));
        EXPECT_EQ(hero->Lv, row.cap);
        EXPECT_EQ(StoredLv(hero->Id), row.cap);
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_EQ(tips[0], UpgradeOperation::kTipLevelLimit);
        EXPECT_EQ(AccountRecord::Instance().Coins, 1000000 - paid);
        EXPECT_EQ(StoredCoins(), 1000000 - paid);
    }
}

TEST_F(UpgradeOperationTest, CoinsAreCheckedFirstAndChargedOnce) {
    CostRows(1, 30);
    struct Row {
        int coins;
        bool upgrades;
    };
    const int cost = FixtureCost(11);
    // The price of level 11 is 110. A balance of 110 is enough and leaves 0, 117 leaves 7, and 109
    // or 0 is refused with the balance untouched.
    const Row rows[] = {{cost, true}, {cost + 7, true}, {cost - 1, false}, {0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE("coins " + std::to_string(row.coins));
        tips.clear();
        SetCoins(row.coins);
        auto hero = Add(1, 10);
        ASSERT_TRUE(hero);
        // The counters start after the hero has been added, so they count only what the level-up
        // itself sends.
        EventCounter currency(AppEventType::UPDATE_CURRENCY);
        EventCounter cards(AppEventType::GET_NEW_CARD);
        EXPECT_EQ(operation.UpgradeHero(*hero, "game_quick_entry"), row.upgrades);
        const int lv = row.upgrades ? 11 : 10;
        const int coins = row.upgrades ? row.coins - cost : row.coins;
        EXPECT_EQ(hero->Lv, lv);
        EXPECT_EQ(StoredLv(hero->Id), lv);
        EXPECT_EQ(AccountRecord::Instance().Coins, coins);
        EXPECT_EQ(StoredCoins(), coins);
        EXPECT_EQ(AccountRecord::Instance().HeroExp, 0);  // a level-up is paid in coins only
        EXPECT_EQ(currency.count, row.upgrades ? 1 : 0);
        EXPECT_EQ(cards.count, 0);
        EXPECT_EQ(tips, row.upgrades ? std::vector<std::string>{} : std::vector<std::string>{UpgradeOperation::kTipInsufficientCoins});
    }
}

TEST_F(UpgradeOperationTest, AMissingCostRowRefusesTheLevelUp) {
    CostRows(1, 10);  // nothing for level 11
    // Far more than any fixture price, so a shortage of coins cannot be the reason for the
    // refusal.
    SetCoins(5000);
    auto hero = Add(2, 10);
    ASSERT_TRUE(hero);
    EventCounter currency(AppEventType::UPDATE_CURRENCY);
    // An absent price is an empty result, not a price of zero; otherwise the level would be free.
    EXPECT_FALSE(operation.GetUpgradeHeroCost(*hero).has_value());
    EXPECT_FALSE(operation.UpgradeHero(*hero, "detail_page"));
    EXPECT_EQ(hero->Lv, 10);
    EXPECT_EQ(StoredLv(hero->Id), 10);
    EXPECT_EQ(AccountRecord::Instance().Coins, 5000);
    EXPECT_EQ(currency.count, 0);
}

TEST_F(UpgradeOperationTest, TheStatCacheIsKeyedByRecordAndRefreshedByEachLevelUp) {
    CostRows(1, 30);
    SetCoins(100000);
    // Two records of the same hero at the same level have equal stats, so only the record id can
    // tell their cached sheets apart.
    auto a = Add(3, 5);
    auto b = Add(3, 5);
    ASSERT_TRUE(a && b);
    const float atk5 = operation.GetBattleHero(*a).Atk;
    ASSERT_TRUE(operation.UpgradeHero(*a, "detail_page"));
    const float atk6 = operation.LastCurrent()->Atk;
    EXPECT_GT(atk6, atk5);
    // After a level-up, LastSource holds the sheet from before it and LastCurrent the one after.
    EXPECT_EQ(operation.LastSource()->Atk, atk5);
    // Another record of the same hero keeps its own sheet.
    EXPECT_EQ(operation.GetBattleHero(*b).Atk, atk5);
    ASSERT_TRUE(operation.UpgradeHero(*a, "detail_page"));
    // The second level-up starts from the sheet the first one produced, which shows that the cache
    // was refreshed and not left at level 5.
    EXPECT_EQ(operation.LastSource()->Atk, atk6);
    EXPECT_GT(operation.LastCurrent()->Atk, atk6);

    EXPECT_TRUE(operation.HasCachedBattleHero(a->Id));
    ASSERT_TRUE(operation.ResetHero(*a));
    // A reset drops the cached sheet instead of replacing it; the next GetBattleHero builds it
    // anew, and it must match one built directly from a copy of the record.
    EXPECT_FALSE(operation.HasCachedBattleHero(a->Id));
    EXPECT_EQ(operation.GetBattleHero(*a).Atk, BattleHero(std::make_shared<HeroData>(*a)).Atk);
    // Succeeds and drops the sheet even though there is no equipment to put on.
    ASSERT_TRUE(operation.EquipBest(*a));
    EXPECT_FALSE(operation.HasCachedBattleHero(a->Id));
    // Fills the cache again, since the check after RemoveAllEquipments would otherwise pass on an
    // entry that was already gone.
    operation.GetBattleHero(*a);
    ASSERT_TRUE(operation.RemoveAllEquipments(*a));
    EXPECT_FALSE(operation.HasCachedBattleHero(a->Id));
    EXPECT_TRUE(operation.HasCachedBattleHero(b->Id));
}

TEST_F(UpgradeOperationTest, ResettingALevelTenHeroReturnsWhatItsLevelsCostWithTheShippedTable) {
    std::ifstream csv(std::string(IDLEHERO_SOURCE_DIR) + "/res/CSV/Imports/UpgradeHeroCost.csv");
    ASSERT_TRUE(csv);
    std::string line;
    int expected = 0;
    while (std::getline(csv, line)) {
        // Skips blank lines, comment lines and the header, whose text std::stoi could not convert.
        if (line.empty() || line[0] == '#' || line.rfind("Id", 0) == 0) continue;
        std::istringstream fields(line);
        std::string id, coins, exp;
        std::getline(fields, id, ',');
        std::getline(fields, coins, ',');
        std::getline(fields, exp, ',');
        UpgradeHeroCost row;
        row.Id = std::stoi(id);
        row.Coins = std::stoi(coins);
        row.HeroExp = std::stoi(exp);
        ASSERT_TRUE(db.Insert(row));
        // A hero at level 10 has paid for levels 1 to 10, so only those rows count towards the
        // refund.
        if (row.Id <= 10) expected += row.Coins;
    }
    // Pins the shipped prices: a change to any of the first ten levels that alters their sum has
    // to be made here as well.
    EXPECT_EQ(expected, 8700);
    // A balance above zero shows that the refund is added to it and does not replace it: 100 +
    // 8700 = 8800.
    SetCoins(100);
    auto hero = Add(4, 10);
    ASSERT_TRUE(hero);
    const int recordId = hero->Id;
    EventCounter currency(AppEventType::UPDATE_CURRENCY);
    EventCounter cards(AppEventType::GET_NEW_CARD);
    ASSERT_TRUE(operation.ResetHero(*hero));
    EXPECT_EQ(hero->Lv, 1);
    EXPECT_EQ(AccountRecord::Instance().Coins, 100 + expected);
    EXPECT_EQ(AccountRecord::Instance().HeroExp, 0);  // only coins were charged, only coins come back
    EXPECT_EQ(currency.count, 1);
    EXPECT_EQ(cards.count, 1);
    // Reads the records again from the file, so the checks below cover what was saved and not what
    // is still in memory.
    Restart();
    auto reloaded = AccountRecord::Instance().GetHeroStore().GetHeroDataByRecordID(recordId);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->Lv, 1);
    EXPECT_EQ(AccountRecord::Instance().Coins, 100 + expected);
}

TEST_F(UpgradeOperationTest, ARefusedAccountWriteLeavesMemoryAndFileAsTheyWere) {
    CostRows(1, 30);
    SetCoins(10000);
    auto a = Add(2, 10);
    auto b = Add(2, 12);
    auto c = Add(2, 11);
    ASSERT_TRUE(a && b && c);
    // Hero c would be used up by the merge, as b has the higher level, so its place on the board
    // is one more thing a refused merge must leave alone.
    ASSERT_TRUE(AccountRecord::Instance().GetHeroStore().UpdateFightHero(3, c->Id));
    RefuseAccountWrites();
    EventCounter currency(AppEventType::UPDATE_CURRENCY);
    EventCounter cards(AppEventType::GET_NEW_CARD);
    EventCounter ascended(AppEventType::Hero_Ascended);
    HeroStore& store = AccountRecord::Instance().GetHeroStore();

    // The balance of 10000 easily covers the 110 for level 11, so the write is what fails here.
    EXPECT_FALSE(operation.UpgradeHero(*a, "detail_page"));
    EXPECT_FALSE(operation.ResetHero(*b));
    EXPECT_FALSE(operation.MergeHeroes({a, b, c}));

    EXPECT_EQ(a->Lv, 10);
    EXPECT_EQ(b->Lv, 12);
    EXPECT_EQ(b->Star, 1);
    EXPECT_EQ(StoredLv(a->Id), 10);
    EXPECT_EQ(StoredLv(b->Id), 12);
    EXPECT_EQ(StoredInt("SELECT Star FROM HeroData WHERE Id=" + std::to_string(b->Id)), 1);
    EXPECT_EQ(AccountRecord::Instance().Coins, 10000);
    EXPECT_EQ(StoredCoins(), 10000);
    EXPECT_EQ(store.collectedHeroes.size(), 3u);
    EXPECT_EQ(Count("HeroData"), 3);
    ASSERT_EQ(store.fightHeroInfos.size(), 1u);
    EXPECT_EQ(store.fightHeroInfos[0]->Id, c->Id);
    EXPECT_EQ(store.fightHeroInfos[0]->boardPosition, 3);
    EXPECT_EQ(StoredInt("SELECT boardPosition FROM FightHeroInfo WHERE Id=" + std::to_string(c->Id)), 3);
    // Counts cannot be negative, so a sum of zero means that none of the three events was sent.
    EXPECT_EQ(currency.count + cards.count + ascended.count, 0);
}

TEST_F(UpgradeOperationTest, MergeKeepsTheFirstHighestLevelAndRefundsTheOthersCoins) {
    CostRows(1, 30);
    SetCoins(0);
    ASSERT_TRUE(db.Execute("INSERT INTO Equipment (Id, Name, Type, Quality, AttributeType) VALUES (1, 'Sword', 1, 3, 1)"));
    DatabaseHelper::Instance().ClearStaticCaches();
    auto lv10 = Add(3, 10);
    auto first25 = Add(3, 25);
    auto second25 = Add(3, 25);
    auto other = Add(3, 25, 2);
    ASSERT_TRUE(lv10 && first25 && second25 && other);
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    // The copy to be consumed is placed at 4 and the one to be kept at 2. After the merge a single
    // entry remains, at 4, so the consumed copy's place wins over the kept hero's own.
    ASSERT_TRUE(store.UpdateFightHero(4, second25->Id));
    ASSERT_TRUE(store.UpdateFightHero(2, first25->Id));
    EquipmentData sword;
    sword.EquipmentId = 1;
    sword.HeroDataId = second25->Id;
    ASSERT_TRUE(db.Insert(sword));
    EventCounter ascended(AppEventType::Hero_Ascended);

    // A card of another star is no material; nothing is consumed.
    EXPECT_FALSE(operation.MergeHeroes({lv10, first25, other}));
    EXPECT_EQ(store.collectedHeroes.size(), 4u);

    std::optional<BattleHero> before, after;
    // The kept hero is the one with the highest level, and on a tie the earlier in the list:
    // first25 stays although lv10 is listed first. The two optionals receive its sheets from
    // before and after the merge.
    ASSERT_TRUE(operation.MergeHeroes({lv10, first25, second25}, &before, &after));
    EXPECT_EQ(first25->Star, 2);
    EXPECT_EQ(StoredInt("SELECT Star FROM HeroData WHERE Id=" + std::to_string(first25->Id)), 2);
    EXPECT_EQ(store.collectedHeroes.size(), 2u);
    EXPECT_EQ(Count("HeroData"), 2);
    EXPECT_FALSE(store.GetHeroDataByRecordID(lv10->Id));
    EXPECT_FALSE(store.GetHeroDataByRecordID(second25->Id));
    // Only the two consumed heroes are refunded: 540 for levels 1 to 10 and 3240 for levels 1 to
    // 25, 3780 in all. The balance began at 0, so an exact match also shows that the merge itself
    // costs nothing.
    int refund = 0;
    for (int lv = 1; lv <= 10; ++lv) refund += FixtureCost(lv);
    for (int lv = 1; lv <= 25; ++lv) refund += FixtureCost(lv);
    EXPECT_EQ(AccountRecord::Instance().Coins, refund);
    EXPECT_EQ(StoredCoins(), refund);
    EXPECT_EQ(AccountRecord::Instance().HeroExp, 0);
    // The kept hero stands where the consumed copy stood; the consumed copy's item is free.
    ASSERT_EQ(store.fightHeroInfos.size(), 1u);
    EXPECT_EQ(store.fightHeroInfos[0]->Id, first25->Id);
    EXPECT_EQ(store.fightHeroInfos[0]->boardPosition, 4);
    EXPECT_EQ(StoredInt("SELECT HeroDataId FROM EquipmentData"), 0);
    ASSERT_TRUE(before && after);
    // The level is the same in both sheets, so the gain comes from the added star.
    EXPECT_GT(after->Atk, before->Atk);
    EXPECT_EQ(ascended.count, 1);
}

TEST_F(UpgradeOperationTest, AMergeAtTheStarCapConsumesNothing) {
    CostRows(1, 30);
    SetCoins(50);
    struct Row {
        int heroId;
        int star;
    };
    // The star cap depends on quality: 5 for the Elite hero 3, and 7 for the Mythic hero 5.
    const Row rows[] = {{3, 5}, {5, 7}};
    for (const Row& row : rows) {
        SCOPED_TRACE("hero " + std::to_string(row.heroId));
        tips.clear();
        HeroStore& store = AccountRecord::Instance().GetHeroStore();
        // Nothing is consumed, so heroes from the first row are still owned in the second: the
        // count starts at 0, then at 3.
        const std::size_t owned = store.collectedHeroes.size();
        auto a = Add(row.heroId, 20, row.star);
        auto b = Add(row.heroId, 5, row.star);
        auto c = Add(row.heroId, 5, row.star);
        ASSERT_TRUE(a && b && c);
        EXPECT_FALSE(operation.MergeHeroes({b, a, c}));
        EXPECT_EQ(tips, std::vector<std::string>{UpgradeOperation::kTipStarLimit});
        EXPECT_EQ(store.collectedHeroes.size(), owned + 3);
        EXPECT_EQ(Count("HeroData"), static_cast<int>(owned) + 3);
        EXPECT_EQ(a->Star, row.star);
        EXPECT_EQ(AccountRecord::Instance().Coins, 50);
    }
    // Mythic heroes go up to 7: at 6 the merge still happens.
    auto a = Add(5, 1, 6), b = Add(5, 1, 6), c = Add(5, 1, 6);
    // All three have the same level, so the first in the list is the one that gains the star.
    ASSERT_TRUE(operation.MergeHeroes({a, b, c}));
    EXPECT_EQ(a->Star, 7);
}

TEST_F(UpgradeOperationTest, AutoEquipTakesTheBestFreeItemOfTheHerosAttributePerSlot) {
    // Kinds: id, slot, quality, attribute (1 Strength, 2 Intelligence).
    ASSERT_TRUE(db.Execute("INSERT INTO Equipment (Id, Name, Type, Quality, AttributeType) VALUES "
                           "(1, 'W low', 1, 1, 1), (2, 'W mid', 1, 3, 1), (3, 'W top', 1, 5, 1),"
                           "(4, 'A int', 2, 5, 2), (5, 'H low', 3, 1, 1), (6, 'H top', 3, 4, 1), (7, 'S int', 4, 2, 2)"));
    DatabaseHelper::Instance().ClearStaticCaches();
    auto hero = Add(1, 1);
    auto otherHero = Add(2, 1);
    ASSERT_TRUE(hero && otherHero);
    struct Item {
        int kind;
        int wearer;  // 0 free, 1 the hero, 2 the other hero
        int expectedWearer;
    };
    // The top weapon is the other hero's (never taken); the hero's own middle weapon is chosen again
    // over the free low one; the Intelligence armour and shoes are skipped; the best helmet wins.
    const Item items[] = {{3, 2, 2}, {2, 1, 1}, {1, 0, 0}, {4, 0, 0}, {5, 1, 0}, {6, 0, 1}, {7, 0, 0}};
    std::vector<int> itemIds;
    for (const Item& item : items) {
        EquipmentData data;
        data.EquipmentId = item.kind;
        // Turns the table's wearer code into a record id; 0 in HeroDataId means nobody wears the
        // item.
        data.HeroDataId = item.wearer == 1 ? hero->Id : item.wearer == 2 ? otherHero->Id : 0;
        ASSERT_TRUE(db.Insert(data));
        // Insert fills in the new row's Id, which is needed below to find each item again.
        itemIds.push_back(data.Id);
    }
    // One item is worn per slot, so the low helmet the hero already has must come off when the top
    // one goes on.
    ASSERT_TRUE(operation.EquipBest(*hero));
    for (std::size_t i = 0; i < itemIds.size(); ++i) {
        SCOPED_TRACE("item of kind " + std::to_string(items[i].kind));
        const int expected = items[i].expectedWearer == 1 ? hero->Id : items[i].expectedWearer == 2 ? otherHero->Id : 0;
        EXPECT_EQ(StoredInt("SELECT HeroDataId FROM EquipmentData WHERE Id=" + std::to_string(itemIds[i])), expected);
    }
    ASSERT_TRUE(operation.RemoveAllEquipments(*hero));
    EXPECT_EQ(StoredInt("SELECT COUNT(*) FROM EquipmentData WHERE HeroDataId=" + std::to_string(hero->Id)), 0);
    // The other hero's weapon must stay on: removal goes by the wearer's record and not by the
    // kind of item.
    EXPECT_EQ(StoredInt("SELECT COUNT(*) FROM EquipmentData WHERE HeroDataId=" + std::to_string(otherHero->Id)), 1);
}

TEST_F(UpgradeOperationTest, TheProcessOperationIsResetWithTheProcessState) {
    CostRows(1, 30);
    auto hero = Add(1, 5);
    ASSERT_TRUE(hero);
    // This is the process-wide operation, with its own cache, and not the fixture's member of a
    // similar name.
    HeroOperation::Operation().GetBattleHero(*hero);
    EXPECT_TRUE(HeroOperation::Operation().HasCachedBattleHero(hero->Id));
    engine::ProcessState::ResetAll();
    // The operation is fetched again after the reset, while the local pointer keeps the hero, and
    // so its Id, alive.
    EXPECT_FALSE(HeroOperation::Operation().HasCachedBattleHero(hero->Id));
}

}  // namespace

#include "meta/heroes/HeroUpgradeService.h"

namespace {

// The board's level-ups go through the same rule: short of coins, refused with nothing changed.
TEST_F(UpgradeOperationTest, TheBoardsUpgradeServiceFollowsTheSameRule) {
    CostRows(1, 30);
    auto hero = Add(1, 10);
    ASSERT_TRUE(hero);
    HeroUpgradeService service;
    // Called through the interface, so the service's override is what gets tested.
    IHeroUpgrade& board = service;
    // One coin short: 109 against a price of 110. The second attempt has exactly 110 and ends at
    // 0.
    SetCoins(FixtureCost(11) - 1);
    EXPECT_FALSE(board.UpgradeHero(*hero, "game_drag_merge"));
    EXPECT_EQ(hero->Lv, 10);
    EXPECT_EQ(AccountRecord::Instance().Coins, FixtureCost(11) - 1);
    SetCoins(FixtureCost(11));
    EXPECT_TRUE(board.UpgradeHero(*hero, "game_drag_merge"));
    EXPECT_EQ(hero->Lv, 11);
    EXPECT_EQ(StoredLv(hero->Id), 11);
    EXPECT_EQ(AccountRecord::Instance().Coins, 0);
}

}  // namespace

namespace {

// Listeners run after the commit: another connection to the save file already reads the new values.
TEST_F(UpgradeOperationTest, EventsAreSentOnceTheChangeIsCommitted) {
    CostRows(1, 30);
    SetCoins(1000);
    // Hero a has the highest level, so the merge keeps it and the listeners can go on reading its
    // star.
    auto a = Add(1, 5), b = Add(1, 3), c = Add(1, 3);
    ASSERT_TRUE(a && b && c);
    DbConnection reader;
    // A second connection sees only committed data, so an event sent too early would make it
    // report the old coins or star.
    ASSERT_TRUE(reader.Open(folder.File("fixture.db"), "fixture-key"));
    auto readInt = [&reader](const std::string& sql) {
        auto n = reader.QueryScalar(sql);
        return n ? static_cast<int>(std::get<int64_t>(*n)) : -1;
    };
    std::vector<std::string> seen;
    auto record = [&](AppEventType type) {
        // Each event is logged as type:coins:star, read at the moment the listener runs. The type
        // is captured by value because the parameter is gone by then.
        return std::make_pair(type, EventListener::FromFunction(
                                        [&, type](AppEvent&) {
                                            seen.push_back(std::to_string(static_cast<int>(type)) + ":" +
                                                           std::to_string(readInt("SELECT Coins FROM AccountRecord")) + ":" +
                                                           std::to_string(readInt("SELECT Star FROM HeroData WHERE Id=" + std::to_string(a->Id))));
                                        },
                                        &seen));
    };
    // The pairs are kept so that the same listener objects can be handed back for removal.
    const auto listeners = {record(AppEventType::UPDATE_CURRENCY), record(AppEventType::Hero_Ascended)};
    for (const auto& [type, listener] : listeners) Reg::EventDispatcher.AddEventListener(type, listener, 0);

    ASSERT_TRUE(operation.UpgradeHero(*a, "detail_page"));
    ASSERT_TRUE(operation.MergeHeroes({a, b, c}));
    // Removed before the test returns, since the listeners refer to its local variables.
    for (const auto& [type, listener] : listeners) Reg::EventDispatcher.RemoveEventListener(type, listener);

    // The level-up to 6 costs 60 and leaves 940. The merge then refunds levels 2 and 3 of two
    // heroes, 2 x (20 + 30) = 100, which makes 1040.
    const int afterLevelUp = 1000 - FixtureCost(6);
    const int refund = 2 * (FixtureCost(2) + FixtureCost(3));
    const std::string currency = std::to_string(static_cast<int>(AppEventType::UPDATE_CURRENCY));
    const std::string ascended = std::to_string(static_cast<int>(AppEventType::Hero_Ascended));
    // The order matters too: the merge reports the currency change first and the ascension second,
    // and both already see 1040 coins and star 2.
    EXPECT_EQ(seen, (std::vector<std::string>{currency + ":" + std::to_string(afterLevelUp) + ":1",
                                              currency + ":" + std::to_string(afterLevelUp + refund) + ":2",
                                              ascended + ":" + std::to_string(afterLevelUp + refund) + ":2"}));
    reader.Close();
}

}  // namespace
