#pragma once
// [SECTION] Input types
// Key codes, touch records and the raw events an InputSource delivers. Positions are screen pixels
// with the origin at the bottom-left corner and y up, the same space as Camera screen points.

#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

// Values follow SDL keycodes for printable keys so the window layer maps them directly.
enum class KeyCode : int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,  // the back key: Android's back button arrives as Escape
    Space = 32,
    Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 1000, DownArrow, LeftArrow, RightArrow,
    F1 = 1100, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift = 1200, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
};

constexpr KeyCode BACK_KEY = KeyCode::Escape;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as seen in the current frame. Valid for this frame only: read it again next frame.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.f};
    glm::vec2 deltaPosition{0.f};  // movement since the previous frame, pixels
    TouchPhase phase = TouchPhase::Began;
};

enum class InputEventType {
    PointerDown,   // mouse button `id` pressed at `position`
    PointerMove,   // mouse moved to `position` (buttons held or not)
    PointerUp,     // mouse button `id` released at `position`
    TouchDown,     // finger `id` touched at `position`
    TouchMove,     // finger `id` moved to `position`
    TouchUp,       // finger `id` lifted at `position`
    TouchCancel,   // finger `id` taken away by the system
    KeyDown,       // `key` pressed
    KeyUp,         // `key` released
    Scroll,        // mouse wheel turned by `position` (x right, y away from the player), in wheel steps
    ApplicationPause,  // `flag`: true when sent to the background, false when back
    ApplicationFocus,  // `flag`: true when the window gained focus
    ApplicationQuit,   // the player or the system asks the game to close
};

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    int id = 0;  // mouse button (0 left, 1 right, 2 middle) or finger id
    glm::vec2 position{0.f};
    KeyCode key = KeyCode::None;
    bool flag = false;

    static InputEvent PointerDown(glm::vec2 pos, int button = 0) { return {InputEventType::PointerDown, button, pos}; }
    static InputEvent PointerMove(glm::vec2 pos) { return {InputEventType::PointerMove, 0, pos}; }
    static InputEvent PointerUp(glm::vec2 pos, int button = 0) { return {InputEventType::PointerUp, button, pos}; }
    static InputEvent TouchDown(int finger, glm::vec2 pos) { return {InputEventType::TouchDown, finger, pos}; }
    static InputEvent TouchMove(int finger, glm::vec2 pos) { return {InputEventType::TouchMove, finger, pos}; }
    static InputEvent TouchUp(int finger, glm::vec2 pos) { return {InputEventType::TouchUp, finger, pos}; }
    static InputEvent TouchCancel(int finger) { return {InputEventType::TouchCancel, finger, {}}; }
    static InputEvent KeyDown(KeyCode k) { return {InputEventType::KeyDown, 0, {}, k}; }
    static InputEvent KeyUp(KeyCode k) { return {InputEventType::KeyUp, 0, {}, k}; }
    static InputEvent Scroll(glm::vec2 delta) { return {InputEventType::Scroll, 0, delta}; }
    static InputEvent Pause(bool paused) { return {InputEventType::ApplicationPause, 0, {}, KeyCode::None, paused}; }
    static InputEvent Focus(bool focused) { return {InputEventType::ApplicationFocus, 0, {}, KeyCode::None, focused}; }
    static InputEvent Quit() { return {InputEventType::ApplicationQuit}; }
};

}  // namespace engine
