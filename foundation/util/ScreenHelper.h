#pragma once
// Tablet detection: width / height above 0.6, decided at the first call and kept for the life of the
// application (a later resize does not change it). The canvas scaling rule (HighlyAdapted) comes with
// the UI widgets.

#include <optional>

#include "engine/core/ProcessState.h"

class ScreenHelper {
public:
    static bool IsPad();
    static void ResetForTests() { isPad.reset(); }

private:
    static inline std::optional<bool> isPad;
    static inline const bool registered = engine::ProcessState::Register("foundation.ScreenHelper", [] { ResetForTests(); });
};
