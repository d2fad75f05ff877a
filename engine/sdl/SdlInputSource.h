#pragma once
// [SECTION] SdlInputSource
// Feeds Input from SDL's event queue: mouse buttons and motion, fingers (in window pixels), keys (the
// Escape key is the back key), focus, background and quit. SDL's y runs down; positions are flipped
// to the bottom-left origin Input uses. A window resize updates Screen. Mouse events SDL makes up for
// fingers are dropped: the fingers come through themselves.
//
// Poll pumps SDL's queue, so it must run on the thread that made the window.

#include <deque>

#include "engine/input/InputSource.h"

union SDL_Event;

namespace engine {

class SdlInputSource final : public InputSource {
public:
    void Poll(std::deque<InputEvent>& out) override;
    // Turns one SDL event into input events (public for tests); window height in pixels for the flip.
    static void Translate(const SDL_Event& event, int windowWidth, int windowHeight, std::deque<InputEvent>& out);
};

}  // namespace engine
