/*
 * Drives a grid list leader through a real scroll view and checks which slots hold cells, how many
 * cells get made and how offsets map to rows. Reload feeds it the models 0 to count - 1, so a
 * model's value equals its slot index, and Offset then moves the content and reports the scroll.
 * Each model gets a slot of its own, while cells move between the slots and a pool. Group sizes
 * have to be set before Reload, which is when they take effect.
 */
#include "ui/list/ListLeader.h"

#include <gtest/gtest.h>

#include "ListTestScene.h"

namespace {

using Ostrel::List::ListCell;
using Ostrel::List::ListCellContainer;
using Ostrel::List::ListLeader;

class TestCell : public ListCell<int> {
public:
    void SetData(const int& value) override {
        shown = value;
        // Counts the binds of all cells together, so a test can tell a rebind from a cell left
        // alone even when the value shown stays the same.
        ++bindings();
    }
    // The count is static and outlives a test, so SetUp puts it back to 0 before it makes a
    // leader.
    static int& bindings() {
        static int count = 0;
        return count;
    }
    // Models start at 0, so -1 can only mean a cell that was not bound.
    int shown = -1;
};

class TestSlot : public ListCellContainer<TestCell> {};

// Four columns of 100 x 50 cells; groups as given (one group by default).
class TestLeader : public ListLeader<TestSlot, TestCell, int> {
public:
    void GetModels() override {}
    float CellHeight() override { return cellHeight; }
    float CellWidth() override { return cellWidth; }
    float GroupSpacing() override { return 150.f; }
    int CellColumnCount() override { return 4; }
    // The sizes need not add up to the model count: {5, 8} with 15 models leaves two models over.
    void CalculateGroupContentCap() override {
        if (groups.empty()) {
            ListLeader::CalculateGroupContentCap();
        } else {
            groupContentCap = groups;
        }
    }
    void Reload(int count) {
        std::vector<int> list;
        for (int i = 0; i < count; ++i) list.push_back(i);
        SetupModels(list);
        LoadCells(true);  // the models changed: bind every cell in range
    }
    std::vector<int> groups;
    // The index is not checked here, so i must lie in 0 to CellContainers().size() - 1.
    TestSlot* SlotAt(int i) { return CellContainers()[std::size_t(i)].Get(); }
};

class ListLeaderTest : public uitest::ListTestScene {
protected:
    void SetUp() override {
        ListTestScene::SetUp();
        engine::TemplateRegistry::Register("Tests/LeaderSlot", [](engine::SceneObject& root) {
            engine::RectTransform::Ensure(&root);
            root.AddComponent<TestSlot>();
        });
        engine::TemplateRegistry::Register("Tests/LeaderCell", [](engine::SceneObject& root) {
            engine::RectTransform::Ensure(&root)->SetSizeDelta({100, 50});
            root.AddComponent<TestCell>();
        });
        TestCell::bindings() = 0;
        // A view exactly three rows high over a content with one group object.
        BuildScrollView(canvas->GetSceneObject(), {400, 150});
        group0 = MakeRect("Group0", content->GetSceneObject(), {0, 0}, {400, 0});
        group1 = MakeRect("Group1", content->GetSceneObject(), {0, 0}, {400, 0});
        // The prefab paths, the scroll rect and the group objects are set after the component
        // exists, so a test may call Reload only once SetUp is through.
        leader = canvas->GetSceneObject()->AddComponent<TestLeader>();
        leader->cellContainerPrefab = "Tests/LeaderSlot";
        leader->cellPrefab = "Tests/LeaderCell";
        leader->scrollRect = scroll;
        leader->scrollContents = {group0, group1};
    }
    void TearDown() override {
        engine::TemplateRegistry::Unregister("Tests/LeaderSlot");
        engine::TemplateRegistry::Unregister("Tests/LeaderCell");
        ListTestScene::TearDown();
    }
    // Calls the leader directly, so the new range is in place without running a frame. The
    // argument is {0, 0} at every offset; the ranges the tests see follow the content's position.
    void Offset(float y) {
        content->SetAnchoredPosition({0, y});
        leader->OnValueChanged({0, 0});
    }
    // Gives -1 for a slot without a cell, the same value as a cell not yet bound.
    int Shown(int slot) {
        TestCell* cell = leader->SlotAt(slot)->Element();
        return cell != nullptr ? cell->shown : -1;
    }

