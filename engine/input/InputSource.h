#pragma once
// [SECTION] InputSource
// Where raw input events come from: the SDL window later, a test or the headless driver now.
// Input pulls from its source once per frame, in the Input phase of Engine::Tick.

#include <deque>

#include "engine/input/InputTypes.h"

namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;

    // Moves the events that arrived since the last call to the back of `out`, oldest first.
    virtual void Poll(std::deque<InputEvent>& out) = 0;
};

}  // namespace engine
