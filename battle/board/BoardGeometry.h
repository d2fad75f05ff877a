#pragma once
// [SECTION] Slot grid positions
// Where the unit in cell c of a slot stands, from the slot's unit container position (world). The grid
// is not centred on the slot: with the default sizes the cell offsets are -3.8, 0.4 and 4.6 along x and
// z. The height is always 0.

#include <glm/vec3.hpp>

class BoardGeometry {
public:
    static glm::vec3 CellPosition(glm::vec3 slotPosition, int cell);
    // The unit of index `unitIndex` in a group of `groupSize` (LineUp), at its cell.
    static glm::vec3 UnitPosition(glm::vec3 slotPosition, int groupSize, int unitIndex);
};
