#pragma once
// Tablet detection: width / height above 0.6, decided at the first call and kept for the life of the
// application (a later resize does not change it). HighlyAdapted is the canvas scaling rule every
// dialog applies: match the height on a tablet, the width otherwise.

#include <optional>

#include "engine/core/ProcessState.h"

namespace engine {
class CanvasScaler;
class Component;
}  // namespace engine

class ScreenHelper {
public:
    static bool IsPad();
    static void ResetForTests() { isPad.reset(); }

    // Sets the width-or-height match to 1 on a tablet (IsPad) and to 0 otherwise on: the component's
    // own canvas scaler, else the nearest one among its parents, else every canvas scaler directly on a
    // root object of the scene. A null component is ignored.
    static void HighlyAdapted(engine::Component* component);
    // The same rule with a given answer (the utility library's copy keeps its own cached one).
    static void HighlyAdapted(engine::Component* component, bool pad);

private:
    static inline std::optional<bool> isPad;
    static inline const bool registered = engine::ProcessState::Register("foundation.ScreenHelper", [] { ResetForTests(); });
};
