/*
 * Checks the arithmetic of equipment enhancement and then its storage. Materials are turned into
 * points, points buy grades, and the resulting grade and leftover points are what Enhance writes
 * while it deletes the consumed items. The expected numbers follow from the rules that the fixture
 * inserts. Where the stored result matters, the database is reopened before reading, so the checks
 * see what was written and not what was held in memory. Two further groups cover the choice of
 * materials: auto-selection, and the grouping shown in the dialog.
 */
#include "meta/equipment/EquipmentEnhanceManager.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"
#include "meta/equipment/EnhanceMaterialItem.h"
#include "meta/equipment/EquipmentEnhanceDialog.h"
#include "tests/meta/equipment/EquipmentFixture.h"

namespace {

// Entry i is the price of the step from grade i to grade i + 1. The figures equal the fixture's
// Common and Rare rules.
constexpr std::array<int, 3> kCommonCosts{100, 50, 200};
constexpr std::array<int, 3> kRareCosts{100, 300, 50};

class EquipmentEnhanceManagerTest : public EquipmentFixture {
protected:
    EquipmentEnhanceManager& Manager() { return EquipmentEnhanceManager::Instance(); }
    // A material row of count new items of that kind and grade, selected already as given.
    EnhanceMaterialItem& Row(int equipmentId, int lv, int count, int selected = 0) {
        // Rows are held by unique_ptr, so a reference returned here stays valid when rows_ grows.
        // Own also stores each item in the database.
        auto row = std::make_unique<EnhanceMaterialItem>();
        std::vector<EquipmentData> items;
        for (int i = 0; i < count; ++i) items.push_back(Own(equipmentId, lv));
        row->Set(std::move(items), nullptr, nullptr);
        row->selectedCount = selected;
        rows_.push_back(std::move(row));
        return *rows_.back();
    }
    // The pointers are borrowed from rows_ and end with its next clear(). Their order is the order
    // of the Row calls, which AutoSelectMaterials uses as row numbers.
    std::vector<EnhanceMaterialItem*> Rows() {
        std::vector<EnhanceMaterialItem*> out;
        for (auto& row : rows_) out.push_back(row.get());
        return out;
    }
    std::vector<std::unique_ptr<EnhanceMaterialItem>> rows_;
};

TEST_F(EquipmentEnhanceManagerTest, MaterialYieldsBaseAndTheCostsOfTheGradesReached) {
    struct Case {
        int kind, lv, remain, points;
    } cases[] = {
        {1, 0, 0, 10},   {1, 1, 0, 110}, {1, 2, 0, 160}, {1, 3, 0, 360},  // Common: 10 + 100 + 50 + 200
        {2, 0, 0, 40},   {2, 2, 0, 440}, {2, 3, 0, 490},                  // Rare: 40 + 100 + 300 + 50
        {1, 1, 75, 110},                                                  // its own gathered points are not counted
        {4, 1, 0, 55},                                                    // a quality that cannot be enhanced still yields
        {5, 0, 0, 0},    {5, 2, 0, 0},                                    // a quality without a rule row yields nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " grade " << c.lv);
        EXPECT_EQ(Manager().MaterialPoints(Own(c.kind, c.lv, 0, c.remain)), c.points);
    }
    // This item has neither a configured kind id nor a joined kind row, and it must yield 0
    // points.
    EquipmentData unknown;
    unknown.EquipmentId = 99;
    EXPECT_EQ(Manager().MaterialPoints(unknown), 0);
}

TEST_F(EquipmentEnhanceManagerTest, UpgradePointsRemainBuysGradesSkipsUnpaidOnesAndCapsAtTheTop) {
    // Each step is tried in turn and paid if the points left cover it. With Rare costs and 160
    // points, grade 1 takes 100 and leaves 60, grade 2 at 300 is skipped, and grade 3 takes 50 and
    // leaves 10. That counts as two grades bought, so from grade 0 the top is not reached and the
    // 10 is kept. Once grade 3 is reached, the remainder is reported as the last cost, 200,
    // whatever was really left.
    struct Case {
        std::array<int, 3> costs;
        int lv, total, remain, times;
    } cases[] = {
        {kCommonCosts, 0, 120, 20, 1},   // reaches grade 1 and keeps 20
        {kRareCosts, 0, 160, 10, 2},     // grades 1 and 3 paid, grade 2 skipped
        {kCommonCosts, 0, 49, 49, 0},    // nothing paid
        {kCommonCosts, 0, 99, 49, 1},    // grade 1 unpaid, grade 2's cost bought all the same
        {kCommonCosts, 1, 49, 49, 0},
        {kCommonCosts, 1, 50, 0, 1},     // exactly the cost
        {kCommonCosts, 0, 350, 200, 3},  // the top grade: the result is its cost
        {kCommonCosts, 0, 5000, 200, 3}, // points past the top are lost
        {kCommonCosts, 2, 250, 200, 1},
        {kCommonCosts, 3, 40, 200, 0},   // already at the top
        {kCommonCosts, 1, 150, 100, 1},  // grade 1 is already had: its cost is not bought again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grade " << c.lv << " with " << c.total);
        // Starting at -1 shows that the out parameter is written even when no grade is bought and
        // 0 is expected.
        int times = -1;
        EXPECT_EQ(EquipmentEnhanceManager::CalculateUpgradePointsRemain(c.costs, c.lv, c.total, times), c.remain);
        EXPECT_EQ(times, c.times);
    }
}

TEST_F(EquipmentEnhanceManagerTest, SelectedPointsSumEverySelectedItemWithItsOwnGrade) {
    // Only the selected number counts, not the items held: the first row holds three but adds two
    // times 110.
    Row(1, 1, 3, 2);  // 2 x 110
    Row(2, 0, 4, 0);  // nothing selected
    Row(5, 0, 2, 2);  // no rule row: 0
    Row(2, 3, 1, 1);  // 490
    EXPECT_EQ(Manager().CalculateSelectedMaterialsPoints(Rows()), 2 * 110 + 490);
    EXPECT_EQ(Manager().CalculateSelectedMaterialsPoints({}), 0);
}

TEST_F(EquipmentEnhanceManagerTest, AutoSelectFillsToTheNextGradeOnlyAndStopsAtTheRowThatReachesIt) {
    // The expected map goes from row number to how many more items to take, leaving out rows that
    // give none. In the first case three Common items bring 30 of the 100 needed, and two Rare
    // ones at 40 bring the rest. Items selected earlier add no points of their own here: in "only
    // unselected items" the one free Common item gives 10, two Rare ones would make 90, so a third
    // is taken.
    struct Case {
        const char* name;
        std::vector<std::array<int, 4>> rows;  // kind, lv, count, already selected
        int remain, grade;
        std::map<int, int> expected;
    } cases[] = {
        {"two rows needed", {{1, 0, 3, 0}, {2, 0, 5, 0}}, 0, 0, {{0, 3}, {1, 2}}},
        {"the first row reaches it", {{2, 0, 5, 0}, {1, 0, 3, 0}}, 0, 0, {{0, 3}}},
        {"gathered points count", {{2, 0, 5, 0}}, 30, 0, {{0, 2}}},
        {"only unselected items", {{1, 0, 3, 2}, {2, 0, 5, 0}}, 0, 0, {{0, 1}, {1, 3}}},
        {"a row worth nothing is passed over", {{5, 0, 3, 0}, {2, 0, 2, 0}}, 0, 1, {{1, 2}}},
        {"already enough", {{1, 0, 3, 0}}, 100, 0, {}},
        {"at the top grade nothing", {{1, 0, 3, 0}}, 0, 3, {}},
        {"not enough material takes all", {{1, 0, 2, 0}, {1, 1, 1, 0}}, 0, 0, {{0, 2}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Row numbers in the expected maps start at 0 for each case, so the rows of the previous
        // case must go first.
        rows_.clear();
        for (const auto& r : c.rows) Row(r[0], r[1], r[2], r[3]);
        EXPECT_EQ(Manager().AutoSelectMaterials(Rows(), kCommonCosts, c.remain, c.grade), c.expected);
    }
}

TEST_F(EquipmentEnhanceManagerTest, ProgressShowsGradePointsAndMax) {
    // Stored and selected points are added before grades are bought. Grade 0 with 20 stored and
    // 100 selected has 120: grade 1 takes 100, and the 20 left over of the next cost 50 fill the
    // bar to 0.4. Grade 1 with 10 and 240 has 250, which pays 50 and 200 and ends at the top.
    struct Case {
        int lv, remain, selected;
        int grade, points, needed;
        float fill;
        bool max;
    } cases[] = {
        {0, 0, 0, 0, 0, 100, 0.f, false},
        {0, 20, 100, 1, 20, 50, 0.4f, false},
        {0, 0, 150, 2, 0, 200, 0.f, false},      // two grades at once
        {1, 10, 240, 3, 200, 200, 1.f, true},    // the top: the last cost both ways, a full bar
        {3, 200, 0, 3, 200, 200, 1.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grade " << c.lv << " selected " << c.selected);
        EquipmentData item = Own(1, c.lv, 0, c.remain);
        const EnhanceProgress p = EquipmentEnhanceManager::Progress(kCommonCosts, item, c.selected);
        EXPECT_EQ(p.currentGrade, c.grade);
        EXPECT_EQ(p.totalPointsRemain, c.points);
        EXPECT_EQ(p.needed, c.needed);
        EXPECT_FLOAT_EQ(p.fill, c.fill);
        EXPECT_EQ(p.nextIsMax, c.max);
    }
    EquipmentData item = Own(1, 1, 0, 30);
    // With 30 stored points and nothing selected, the grade and the points stay as they are. Ten
    // more points buy no grade, as 40 is below 50, but they still change the item because the
    // points differ.
    EXPECT_FALSE(EquipmentEnhanceManager::Progress(kCommonCosts, item, 0).ChangesItem(item));
    EXPECT_TRUE(EquipmentEnhanceManager::Progress(kCommonCosts, item, 10).ChangesItem(item));
}

TEST_F(EquipmentEnhanceManagerTest, EnhanceButtonFollowsTheRuleRowAndCanUpgrade) {
    EXPECT_TRUE(Manager().CanEnhance(Own(1)));
    EXPECT_TRUE(Manager().CanEnhance(Own(2, 3)));
    EXPECT_FALSE(Manager().CanEnhance(Own(4)));  // CanUpgrade 0
    EXPECT_FALSE(Manager().CanEnhance(Own(5)));  // no rule row
    EquipmentData kindless;
    EXPECT_FALSE(Manager().CanEnhance(kindless));
    // A quality without a rule gives three zero costs, so callers get an array of the usual size.
    EXPECT_EQ(Manager().UpgradePointsOf(Own(5)), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(EquipmentEnhanceManagerTest, RulesAreReadOnceAndAgainAfterTheProcessReset) {
    ASSERT_NE(Manager().GetEquipmentEnhanceConfig(EquipmentQuality::Common), nullptr);
    EXPECT_EQ(Manager().GetEquipmentEnhanceConfig(EquipmentQuality::Legend), nullptr);
    EquipmentEnhance legend;
    legend.EquipmentQuality = EquipmentQuality::Legend;
    legend.CanUpgrade = 1;
    // The new rule goes into the table after the first read. The lookup below still finds nothing,
    // which proves that the list is not read again.
    ASSERT_TRUE(db.Insert(legend));
    EXPECT_EQ(Manager().GetEquipmentEnhanceConfig(EquipmentQuality::Legend), nullptr);  // kept list
    engine::ProcessState::ResetAll();
    // The connection is handed over again after the reset, before the new manager instance reads
    // its rules.
    DatabaseHelper::UseConnection(&db);
    ASSERT_NE(EquipmentEnhanceManager::Instance().GetEquipmentEnhanceConfig(EquipmentQuality::Legend), nullptr);
}

TEST_F(EquipmentEnhanceManagerTest, EnhanceWritesGradeAndPointsAndDeletesEveryConsumedItem) {
    EquipmentData item = Own(1, 0, 7, 5);
    EquipmentData keep = Own(3);
    std::vector<EquipmentData> consumed{Own(1), Own(2, 1), Own(1)};
    // The grade and points passed in replace the stored ones: the 5 points the item had are not
    // added to the 30.
    ASSERT_TRUE(Manager().Enhance(item, 2, 30, consumed));
    EXPECT_EQ(item.Lv, 2);
    EXPECT_EQ(item.RemainPoints, 30);
    Reopen();
    const auto stored = Stored(item.Id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Lv, 2);
    EXPECT_EQ(stored->RemainPoints, 30);
    EXPECT_EQ(stored->HeroDataId, 7);
    for (const EquipmentData& gone : consumed) EXPECT_FALSE(Stored(gone.Id)) << gone.Id;
    EXPECT_TRUE(Stored(keep.Id));
    // Five items were owned, and the three consumed ones are gone, which leaves the enhanced item
    // and the unrelated one.
    EXPECT_EQ(Count("EquipmentData"), 2);
}

TEST_F(EquipmentEnhanceManagerTest, RefusedEnhanceLeavesItemAndMaterialsAsTheyWere) {
    struct Case {
        const char* name;
        const char* refuse;  // trigger event, or nullptr to drop the table
        bool consumeItself;
    } cases[] = {{"a delete refused", "DELETE", false},
                 {"the grade refused", "UPDATE", false},
                 {"the table dropped", nullptr, false},
                 {"the item among its own materials", "INSERT", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty table. IF EXISTS covers the case that drops it, and
        // SQLite removes a table's triggers along with it.
        ASSERT_TRUE(db.Execute("DROP TABLE IF EXISTS EquipmentData"));
        ASSERT_TRUE(db.CreateTable<EquipmentData>());
        EquipmentData item = Own(1, 1, 7, 20);
        std::vector<EquipmentData> consumed{Own(1), Own(2)};
        if (c.consumeItself) consumed.push_back(item);
        if (c.refuse) {
            // The trigger comes after the items are owned, since the INSERT one would otherwise
            // refuse the setup itself.
            RefuseWrites(c.refuse);
        } else {
            ASSERT_TRUE(db.Execute("DROP TABLE EquipmentData"));
        }
        EXPECT_FALSE(Manager().Enhance(item, 3, 200, consumed));
        // A refused call must also leave the caller's object alone, or the screen would show a
        // grade that was never stored.
        EXPECT_EQ(item.Lv, 1);
        EXPECT_EQ(item.RemainPoints, 20);
        // Without the table there is nothing to read back, so this case ends with the check of the
        // object in memory.
        if (!c.refuse) continue;
        Reopen();
        // The trigger is stored in the database file and so is still there after the reopen.
        ASSERT_TRUE(db.Execute(std::string("DROP TRIGGER refuse_") + c.refuse));
        const auto stored = Stored(item.Id);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->Lv, 1);
        EXPECT_EQ(stored->RemainPoints, 20);
        for (const EquipmentData& kept : consumed) EXPECT_TRUE(Stored(kept.Id)) << kept.Id;
    }
}

}  // namespace

namespace {

TEST_F(EquipmentEnhanceManagerTest, MaterialGroupsLeaveTheItemOutAndKeepTheOrderOfTheirFirstItems) {
    const EquipmentData item = Own(1);
    const EquipmentData a1 = Own(1), b = Own(2), a2 = Own(1), a1g1 = Own(1, 1), a3 = Own(1);
    // The enhanced item shares kind and grade with a1, a2 and a3, so only its id can keep it out
    // of their group. Those three are not neighbours in the list either, yet they must end up in
    // one row.
    const std::vector<EquipmentData> unused{a1, b, item, a2, a1g1, a3};
    const auto groups = EquipmentEnhanceDialog::GroupMaterials(unused, item.Id);
    ASSERT_EQ(groups.size(), 3u);
    auto ids = [](const std::vector<EquipmentData>& group) {
        std::vector<int> out;
        for (const EquipmentData& e : group) out.push_back(e.Id);
        return out;
    };
    EXPECT_EQ(ids(groups[0]), (std::vector<int>{a1.Id, a2.Id, a3.Id})) << "3 copies of one kind and grade: one row of 3";
    EXPECT_EQ(ids(groups[1]), (std::vector<int>{b.Id}));
    EXPECT_EQ(ids(groups[2]), (std::vector<int>{a1g1.Id})) << "the same kind at another grade: its own row";
    EXPECT_TRUE(EquipmentEnhanceDialog::GroupMaterials({item}, item.Id).empty());
    EXPECT_TRUE(EquipmentEnhanceDialog::GroupMaterials({}, 0).empty());
}

}  // namespace
