/*
 * Checks that the equipment writes change single columns of one row, straight through
 * EquipmentWrites and through DatabaseHelper's put-on and take-off calls. Each test inserts items,
 * writes, and reads the row back from the table, since the copies in memory may be out of date.
 */
#include "data/records/EquipmentWrites.h"

#include <gtest/gtest.h>

#include "tests/data/records/GameDbFixture.h"

namespace {

class EquipmentWritesTest : public GameDbFixture {
protected:
    // Insert fills in the Id, so the returned copy can name its row in later writes.
    EquipmentData Own(int lv, int wearer, int remain) {
        EquipmentData item;
        item.EquipmentId = 1;
        item.Lv = lv;
        item.HeroDataId = wearer;
        item.RemainPoints = remain;
        EXPECT_TRUE(db.Insert(item));
        return item;
    }
    // A missing row reads as a default item, so a comparison fails instead of an empty optional
    // being dereferenced.
    EquipmentData Stored(int id) { return DatabaseHelper::Instance().GetEquipmentDataById(id).value_or(EquipmentData{}); }
};

TEST_F(EquipmentWritesTest, EachWriteTouchesOnlyItsColumnsOfOneExistingRow) {
    const EquipmentData a = Own(2, 7, 30);
    const EquipmentData b = Own(1, 8, 5);
    ASSERT_TRUE(EquipmentWrites::SetWearer(db, a.Id, 9));
    EXPECT_EQ(Stored(a.Id).HeroDataId, 9);
    EXPECT_EQ(Stored(a.Id).Lv, 2);
    EXPECT_EQ(Stored(a.Id).RemainPoints, 30);
    // Success means that a row with this id was found, not that its value changed.
    ASSERT_TRUE(EquipmentWrites::SetWearer(db, a.Id, 9)) << "the same value again still names one row";
    ASSERT_TRUE(EquipmentWrites::SetGrade(db, a.Id, 3, 0));
    EXPECT_EQ(Stored(a.Id).HeroDataId, 9);
    EXPECT_EQ(Stored(a.Id).Lv, 3);
    EXPECT_EQ(Stored(b.Id).Lv, 1) << "the other row is untouched";
    EXPECT_EQ(Stored(b.Id).HeroDataId, 8);

    ASSERT_TRUE(EquipmentWrites::Delete(db, a.Id));
    EXPECT_EQ(Count("EquipmentData"), 1);
    EXPECT_FALSE(EquipmentWrites::Delete(db, a.Id)) << "a missing item is a failure";
    EXPECT_FALSE(EquipmentWrites::SetWearer(db, a.Id, 1));
    EXPECT_FALSE(EquipmentWrites::SetGrade(db, a.Id, 1, 1));
}

TEST_F(EquipmentWritesTest, PuttingOnAndTakingOffAStaleCopyKeepsTheStoredGrade) {
    // This copy keeps Lv 0 while the table moves on to 2. Saving the whole copy would undo the
    // enhancement, so both calls may write the wearer column only.
    EquipmentData stale = Own(0, 7, 0);
    ASSERT_TRUE(EquipmentWrites::SetGrade(db, stale.Id, 2, 15));  // enhanced through another copy
    ASSERT_TRUE(DatabaseHelper::Instance().RemoveEquipmentFromHero(&stale));
    EXPECT_EQ(stale.HeroDataId, 0);
    EXPECT_EQ(Stored(stale.Id).Lv, 2);
    EXPECT_EQ(Stored(stale.Id).RemainPoints, 15);
    HeroData hero;
    hero.Id = 4;
    ASSERT_TRUE(DatabaseHelper::Instance().AddEquipmentToHero(hero, &stale));
    EXPECT_EQ(Stored(stale.Id).HeroDataId, 4);
    EXPECT_EQ(Stored(stale.Id).Lv, 2);

    // The copy still says wearer 4 from the call above, and the failed write must leave it so.
    EquipmentData gone = stale;
    ASSERT_TRUE(db.Delete(gone));
    EXPECT_FALSE(DatabaseHelper::Instance().RemoveEquipmentFromHero(&gone));
    EXPECT_EQ(gone.HeroDataId, 4) << "memory follows only a write that happened";
}

}  // namespace
