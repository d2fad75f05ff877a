/*
 * Feeds hand-built SDL events through the input translation and checks the engine events that come
 * out, with no window or event loop involved. A local helper fixes the window at 540 by 960 and
 * returns a fresh queue per call, so the size of the queue tells whether an event was translated
 * or dropped. Pointer, finger and wheel events are checked for position and sign; keys, window
 * changes and quit go through one table.
 */
#include "engine/sdl/SdlInputSource.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <deque>

namespace engine {
namespace {

// Starting from an empty queue means that a size of 1 proves this event alone produced one result.
// The height of 960 is the value the vertical flip in the tests below works with.
std::deque<InputEvent> Translate(const SDL_Event& e) {
    std::deque<InputEvent> out;
    SdlInputSource::Translate(e, 540, 960, out);
    return out;
}

TEST(SdlInputSourceTest, PointerAndFingerPositionsAreFlippedToABottomLeftOrigin) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 60;
    std::deque<InputEvent> out = Translate(down);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEventType::PointerDown);
    EXPECT_EQ(out[0].id, 0);
    // SDL counts y from the top, so 60 pixels down becomes 960 - 60 = 900 from the bottom.
    EXPECT_EQ(out[0].position, glm::vec2(100, 900));

    // The mouse events SDL makes up for a finger are dropped: the finger comes through itself.
    SDL_Event synthetic = down;
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_TRUE(Translate(synthetic).empty());

    SDL_Event finger{};
    finger.type = SDL_FINGERMOTION;
    finger.tfinger.fingerId = 3;
    // Finger coordinates are fractions of the window, unlike the mouse's pixels, so they are
    // scaled before the flip: 0.5 * 540 = 270 and 960 - 0.25 * 960 = 720.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    out = Translate(finger);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEventType::TouchMove);
    EXPECT_EQ(out[0].id, 3);
    EXPECT_EQ(out[0].position, glm::vec2(270, 720));

    // The copy keeps the position and changes the type and button, so the id is what tells the
    // buttons apart: 0 for left above, 1 for right here.
    SDL_Event right = down;
    right.type = SDL_MOUSEBUTTONUP;
    right.button.button = SDL_BUTTON_RIGHT;
    out = Translate(right);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEventType::PointerUp);
    EXPECT_EQ(out[0].id, 1);
}

TEST(SdlInputSourceTest, WheelBecomesAScrollEventInPlayerDirection) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.x = 0;
    wheel.wheel.y = -2;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    std::deque<InputEvent> out = Translate(wheel);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEventType::Scroll);
    EXPECT_EQ(out[0].position, glm::vec2(0, -2));

    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling reports the other way round
    out = Translate(wheel);
    ASSERT_EQ(out.size(), 1u);
    // The same raw -2 now comes out as +2, because the flipped direction negates it.
    EXPECT_EQ(out[0].position, glm::vec2(0, 2));
}

TEST(SdlInputSourceTest, KeysFocusAndQuitMapToTheInputEvents) {
    struct Row {
        const char* name;
        SDL_Event event;
        // An empty list means the event must be dropped; key and flag are then not compared.
        std::deque<InputEventType> types;
        KeyCode key;
        bool flag;
    };
    const auto key = [](Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.repeat = repeat;
        return e;
    };
    const auto window = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The flag depends on the event type: for focus it is true when gained and false when lost,
    // while for pause true means the application is being paused.
    const Row rows[] = {
        {"escape is the back key", key(SDL_KEYDOWN, SDLK_ESCAPE), {InputEventType::KeyDown}, KeyCode::Escape, false},
        {"android back is the back key", key(SDL_KEYUP, SDLK_AC_BACK), {InputEventType::KeyUp}, KeyCode::Escape, false},
        {"letters keep their codes", key(SDL_KEYDOWN, SDLK_q), {InputEventType::KeyDown}, KeyCode::Q, false},
        {"F5", key(SDL_KEYDOWN, SDLK_F5), {InputEventType::KeyDown}, KeyCode::F5, false},
        {"key repeats are not new presses", key(SDL_KEYDOWN, SDLK_a, 1), {}, KeyCode::None, false},
        {"unmapped keys are dropped", key(SDL_KEYDOWN, SDLK_PRINTSCREEN), {}, KeyCode::None, false},
        {"focus lost", window(SDL_WINDOWEVENT_FOCUS_LOST), {InputEventType::ApplicationFocus}, KeyCode::None, false},
        {"focus gained", window(SDL_WINDOWEVENT_FOCUS_GAINED), {InputEventType::ApplicationFocus}, KeyCode::None, true},
        {"minimised pauses", window(SDL_WINDOWEVENT_MINIMIZED), {InputEventType::ApplicationPause}, KeyCode::None, true},
        {"closing the window quits", quit, {InputEventType::ApplicationQuit}, KeyCode::None, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::deque<InputEvent> out = Translate(row.event);
        // Comparing whole lists checks the number of events and their types in one step.
        std::deque<InputEventType> types;
        for (const InputEvent& e : out) types.push_back(e.type);
        EXPECT_EQ(types, row.types);
        // A dropped event leaves no first element to look at.
        if (!out.empty()) {
            EXPECT_EQ(out[0].key, row.key);
            EXPECT_EQ(out[0].flag, row.flag);
        }
    }
}

}  // namespace
}  // namespace engine
