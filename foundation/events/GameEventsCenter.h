#pragma once
// [SECTION] Treasure-box events
// TreasureRefresh is heard by the treasure handler and raised by nothing; IsHas2Treasure (both box kinds
// have a first box) and IsHasTreasure (at least one has) are raised by the treasure handler.

#include "foundation/events/CorvaGameEvent.h"

struct GameEventsCenter {
    static inline CorvaGameEvent<> TreasureRefresh;
    static inline CorvaGameEvent<bool> IsHas2Treasure;
    static inline CorvaGameEvent<bool> IsHasTreasure;

    // For tests: drops every listener.
    static void Reset() {
        TreasureRefresh.RemoveAllListeners();
        IsHas2Treasure.RemoveAllListeners();
        IsHasTreasure.RemoveAllListeners();
    }
};
