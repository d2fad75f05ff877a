/*
 * Drives the input system from a scripted event queue and checks what game code would see frame by
 * frame. A test pushes events into the source, ticks the engine once per frame, and then reads the
 * static Input queries or the log a spy component has filled. Events wait in the queue until a
 * tick takes them, so nothing changes between a push and the next tick. Input and Engine keep
 * global state, which is why the fixture resets both around each test.
 */
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Engine::SetFixedStep(true);
        Input::Reset();
        // Attaching comes last, after both resets, so the source is hooked into a fresh engine.
        Input::Attach(&source);
    }
    void TearDown() override {
        // Input was given a pointer to the fixture's source, so it is reset here, while that
        // member still exists.
        Input::Reset();
        Engine::Reset();
    }

    void Frame() { Engine::Tick(1.f / 60.f); }

    // Down / held / up of mouse button 0 in this frame, as "DHU" with '-' for false.
    static std::string Button0() {
        std::string s;
        s += Input::GetMouseButtonDown(0) ? 'D' : '-';
        s += Input::GetMouseButton(0) ? 'H' : '-';
        s += Input::GetMouseButtonUp(0) ? 'U' : '-';
        return s;
    }

    QueueInputSource source;
};

TEST_F(InputTest, PointerDownAndUpAreSeenOnlyInTheirFrame) {
    std::vector<std::string> frames;
    source.Push(InputEvent::PointerDown({100, 200}));
    Frame();
    frames.push_back(Button0());
    Frame();
    frames.push_back(Button0());
    // Move and release arrive in one frame. They don't need to be spread out, because the press
    // was already seen two frames earlier, and the position ends at the release point.
    source.Push(InputEvent::PointerMove({130, 210}));
    source.Push(InputEvent::PointerUp({140, 220}));
    Frame();
    frames.push_back(Button0());
    Frame();
    frames.push_back(Button0());
    EXPECT_EQ(frames, (std::vector<std::string>{"DH-", "-H-", "--U", "---"}));
    EXPECT_EQ(Input::MousePosition(), glm::vec3(140, 220, 0));
    EXPECT_FALSE(Input::GetMouseButtonDown(7));  // unknown buttons read false
}

TEST_F(InputTest, WheelStepsAddUpWithinTheirFrameOnly) {
    source.Push(InputEvent::Scroll({0, 1}));
    source.Push(InputEvent::Scroll({1, 2}));
    Frame();
    // Both axes are summed over the frame's events: (0, 1) + (1, 2) = (1, 3). The next frame
    // starts from zero again.
    EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(1, 3));
    Frame();
    EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0, 0));
}

// A press and its release arriving within one frame are spread over two frames, so code that
// checks "down, else held, else up" sees both; later events wait behind them in order.
TEST_F(InputTest, TapWithinOneFrameIsSeenAsDownThenUp) {
    source.Push(InputEvent::PointerDown({10, 10}));
    source.Push(InputEvent::PointerUp({10, 10}));
    source.Push(InputEvent::KeyDown(KeyCode::Escape));
    source.Push(InputEvent::KeyUp(KeyCode::Escape));
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) {
        Frame();
        frames.push_back(Button0() + (Input::GetKeyDown(BACK_KEY) ? "K" : "-") + (Input::GetKeyUp(BACK_KEY) ? "k" : "-"));
    }
    // Frame 1 takes the press and holds back the release. Frame 2 takes the release and the key
    // press behind it, but holds back the key's release, which comes in frame 3. Frame 4 shows
    // that nothing is left over. Escape is pushed and BACK_KEY is read, so the two must be the
    // same key.
    EXPECT_EQ(frames, (std::vector<std::string>{"DH---", "--UK-", "----k", "-----"}));
}

TEST_F(InputTest, KeysDownHeldUp) {
    source.Push(InputEvent::KeyDown(KeyCode::Escape));
    source.Push(InputEvent::KeyDown(KeyCode::Escape));  // key repeat: not a second press
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    source.Push(InputEvent::KeyUp(KeyCode::Escape));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, MousePressActsAsOneTouch) {
    EXPECT_EQ(Input::TouchCount(), 0);
    source.Push(InputEvent::PointerMove({5, 5}));  // hovering is no touch
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);

    source.Push(InputEvent::PointerDown({50, 60}));
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(50, 60));

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    source.Push(InputEvent::PointerMove({55, 60}));
    source.Push(InputEvent::PointerMove({70, 90}));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(70, 90));
    // The delta covers the whole frame, not the last event: from (50, 60) through (55, 60) to (70,
    // 90) is (20, 30).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(20, 30));

    source.Push(InputEvent::PointerUp({72, 91}));
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);  // a lifted finger is still counted in its frame
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(72, 91));
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);

    source.Push(InputEvent::PointerDown({1, 1}, 1));  // the right button is no touch
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
}

