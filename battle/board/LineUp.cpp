/*
 * Looks up a fixed formation for a group size and turns the cell list into a map from unit index
 * to cell.
 */
#include "battle/board/LineUp.h"

#include <vector>

std::map<int, int> LineUp::GetLineUpByNum(int num) {
    std::vector<int> cells;
    switch (num) {
        case 1: cells = {4}; break;
        case 2: cells = {4, 7}; break;
        case 3: cells = {1, 4, 7}; break;
        case 4: cells = {0, 2, 6, 8}; break;
        case 5: cells = {1, 3, 4, 5, 7}; break;
        case 6: cells = {0, 1, 2, 6, 7, 8}; break;
        case 7: cells = {0, 2, 3, 4, 5, 6, 8}; break;
        default:
            // Size 9 lands here and fills the whole grid; above 9 the cell numbers run past 8.
            for (int i = 0; i < num; ++i) cells.push_back(i);
            break;
    }
    std::map<int, int> lineUp;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) lineUp[i] = cells[static_cast<std::size_t>(i)];
    return lineUp;
}
