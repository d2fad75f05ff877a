/*
 * Turns a stream of raw input events into state that stays fixed for a frame and can be polled.
 * BeginFrame clears the old edges, drops lifted fingers, polls the source into a queue and applies
 * events from its front until MustWait holds one back; RebuildTouches then makes the snapshot that
 * the touch getters read. The state sits in one InputState reached through S(). Mouse and touch
 * events feed each other: a left click can make a touch, and a finger can press button 0.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {

namespace {

constexpr int MOUSE_BUTTONS = 3;
constexpr int MOUSE_TOUCH_FINGER = 0;
constexpr int NO_FINGER = -1;

// One finger's record. It outlives the lift until the next BeginFrame, so that the Ended or
// Canceled phase can be read for one frame.
struct TouchState {
    Touch touch;
    glm::vec2 frameStart{0.f};  // position when the frame began
    bool fromMouse = false;
};

struct InputState {
    InputSource* source = nullptr;
    uint64_t hookId = 0;
    // Events polled but not yet applied; what MustWait holds back stays here, in order, for a
    // later frame.
    std::deque<InputEvent> waiting;

    std::array<bool, MOUSE_BUTTONS> held{};
    std::array<bool, MOUSE_BUTTONS> down{};
    std::array<bool, MOUSE_BUTTONS> up{};
    glm::vec2 mouse{0.f};
    glm::vec2 scroll{0.f};  // wheel steps turned in this frame
    // While this is set, no other finger can press button 0 or move the mouse.
    int mouseFinger = NO_FINGER;  // finger that drives mouse button 0, or none
    bool simulateMouse = true;

    std::vector<TouchState> fingers;  // in touch order
    std::vector<Touch> touches;       // this frame's view of `fingers`

    std::set<KeyCode> keysHeld;
    std::set<KeyCode> keysDown;
    std::set<KeyCode> keysUp;

    bool quit = false;
};

InputState& S() {
    static InputState state;
    static const bool registered = ProcessState::Register("engine.Input", [] { Input::Reset(); });
    (void)registered;
    return state;
}

bool ValidButton(int button) { return button >= 0 && button < MOUSE_BUTTONS; }

// Also finds fingers that ended in this frame. The pointer goes into the `fingers` vector, so a
// push_back or erase may leave it dangling.
TouchState* FindFinger(int id) {
    for (TouchState& f : S().fingers) {
        if (f.touch.fingerId == id) return &f;
    }
    return nullptr;
}

bool RealFingerDown() {
    return std::any_of(S().fingers.begin(), S().fingers.end(), [](const TouchState& f) {
        return !f.fromMouse && f.touch.phase != TouchPhase::Ended && f.touch.phase != TouchPhase::Canceled;
    });
}

bool EndedThisFrame(const TouchState& f) {
    return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
}

// True when applying `e` now would hide an edge already seen in this frame; `e` then waits.
bool MustWait(const InputEvent& e) {
    // Example: press and release of button 0 arrive together. Frame 1 applies the press and sets
    // down[0], so the release waits; frame 2 clears down[0] first, then applies the release and
    // sets up[0].
    InputState& s = S();
    switch (e.type) {
        case InputEventType::PointerDown:
            return ValidButton(e.id) && s.up[e.id];
        case InputEventType::PointerUp:
            return ValidButton(e.id) && s.down[e.id];
        case InputEventType::TouchDown: {
            const TouchState* f = FindFinger(e.id);
            // The ended finger stays in the list until the next frame, and Apply would drop this
            // event as a repeated report.
            if (f != nullptr && EndedThisFrame(*f)) return true;
            // This finger would press mouse button 0, which already changed in this frame.
            return s.simulateMouse && s.mouseFinger == NO_FINGER && !s.held[0] && s.up[0];
        }
        case InputEventType::TouchUp:
        case InputEventType::TouchCancel: {
            const TouchState* f = FindFinger(e.id);
            // Began lasts only for the frame of the touch: the next BeginFrame sets Stationary,
            // which lets the lift through.
            return f != nullptr && f->touch.phase == TouchPhase::Began;
        }
        case InputEventType::KeyDown:
            return s.keysUp.count(e.key) > 0;
        case InputEventType::KeyUp:
            return s.keysDown.count(e.key) > 0;
        default:
            return false;
    }
}

// Callers must check the button number first, as it indexes the arrays directly. A repeated press
// moves the mouse but sets no new down edge.
void PressMouse(int button, glm::vec2 pos) {
    InputState& s = S();
    s.mouse = pos;
    if (s.held[button]) return;
    s.held[button] = true;
    s.down[button] = true;
}

void ReleaseMouse(int button, glm::vec2 pos) {
    InputState& s = S();
    s.mouse = pos;
    if (!s.held[button]) return;
    s.held[button] = false;
    s.up[button] = true;
}

void EndFinger(TouchState& f, glm::vec2 pos, TouchPhase phase) {
    if (EndedThisFrame(f)) return;
    f.touch.position = pos;
    f.touch.phase = phase;
}

void Apply(const InputEvent& e) {
    InputState& s = S();
    switch (e.type) {
        case InputEventType::PointerDown:
            if (!ValidButton(e.id)) return;
            PressMouse(e.id, e.position);
            // The click becomes a touch only when id 0 is free and no real finger is down; the
            // button press above counts either way.
            if (e.id == 0 && !RealFingerDown() && FindFinger(MOUSE_TOUCH_FINGER) == nullptr) {
                TouchState f;
                f.touch = Touch{MOUSE_TOUCH_FINGER, e.position, {0.f, 0.f}, TouchPhase::Began};
                f.frameStart = e.position;
                f.fromMouse = true;
                s.fingers.push_back(f);
            }
            return;
        case InputEventType::PointerMove:
            s.mouse = e.position;
            for (TouchState& f : s.fingers) {
                if (f.fromMouse && !EndedThisFrame(f)) f.touch.position = e.position;
            }
            return;
        case InputEventType::PointerUp:
            if (!ValidButton(e.id)) return;
            ReleaseMouse(e.id, e.position);
            if (e.id == 0) {
                for (TouchState& f : s.fingers) {
                    if (f.fromMouse) EndFinger(f, e.position, TouchPhase::Ended);
                }
            }
            return;
        case InputEventType::TouchDown: {
            if (FindFinger(e.id) != nullptr) return;  // already down: a repeated report
            TouchState f;
            f.touch = Touch{e.id, e.position, {0.f, 0.f}, TouchPhase::Began};
            f.frameStart = e.position;
            s.fingers.push_back(f);
            // A finger takes the mouse only when button 0 is free. When it lifts, other fingers
            // already down do not inherit the button; the next TouchDown can take it.
            if (s.simulateMouse && s.mouseFinger == NO_FINGER && !s.held[0]) {
                s.mouseFinger = e.id;
                PressMouse(0, e.position);
            }
            return;
        }
        case InputEventType::TouchMove: {
            TouchState* f = FindFinger(e.id);
            if (f == nullptr || EndedThisFrame(*f)) return;
            f->touch.position = e.position;
            if (s.mouseFinger == e.id) s.mouse = e.position;
            return;
        }
        case InputEventType::TouchUp:
        case InputEventType::TouchCancel: {
            TouchState* f = FindFinger(e.id);
            if (f == nullptr) return;
            const bool cancel = e.type == InputEventType::TouchCancel;
            // InputEvent::TouchCancel leaves the position zero, so the last known one is used;
            // otherwise the mouse would jump to (0, 0).
            const glm::vec2 pos = cancel ? f->touch.position : e.position;
            EndFinger(*f, pos, cancel ? TouchPhase::Canceled : TouchPhase::Ended);
            // simulateMouse is not checked here, so a finger that pressed button 0 still releases
            // it after the simulation is switched off.
            if (s.mouseFinger == e.id) {
                s.mouseFinger = NO_FINGER;
                ReleaseMouse(0, pos);
            }
            return;
        }
        case InputEventType::KeyDown:
            if (e.key == KeyCode::None || s.keysHeld.count(e.key) > 0) return;
            s.keysHeld.insert(e.key);
            s.keysDown.insert(e.key);
            return;
        case InputEventType::KeyUp:
            if (s.keysHeld.erase(e.key) > 0) s.keysUp.insert(e.key);
            return;
        case InputEventType::Scroll:
            s.scroll += e.position;
            return;
        case InputEventType::ApplicationPause:
            // Called in the middle of the queue: only the events before this one are applied, and
            // `touches` is still last frame's.
            Engine::NotifyApplicationPause(e.flag);
            return;
        case InputEventType::ApplicationFocus:
            Engine::NotifyApplicationFocus(e.flag);
            return;
        case InputEventType::ApplicationQuit:
            s.quit = true;
            Engine::NotifyApplicationQuit();
            return;
    }
}

void RebuildTouches() {
    InputState& s = S();
    s.touches.clear();
    for (TouchState& f : s.fingers) {
        if (f.touch.phase != TouchPhase::Began) {
            // Example: frameStart (100, 200) and position (110, 200) give delta (10, 0) and Moved.
            // An ended finger gets its delta too but keeps its phase.
            f.touch.deltaPosition = f.touch.position - f.frameStart;
            if (!EndedThisFrame(f)) {
                f.touch.phase = f.touch.deltaPosition == glm::vec2{0.f} ? TouchPhase::Stationary : TouchPhase::Moved;
            }
        }
        s.touches.push_back(f.touch);
    }
}

}  // namespace

void Input::Attach(InputSource* source) {
    InputState& s = S();
    if (source == nullptr) {
        Detach();
        return;
    }
    s.source = source;
    // The old hook goes first: with two live hooks BeginFrame would run twice per frame, and the
    // second run would clear the edges of the first.
    if (s.hookId != 0) {
        Engine::RemoveFrameHook(s.hookId);
        s.hookId = 0;
    }
    s.hookId = Engine::AddFrameHook(FramePhase::Input, [] { Input::BeginFrame(); });
}

void Input::Detach() {
    InputState& s = S();
    s.source = nullptr;
    if (s.hookId != 0) {
        Engine::RemoveFrameHook(s.hookId);
        s.hookId = 0;
    }
    // No more frames will clear them: edges seen last frame must not read as new forever.
    S().down.fill(false);
    S().up.fill(false);
    S().keysDown.clear();
    S().keysUp.clear();
    S().scroll = {0.f, 0.f};
}

InputSource* Input::Source() { return S().source; }

void Input::BeginFrame() {
    InputState& s = S();
    s.scroll = {0.f, 0.f};
    s.down.fill(false);
    s.up.fill(false);
    s.keysDown.clear();
    s.keysUp.clear();
    // Must come before the loop below, which sets every remaining finger to Stationary and would
    // bring ended ones back to life.
    s.fingers.erase(std::remove_if(s.fingers.begin(), s.fingers.end(), EndedThisFrame), s.fingers.end());
    for (TouchState& f : s.fingers) {
        f.frameStart = f.touch.position;
        f.touch.deltaPosition = {0.f, 0.f};
        f.touch.phase = TouchPhase::Stationary;
    }

    if (s.source != nullptr) s.source->Poll(s.waiting);
    // Stops at the first event that must wait, even when later ones could be applied, so the order
    // of events is kept.
    while (!s.waiting.empty() && !MustWait(s.waiting.front())) {
        const InputEvent e = s.waiting.front();
        s.waiting.pop_front();
        Apply(e);
    }
    RebuildTouches();
}

void Input::Reset() {
    // Detach comes first because it needs hookId to remove the hook, and the assignment below
    // wipes it.
    Detach();
    S() = InputState{};
}

bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && S().down[button]; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && S().held[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().up[button]; }
glm::vec3 Input::MousePosition() { return {S().mouse.x, S().mouse.y, 0.f}; }

glm::vec2 Input::MouseScrollDelta() { return S().scroll; }

int Input::TouchCount() { return int(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = S().touches;
    if (index < 0 || index >= int(touches.size())) {
        LOG_ERROR("Input::GetTouch: index ", index, " out of range (", touches.size(), " touches)");
        // This default has finger id 0 and phase Began, like a real touch, so callers must keep
        // the index in range rather than test the result.
        return Touch{};
    }
    return touches[std::size_t(index)];
}

const std::vector<Touch>& Input::Touches() { return S().touches; }

void Input::SetSimulateMouseWithTouches(bool enabled) { S().simulateMouse = enabled; }
bool Input::SimulateMouseWithTouches() { return S().simulateMouse; }

bool Input::GetKeyDown(KeyCode key) { return S().keysDown.count(key) > 0; }
bool Input::GetKey(KeyCode key) { return S().keysHeld.count(key) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().keysUp.count(key) > 0; }

bool Input::QuitRequested() { return S().quit; }

}  // namespace engine