// The first finger drives mouse button 0 and the mouse position; a second finger adds a touch only.
TEST_F(InputTest, FirstFingerDrivesTheMouseAndTwoFingersCount) {
    // Finger ids come from the events and are not indices: 3 and 8 are found at indices 0 and 1,
    // in the order they went down.
    source.Push(InputEvent::TouchDown(3, {100, 100}));
    Frame();
    EXPECT_EQ(Button0(), "DH-");
    EXPECT_EQ(Input::MousePosition(), glm::vec3(100, 100, 0));

    source.Push(InputEvent::TouchDown(8, {300, 100}));
    source.Push(InputEvent::TouchMove(8, {400, 100}));
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 8);
    // The finger went down and moved in the same frame. Began wins over Moved, so code waiting for
    // the start of a touch doesn't miss it, and the position is already the moved one.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::MousePosition(), glm::vec3(100, 100, 0));
    EXPECT_EQ(Button0(), "-H-");

    source.Push(InputEvent::TouchMove(3, {110, 120}));
    source.Push(InputEvent::TouchMove(8, {420, 100}));
    Frame();
    EXPECT_EQ(Input::MousePosition(), glm::vec3(110, 120, 0));
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(20, 0));

    source.Push(InputEvent::TouchUp(3, {111, 121}));
    Frame();
    EXPECT_EQ(Button0(), "--U");
    // Finger 3 has lifted but is still counted for this frame, together with finger 8, which is
    // still down.
    EXPECT_EQ(Input::TouchCount(), 2);
    source.Push(InputEvent::TouchCancel(8));
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // With finger 3 gone, finger 8 has moved up to index 0. An index is valid for one frame; a
    // finger must be followed by its id.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Button0(), "---");  // the second finger never pressed the mouse
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);

    // With the simulation off a finger still counts as a touch, but leaves mouse button 0 alone.
    Input::SetSimulateMouseWithTouches(false);
    source.Push(InputEvent::TouchDown(1, {5, 5}));
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Button0(), "---");
}

// Writes each application callback as a word into the test's list. The list pointer has to be set
// before the first event arrives, since it is used without a check.
struct AppSpy : Component {
    std::vector<std::string>* log = nullptr;
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { log->push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
};

TEST_F(InputTest, ApplicationEventsReachComponentsInOrder) {
    std::vector<std::string> log;
    SceneObject::Create("spy")->AddComponent<AppSpy>()->log = &log;
    source.Push(InputEvent::Focus(false));
    source.Push(InputEvent::Pause(true));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause"}));
    EXPECT_FALSE(Input::QuitRequested());
    source.Push(InputEvent::Pause(false));
    source.Push(InputEvent::Focus(true));
    source.Push(InputEvent::Quit());
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
    EXPECT_TRUE(Input::QuitRequested());
}

struct PressSpy : Component {
    std::vector<std::string>* log = nullptr;
    void Update() override {
        // Two separate checks without an else, so a frame that showed both edges at once would log
        // both words.
        if (Input::GetMouseButtonDown(0)) log->push_back("down");
        if (Input::GetMouseButtonUp(0)) log->push_back("up");
    }
};

// Input is applied before Update in the same frame, so components see each edge exactly once.
TEST_F(InputTest, ComponentsSeeEachEdgeOnceInUpdate) {
    std::vector<std::string> log;
    SceneObject::Create("spy")->AddComponent<PressSpy>()->log = &log;
    source.Push(InputEvent::PointerDown({1, 1}));
    source.Push(InputEvent::PointerUp({1, 1}));
    // Two frames are enough for the press and the held-back release. The other two would expose an
    // edge reported twice.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(InputTest, GetTouchOutOfRangeLogsAndReturnsADefault) {
    LogCapture capture;
    const Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.position, glm::vec2(0.f));
    EXPECT_TRUE(capture.Contains("out of range", LogLevel::Error));
}

TEST_F(InputTest, DetachedInputKeepsItsStateAndReadsNothingNew) {
    source.Push(InputEvent::PointerDown({1, 2}));
    Frame();
    Input::Detach();
    source.Push(InputEvent::PointerUp({1, 2}));
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));  // the hook is gone: no frame of input ran
    EXPECT_FALSE(Input::GetMouseButtonDown(0));  // but last frame's press is not new any more
    // The release was not lost: it stays in the source's queue, and the first frame after
    // attaching again delivers it.
    EXPECT_EQ(source.PendingCount(), 1u);
    Input::Attach(&source);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

}  // namespace
}  // namespace engine
