/*
 * Keeps the reserved positions in one process-wide set: reserving twice counts once, a single
 * release frees the position, and releasing a free one does nothing.
 */
#include "battle/board/BoardReservation.h"

#include "engine/core/ProcessState.h"

std::set<int>& BoardReservation::Positions() {
    static engine::ProcessLocal<std::set<int>> positions("battle.BoardReservation", [] { return std::set<int>(); });
    return positions.Get();
}

void BoardReservation::Reserve(int position) { Positions().insert(position); }

void BoardReservation::Release(int position) { Positions().erase(position); }

bool BoardReservation::IsReserved(int position) { return Positions().count(position) != 0; }

void BoardReservation::Clear() { Positions().clear(); }
