#pragma once
// [SECTION] Reserved board positions
// A new hero flying to its board position holds that position from the moment its line-up entry is
// written until it lands (or its flight is dropped with the scene): the team lists, a drop and other
// arrivals pass it over, so two heroes never meet on one slot. Cleared with the process state.

#include <set>

class BoardReservation {
public:
    static void Reserve(int position);
    static void Release(int position);
    static bool IsReserved(int position);
    static void Clear();

private:
    static std::set<int>& Positions();
};
