#pragma once
// [SECTION] Treasure-box events
// TreasureRefresh is heard by the treasure handler and raised by nothing; IsHas2Treasure (both box kinds
// have a first box) and IsHasTreasure (at least one has) are raised by the treasure handler.

#include "engine/core/ProcessState.h"
#include "foundation/events/CorvaGameEvent.h"

struct GameEventsCenter {
    static inline CorvaGameEvent<> TreasureRefresh;
    static inline CorvaGameEvent<bool> IsHas2Treasure;
    static inline CorvaGameEvent<bool> IsHasTreasure;

    // Drops every listener (the process reset does this).
    static void Reset() {
        TreasureRefresh.RemoveAllListeners();
        IsHas2Treasure.RemoveAllListeners();
        IsHasTreasure.RemoveAllListeners();
    }

private:
    static inline const bool registered = engine::ProcessState::Register("foundation.GameEventsCenter", [] { Reset(); });
};
