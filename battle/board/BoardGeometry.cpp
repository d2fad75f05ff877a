/*
 * Places units on a slot's grid: LineUp gives the cell for a unit index, and the cell's column and
 * row give the world point.
 */
#include "battle/board/BoardGeometry.h"

#include "battle/board/CommonDefaults.h"
#include "battle/board/LineUp.h"
#include "engine/core/Log.h"

glm::vec3 BoardGeometry::CellPosition(glm::vec3 slotPosition, int cell) {
    // With the default sizes, cell 5 is column 5 % 3 = 2 and row 5 / 3 = 1, so it lies 4.6 along x
    // and 0.4 along z from the slot.
    const int col = cell % CommonDefaults::SELF_ROW_NUM;
    const int row = cell / CommonDefaults::SELF_COLUMN_NUM;
    const float columns = static_cast<float>(CommonDefaults::SELF_COLUMN_NUM);
    const float x = slotPosition.x - CommonDefaults::ITEM_WIDTH * columns * 0.5f + CommonDefaults::SOLIDER_GAP +
                    (CommonDefaults::ITEM_WIDTH + CommonDefaults::SOLIDER_GAP) * static_cast<float>(col);
    const float z = slotPosition.z - CommonDefaults::ITEM_HEIGHT * columns * 0.5f + CommonDefaults::SOLIDER_GAP +
                    (CommonDefaults::ITEM_HEIGHT + CommonDefaults::SOLIDER_GAP) * static_cast<float>(row);
    return glm::vec3(x, 0.f, z);
}

glm::vec3 BoardGeometry::UnitPosition(glm::vec3 slotPosition, int groupSize, int unitIndex) {
    const auto lineUp = LineUp::GetLineUpByNum(groupSize);
    const auto it = lineUp.find(unitIndex);
    if (it == lineUp.end()) {
        LOG_ERROR("UnitPosition: no unit ", unitIndex, " in a group of ", groupSize);
        // An unknown index falls back to the middle cell, column 1 and row 1, so the caller still
        // gets a usable point.
        return CellPosition(slotPosition, 4);
    }
    return CellPosition(slotPosition, it->second);
}
