#pragma once
// [SECTION] Group line-ups
// Which cell of a slot's 3 x 3 grid (0..8, 4 the centre) each unit of a group takes.

#include <map>

class LineUp {
public:
    // Unit index -> cell, a new map on every call. Sizes 1 to 7 and 9 have their own shapes; any other
    // size fills cells 0 .. num - 1 in order (empty for num <= 0).
    static std::map<int, int> GetLineUpByNum(int num);
};
