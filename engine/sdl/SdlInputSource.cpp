/*
 * Drains SDL's event queue and rewrites each event as zero or one engine input event, appended to
 * the caller's queue in arrival order. Poll owns the loop and keeps Screen's size current;
 * Translate does the conversion from its arguments alone, with the key and button tables as
 * helpers. Events with no counterpart are dropped silently.
 */
#include "engine/sdl/SdlInputSource.h"

#include <SDL.h>

#include "engine/render/Screen.h"

namespace engine {

namespace {

KeyCode MapKey(SDL_Keycode key) {
    // SDL's codes for letters and digits are their ASCII values, and the cast relies on KeyCode
    // using the same numbers for them.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<KeyCode>(key);
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: break;
    }
    // Needs F1 to F12 to be consecutive in both enums: SDLK_F5 lies 4 after SDLK_F1, so it becomes
    // the KeyCode 4 after F1.
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    return KeyCode::None;
}

// SDL counts left, middle, right as 1, 2, 3, while the engine uses left 0, right 1, middle 2. -1
// tells Translate to drop the event, as for side buttons.
int MouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

void SdlInputSource::Translate(const SDL_Event& e, int width, int height, std::deque<InputEvent>& out) {
    // With a height of 720, an SDL y of 100 becomes 620.
    const auto flip = [height](float x, float y) { return glm::vec2(x, float(height) - y); };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = MouseButton(e.button.button);
            if (button < 0) break;
            const glm::vec2 p = flip(float(e.button.x), float(e.button.y));
            out.push_back(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown(p, button) : InputEvent::PointerUp(p, button));
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports its values with the opposite sign, so they are negated back:
            // a y of -1 then gives 1.
            const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            out.push_back(InputEvent::Scroll({sign * float(e.wheel.x), sign * float(e.wheel.y)}));
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            out.push_back(InputEvent::PointerMove(flip(float(e.motion.x), float(e.motion.y))));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // SDL's finger id is 64 bits wide. Keeping the low 31 bits gives a non-negative int,
            // and since down, move and up share this line, a finger keeps one id through its whole
            // touch.
            const int finger = static_cast<int>(e.tfinger.fingerId & 0x7FFFFFFF);
            // Finger positions come as fractions of the window, so they are scaled before the
            // flip: (0.25, 0.25) in 1280 by 720 is (320, 180), then (320, 540).
            const glm::vec2 p = flip(e.tfinger.x * float(width), e.tfinger.y * float(height));
            if (e.type == SDL_FINGERDOWN) out.push_back(InputEvent::TouchDown(finger, p));
            if (e.type == SDL_FINGERUP) out.push_back(InputEvent::TouchUp(finger, p));
            if (e.type == SDL_FINGERMOTION) out.push_back(InputEvent::TouchMove(finger, p));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL repeats the key-down event while a key is held; only the first one passes.
            if (e.key.repeat != 0) break;
            const KeyCode key = MapKey(e.key.keysym.sym);
            if (key == KeyCode::None) break;
            out.push_back(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
            break;
        }
        case SDL_WINDOWEVENT:
            // Focus and pause are reported separately: losing focus alone does not pause.
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(InputEvent::Focus(true)); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(InputEvent::Focus(false)); break;
                case SDL_WINDOWEVENT_MINIMIZED: out.push_back(InputEvent::Pause(true)); break;
                case SDL_WINDOWEVENT_RESTORED: out.push_back(InputEvent::Pause(false)); break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: out.push_back(InputEvent::Pause(true)); break;
        case SDL_APP_DIDENTERFOREGROUND: out.push_back(InputEvent::Pause(false)); break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING: out.push_back(InputEvent::Quit()); break;
        default: break;
    }
}

void SdlInputSource::Poll(std::deque<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        // The size is stored before Translate runs, so this event and those after it in the same
        // drain are converted with the new one. Non-positive sizes are ignored and Screen keeps
        // its last size. The resize itself yields no input event.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && e.window.data1 > 0 &&
            e.window.data2 > 0) {
            Screen::SetSize(e.window.data1, e.window.data2);
        }
        Translate(e, Screen::Width(), Screen::Height(), out);
    }
}

}  // namespace engine
