#include "battle/board/BoardGeometry.h"

#include <gtest/gtest.h>

#include "battle/board/LineUp.h"

namespace {

TEST(LineUpTest, CellsOfEveryGroupSize) {
    struct Row {
        int num;
        std::vector<int> cells;  // cell of unit 0, 1, ...
    };
    const Row rows[] = {
        {1, {4}},
        {2, {4, 7}},
        {3, {1, 4, 7}},  // a line along z through the centre
        {4, {0, 2, 6, 8}},
        {5, {1, 3, 4, 5, 7}},  // a plus sign
        {6, {0, 1, 2, 6, 7, 8}},
        {7, {0, 2, 3, 4, 5, 6, 8}},
        {8, {0, 1, 2, 3, 4, 5, 6, 7}},  // no shape of its own: in order
        {9, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {0, {}},
        {-3, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.num);
        const std::map<int, int> lineUp = LineUp::GetLineUpByNum(row.num);
        ASSERT_EQ(lineUp.size(), row.cells.size());
        for (std::size_t i = 0; i < row.cells.size(); ++i) EXPECT_EQ(lineUp.at(static_cast<int>(i)), row.cells[i]);
    }
    // A new map on every call: changing one leaves the next untouched.
    auto first = LineUp::GetLineUpByNum(1);
    first[0] = 8;
    EXPECT_EQ(LineUp::GetLineUpByNum(1).at(0), 4);
}

TEST(BoardGeometryTest, CellOffsetsFromTheSlotContainer) {
    const glm::vec3 slot(10.f, 2.f, -40.f);
    const float offsets[] = {-3.8f, 0.4f, 4.6f};
    for (int cell = 0; cell < 9; ++cell) {
        SCOPED_TRACE(cell);
        const glm::vec3 p = BoardGeometry::CellPosition(slot, cell);
        EXPECT_NEAR(p.x - slot.x, offsets[cell % 3], 1e-4f);
        EXPECT_NEAR(p.z - slot.z, offsets[cell / 3], 1e-4f);
        EXPECT_EQ(p.y, 0.f);  // the height is dropped
    }
    // A hero alone stands in the centre cell, 0.4 past the slot's centre on both axes.
    const glm::vec3 hero = BoardGeometry::UnitPosition(slot, 1, 0);
    EXPECT_NEAR(hero.x, 10.4f, 1e-4f);
    EXPECT_NEAR(hero.z, -39.6f, 1e-4f);
    // The third of a group of three stands at the far end of the line.
    const glm::vec3 third = BoardGeometry::UnitPosition(slot, 3, 2);
    EXPECT_NEAR(third.x, 10.4f, 1e-4f);
    EXPECT_NEAR(third.z, -35.4f, 1e-4f);
}

}  // namespace
