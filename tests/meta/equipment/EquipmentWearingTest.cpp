/*
 * Checks how putting on and taking off equipment moves the wearer id stored with each item. Gear
 * has to free the hero's item of the same type and assign the new one as a single change, and
 * Remove sets the wearer back to 0. The tests follow a change through to the stored rows, also
 * with outdated copies of an item and with writes that the database refuses, where neither the
 * rows nor the caller's object may change.
 */
#include "meta/equipment/EquipmentWearing.h"

#include <gtest/gtest.h>

#include "meta/equipment/EquipmentEnhanceManager.h"
#include "tests/meta/equipment/EquipmentFixture.h"

namespace {

class EquipmentWearingTest : public EquipmentFixture {
protected:
    static HeroData Hero(int id) {
        HeroData hero;
        hero.Id = id;
        return hero;
    }
    int WornOfType(int heroId, EquipmentType type) {
        int n = 0;
        // A failed read counts as no items, and items without a joined kind are skipped because
        // they have no type to compare.
        for (const EquipmentData& item : DatabaseHelper::Instance().GetUserHeroEquipmentData(Hero(heroId)).value_or(std::vector<EquipmentData>{})) {
            if (item.Equipment && item.Equipment->Type == type) ++n;
        }
        return n;
    }
};

TEST_F(EquipmentWearingTest, ChangingAWornWeaponFreesTheOldOneAndKeepsOtherSlots) {
    // Kinds 1 and 2 are both weapons and compete for one slot, while kind 3 is armour and must
    // stay on.
    EquipmentData oldWeapon = Own(1, 0, 7);
    EquipmentData armour = Own(3, 0, 7);
    EquipmentData newWeapon = Own(2);
    ASSERT_TRUE(EquipmentWearing::Gear(Hero(7), newWeapon));
    EXPECT_EQ(newWeapon.HeroDataId, 7);
    Reopen();
    EXPECT_EQ(Stored(newWeapon.Id)->HeroDataId, 7);
    EXPECT_EQ(Stored(oldWeapon.Id)->HeroDataId, 0);
    EXPECT_EQ(Stored(armour.Id)->HeroDataId, 7);
    EXPECT_EQ(WornOfType(7, EquipmentType::Weapon), 1);
}

TEST_F(EquipmentWearingTest, TakingAnotherHerosItemLeavesThatHeroWithout) {
    EquipmentData mine = Own(1, 0, 7);
    EquipmentData theirs = Own(2, 2, 8, 40);
    ASSERT_TRUE(EquipmentWearing::Gear(Hero(7), theirs));
    // The list is in item id order: the hero's former weapon goes from 7 to 0, and the taken one
    // goes from 8 to 7.
    EXPECT_EQ(Wearers(), (std::vector<int>{0, 7}));
    EXPECT_EQ(WornOfType(8, EquipmentType::Weapon), 0);
    EXPECT_EQ(WornOfType(7, EquipmentType::Weapon), 1);
    EXPECT_EQ(Stored(theirs.Id)->Lv, 2);
    EXPECT_EQ(Stored(theirs.Id)->RemainPoints, 40);
    // Gearing what the hero already wears changes nothing.
    ASSERT_TRUE(EquipmentWearing::Gear(Hero(7), theirs));
    EXPECT_EQ(Wearers(), (std::vector<int>{0, 7}));
}

TEST_F(EquipmentWearingTest, WearingAndTakingOffNeverPutAnOldGradeBack) {
    EquipmentData screenCopy = Own(1, 0, 7);  // what the detail dialog holds
    EquipmentData enhanced = screenCopy;
    // Only the copy learns of the new grade. screenCopy still says grade 0 with no points, so
    // writing that whole object back would undo the enhancement.
    ASSERT_TRUE(EquipmentEnhanceManager::Instance().Enhance(enhanced, 2, 15, {Own(2, 1)}));
    ASSERT_TRUE(EquipmentWearing::Remove(screenCopy));
    EXPECT_EQ(screenCopy.HeroDataId, 0);
    auto stored = Stored(screenCopy.Id);
    EXPECT_EQ(stored->HeroDataId, 0);
    EXPECT_EQ(stored->Lv, 2);
    EXPECT_EQ(stored->RemainPoints, 15);
    // The outdated copy is used a second time, now for Gear, which must likewise leave the stored
    // grade 2 alone.
    ASSERT_TRUE(EquipmentWearing::Gear(Hero(9), screenCopy));
    stored = Stored(screenCopy.Id);
    EXPECT_EQ(stored->HeroDataId, 9);
    EXPECT_EQ(stored->Lv, 2);
}

TEST_F(EquipmentWearingTest, RefusedWritesLeaveEveryWearerAsItWas) {
    struct Case {
        const char* name;
        bool drop;
        bool remove;
    } cases[] = {{"gear refused by a trigger", false, false},
                 {"remove refused by a trigger", false, true},
                 {"gear with the table dropped", true, false},
                 {"remove with the table dropped", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(db.Execute("DROP TABLE IF EXISTS EquipmentData"));
        ASSERT_TRUE(db.CreateTable<EquipmentData>());
        Own(1, 0, 7);
        EquipmentData theirs = Own(2, 0, 8);
        // Taken before writes are blocked, as the state that must still be there after the reopen.
        const std::vector<int> before = Wearers();
        if (c.drop) {
            ASSERT_TRUE(db.Execute("DROP TABLE EquipmentData"));
        } else {
            RefuseWrites("UPDATE");
        }
        if (c.remove) {
            EXPECT_FALSE(EquipmentWearing::Remove(theirs));
        } else {
            EXPECT_FALSE(EquipmentWearing::Gear(Hero(7), theirs));
        }
        // The item handed in must still name hero 8, so a caller that goes on using it agrees with
        // the database.
        EXPECT_EQ(theirs.HeroDataId, 8);
        if (c.drop) continue;
        Reopen();
        ASSERT_TRUE(db.Execute("DROP TRIGGER refuse_UPDATE"));
        EXPECT_EQ(Wearers(), before);
    }
}

TEST_F(EquipmentWearingTest, AnItemNoLongerOwnedIsNotWorn) {
    EquipmentData worn = Own(1, 0, 7);
    EquipmentData gone = Own(2);
    // The row is deleted, but the object keeps its id, just like a screen holding an item that has
    // been consumed meanwhile.
    ASSERT_TRUE(db.Delete(gone));
    EXPECT_FALSE(EquipmentWearing::Gear(Hero(7), gone));
    EXPECT_FALSE(EquipmentWearing::Remove(gone));
    EXPECT_EQ(Stored(worn.Id)->HeroDataId, 7);  // the gear was rolled back whole
    // A hero whose id was never set cannot wear anything, even an item that is still owned.
    HeroData unsaved;
    EXPECT_FALSE(EquipmentWearing::Gear(unsaved, worn));
}

}  // namespace
