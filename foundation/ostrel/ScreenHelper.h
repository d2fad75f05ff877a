#pragma once
// The utility library's tablet test: the same rule as ::ScreenHelper with its own cached answer.

#include <optional>

#include "engine/core/ProcessState.h"
#include "engine/render/Screen.h"
#include "foundation/util/ScreenHelper.h"

namespace Ostrel {

class ScreenHelper {
public:
    static bool IsPad() {
        if (!isPad) {
            const int h = engine::Screen::Height();
            isPad = h > 0 && static_cast<float>(engine::Screen::Width()) / static_cast<float>(h) > 0.6f;
        }
        return *isPad;
    }
    static void ResetForTests() { isPad.reset(); }
    // ::ScreenHelper's canvas scaling rule with this class's own tablet answer.
    static void HighlyAdapted(engine::Component* component) { ::ScreenHelper::HighlyAdapted(component, IsPad()); }

private:
    static inline std::optional<bool> isPad;
    static inline const bool registered = engine::ProcessState::Register("Ostrel.ScreenHelper", [] { ResetForTests(); });
};

}  // namespace Ostrel
