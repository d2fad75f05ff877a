#pragma once
// [SECTION] Input
// Frame-based input state, the same for the whole frame: what went down, is held and went up, where
// the pointer is, the fingers on the screen and the keys. Once per frame, in the Input phase of
// Engine::Tick, it takes the new events from its InputSource and applies them in order.
//
// Each press is seen for at least one frame: when a release (or a new press) arrives in the frame its
// press arrived, it and every later event wait for the next frame, so a quick tap reads as down in one
// frame and up in the next and is never lost to `if (down) ... else if (up)` code.
//
// Mouse presses act as touches: while no finger is down, the left button is one touch with finger id 0.
// Fingers drive the mouse: the first finger down presses mouse button 0 and moves the mouse position,
// so code written for the mouse works on touch screens (SetSimulateMouseWithTouches turns that off).
//
// Application pause, focus and quit events are forwarded to Engine::NotifyApplicationPause/Focus/Quit
// as they are applied.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/input/InputSource.h"
#include "engine/input/InputTypes.h"

namespace engine {

class Input {
public:
    // --- source and frame
    // Reads from `source` (not owned; it must outlive its use) from the next frame on, through an
    // Input-phase frame hook. Engine::Reset drops that hook: attach again after it. Attach(nullptr) or
    // Detach stops reading: held buttons, keys and fingers stay as they are, this frame's edges clear.
    static void Attach(InputSource* source);
    static void Detach();
    static InputSource* Source();
    static void BeginFrame();  // the frame hook: clears last frame's edges, then applies new events
    static void Reset();       // tests: detach and forget all state and waiting events

    // --- mouse (buttons 0 left, 1 right, 2 middle; other numbers read false)
    static bool GetMouseButtonDown(int button);  // pressed in this frame
    static bool GetMouseButton(int button);      // held (true in the frame it went down, false in the frame it went up)
    static bool GetMouseButtonUp(int button);    // released in this frame
    static glm::vec3 MousePosition();            // pixels, z 0; the last known position
    static glm::vec2 MouseScrollDelta();         // wheel steps turned in this frame (summed), 0 when none

    // --- touches
    static int TouchCount();                   // fingers this frame, including those lifted in this frame
    static Touch GetTouch(int index);          // 0 .. TouchCount()-1 in the order they touched; out of range logs
    static const std::vector<Touch>& Touches();  // valid until the next frame
    static void SetSimulateMouseWithTouches(bool enabled);  // default true
    static bool SimulateMouseWithTouches();

    // --- keys
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // --- application
    static bool QuitRequested();  // an ApplicationQuit event was applied; the main loop ends
};

}  // namespace engine