    TestLeader* leader = nullptr;
    engine::RectTransform* group0 = nullptr;
    engine::RectTransform* group1 = nullptr;
};

TEST_F(ListLeaderTest, FortyModelsInFourColumnsUnderThreeRowsHoldTwentyCells) {
    // 40 models in 4 columns make 10 rows. The view shows 150 / 50 = 3 rows, but the range reaches
    // further, from row -1 to row 4 at offset 0. Rows 0 to 4 have slots: 5 x 4 = 20 cells.
    leader->Reload(40);
    EXPECT_EQ(leader->CellContainers().size(), 40u);
    EXPECT_EQ(leader->MinRowIndex(), -1) << "the wanted row above the first has no slots";
    EXPECT_EQ(leader->MaxRowIndex(), 4);
    EXPECT_EQ(leader->LiveCellCount(), 20);
    EXPECT_EQ(leader->CellsMade(), 20);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(Shown(i), i < 20 ? i : -1) << i;

    Offset(50);  // one row down: rows 0..5
    EXPECT_EQ(leader->LiveCellCount(), 24);
    Offset(100);  // rows 1..6: row 0's cells go back and come in at row 6
    TestCell* row6 = leader->SlotAt(24)->Element();
    EXPECT_EQ(leader->LiveCellCount(), 24);
    EXPECT_EQ(leader->CellsMade(), 24) << "reused, not made";
    EXPECT_EQ(Shown(0), -1);
    EXPECT_EQ(Shown(24), 24);
    EXPECT_FALSE(row6->GetSceneObject()->ActiveSelf() == false);
    const int before = TestCell::bindings();
    Offset(100);
    EXPECT_EQ(TestCell::bindings(), before) << "an unchanged range binds nothing";
    leader->LoadCells(true);
    EXPECT_EQ(TestCell::bindings(), before + 24) << "a refresh binds every cell in range";
    // Rows 1..6 become 2..7. Only row 7 comes in, yet all 24 cells in range are bound again, on
    // top of the 24 from the refresh.
    Offset(150);
    EXPECT_EQ(TestCell::bindings(), before + 48) << "a changed range binds every cell in range";

    // A jump far down and back.
    Offset(400);
    // Offset 400 puts row 8 at the top of the view, and slot 39 is in row 9, the last one.
    EXPECT_EQ(Shown(39), 39);
    EXPECT_EQ(Shown(4), -1);
    Offset(0);
    EXPECT_EQ(Shown(0), 0);
    EXPECT_LE(leader->CellsMade(), 24);

    leader->ScrollToCell(0);
    EXPECT_EQ(content->AnchoredPosition().y, 0.f);
    content->SetAnchoredPosition({0, 300});
    leader->ScrollToCell(1);
    EXPECT_EQ(content->AnchoredPosition().y, 0.f) << "rows 0 and 1 both scroll to the top";
    // The scroll stops one row above the row asked for: (3 - 1) x 50 = 100. For row 0 the same sum
    // would give -50, and the result is held at 0.
    leader->ScrollToCell(3);
    EXPECT_EQ(content->AnchoredPosition().y, 100.f);
}

TEST_F(ListLeaderTest, ReloadingWithFewerModelsDestroysSlotsAndParksCellsWithMoreAddsThem) {
    leader->Reload(40);
    leader->Reload(6);
    EXPECT_EQ(leader->CellContainers().size(), 6u);
    Frame();  // the destroyed slots are freed
    EXPECT_EQ(group0->ChildCount(), 6);
    EXPECT_EQ(leader->LiveCellCount(), 6);
    EXPECT_EQ(leader->PooledCellCount(), 14) << "the cells of the surplus slots were parked";
    // Of the 12 live cells, 6 were still in place and 6 come out of the 14 parked ones.
    leader->Reload(12);
    EXPECT_EQ(leader->CellContainers().size(), 12u);
    EXPECT_EQ(leader->LiveCellCount(), 12);
    EXPECT_EQ(leader->CellsMade(), 20) << "parked cells were reused";
}

TEST_F(ListLeaderTest, GroupsCountTheirOwnRowsAndTheSpacingBetweenThem) {
    // A group starts on a new row: cells 0 to 4 take row 0 and one place in row 1, and cell 5
    // opens row 2 instead of filling row 1.
    leader->groups = {5, 8};
    leader->Reload(13);
    const int rows[13] = {0, 0, 0, 0, 1, 2, 2, 2, 2, 3, 3, 3, 3};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(leader->CalculateCellRow(i), rows[i]) << "cell " << i;
    EXPECT_EQ(group0->ChildCount(), 5);
    EXPECT_EQ(group1->ChildCount(), 8);
    struct Case {
        float offset;
        int row;
    };
    // Group 0: rows 0-1 over 0..100; spacing 150; group 1: rows 2-3 over 250..350.
    for (const Case& c : {Case{0, 0}, Case{99, 1}, Case{100, 2}, Case{249, 2}, Case{250, 2}, Case{300, 3},
                          Case{349, 3}, Case{350, 4}}) {
        SCOPED_TRACE(c.offset);
        // An offset in the gap counts as the first row after it, so 100 and 249 both give 2.
        // Offset 350 is the end of row 3 and gives 4, so the result is not held to the last row.
        EXPECT_EQ(leader->CalculateContentRow(c.offset), c.row);
    }
    // Models past the groups go to the last group, never to group -1.
    leader->groups = {5, 8};
    leader->Reload(15);
    // The caps cover 13 cells, so cell 14 is in no group, yet its slot lands in group 1: 8 + 2 =
    // 10 children.
    EXPECT_EQ(leader->GroupIndexByCellIndex(14), -1);
    EXPECT_EQ(group1->ChildCount(), 10);

    // One group: the plain i / columns.
    leader->groups.clear();
    leader->Reload(14);
    EXPECT_EQ(leader->CalculateCellRow(5), 1);
    EXPECT_EQ(leader->CalculateContentRow(120.f), 2);
}

TEST_F(ListLeaderTest, AZeroCellSizeShowsNothingAndADestroyedLeaderRemovesOnlyItsListener) {
    int others = 0;
    scroll->OnValueChanged().AddListener([&others](glm::vec2) { ++others; });
    // With a height of 0, no row can be found by dividing an offset by it, so the leader is
    // expected to hold no cells at all.
    class FlatLeader : public TestLeader {
    public:
        float CellHeight() override { return 0.f; }
    };
    leader->Reload(10);
    EXPECT_EQ(scroll->OnValueChanged().ListenerCount(), 2);

    auto* flat = canvas->GetSceneObject()->AddComponent<FlatLeader>();
    flat->cellContainerPrefab = "Tests/LeaderSlot";
    flat->cellPrefab = "Tests/LeaderCell";
    flat->scrollRect = scroll;
    flat->scrollContents = {group0};
    flat->Reload(10);
    EXPECT_EQ(flat->LiveCellCount(), 0);
    Offset(30);
    EXPECT_EQ(flat->LiveCellCount(), 0);

    // Both leaders are freed only in the next frame, so the listener count is read after it.
    engine::SceneObject::Destroy(flat);
    engine::SceneObject::Destroy(leader);
    Frame();
    EXPECT_EQ(scroll->OnValueChanged().ListenerCount(), 1) << "the other listener stays";
    // Moves the content once more to show that the scroll rect still reports to the listener that
    // is left.
    content->SetAnchoredPosition({0, 60});
    Frame();
    EXPECT_GT(others, 0);
}

}  // namespace
