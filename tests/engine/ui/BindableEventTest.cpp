/*
 * Checks the order, removal, copying and failure handling of an event that keeps two sets of
 * listeners, persistent ones and ones added by code. The listeners that finish append a string to
 * one shared vector, and the tests compare it after Invoke, so a wrong order fails as surely as a
 * missing call. The engine and the vector are reset before each test, because scene objects and
 * recorded strings would otherwise carry over into the next one.
 */
#include "engine/ui/BindableEvent.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

std::vector<std::string> calls;

// Clicked records the name of its scene object, so two receivers bound to the same method can be
// told apart.
class Receiver : public Component {
public:
    void Clicked() { calls.push_back("receiver " + GetSceneObject()->Name()); }
    void Other() { calls.push_back("other"); }
};

class BindableEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        calls.clear();
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(BindableEventTest, PersistentFirstThenRuntimeInOrder) {
    Receiver* a = SceneObject::Create("a")->AddComponent<Receiver>();
    Receiver* b = SceneObject::Create("b")->AddComponent<Receiver>();
    BindableEvent event;
    event.AddListener([] { calls.push_back("lambda"); });
    event.AddPersistentListener(BindableEvent::Listener::Bind(a, &Receiver::Clicked));
    event.AddListener(BindableEvent::Listener::Bind(b, &Receiver::Clicked));
    // The false adds it switched off, so it counts as persistent listener 1 but is missing from
    // the first Invoke.
    event.AddPersistentListener(BindableEvent::Listener::Bind(b, &Receiver::Other), false);
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"receiver a", "lambda", "receiver b"}));

    calls.clear();
    // The index runs over the persistent listeners alone, in the order they were added: 1 is Other
    // on b, and 2 is past the end, which returns false.
    EXPECT_TRUE(event.SetPersistentListenerEnabled(1, true));
    EXPECT_FALSE(event.SetPersistentListenerEnabled(2, true));
    event.RemoveAllListeners();  // persistent ones stay
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"receiver a", "other"}));
    EXPECT_EQ(event.ListenerCount(), 0);
    EXPECT_EQ(event.PersistentListenerCount(), 2);
}

TEST_F(BindableEventTest, RemoveWithAFreshlyBoundCopy) {
    Receiver* a = SceneObject::Create("a")->AddComponent<Receiver>();
    BindableEvent event;
    event.AddListener(BindableEvent::Listener::Bind(a, &Receiver::Clicked));
    event.AddListener(BindableEvent::Listener::Bind(a, &Receiver::Other));
    BindableEvent::Listener lambda = event.AddListener([] { calls.push_back("lambda"); });
    // A new binding of the same object and method matches the stored one. A lambda is removed
    // through the listener that AddListener returned for it.
    event.RemoveListener(BindableEvent::Listener::Bind(a, &Receiver::Clicked));
    event.RemoveListener(lambda);
    event.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"other"});
}

TEST_F(BindableEventTest, ListenersChangedDuringInvokeCountFromTheNextOne) {
    BindableEvent event;
    BindableEvent::Listener second;
    // The capture is by reference because second is assigned only after this lambda has been
    // added.
    event.AddListener([&] {
        calls.push_back("first");
        event.RemoveListener(second);
        event.AddListener([] { calls.push_back("added"); });
    });
    second = event.AddListener([] { calls.push_back("second"); });
    event.Invoke();
    // Invoke works on the listeners as they stood when it began, so the removed one still runs and
    // the new one waits.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(BindableEventTest, DeadOwnersAreSkippedAndThrowingListenersLogged) {
    Receiver* a = SceneObject::Create("a")->AddComponent<Receiver>();
    BindableEvent event;
    event.AddListener(BindableEvent::Listener::Bind(a, &Receiver::Clicked));
    event.AddListener([] { throw std::runtime_error("boom"); });
    event.AddListener([] { calls.push_back("after"); });
    SceneObject::Destroy(a->GetSceneObject());
    LogCapture capture;
    event.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"after"});
    EXPECT_TRUE(capture.Contains("boom", LogLevel::Error));
    // Three were added; the one that threw stays registered, so 3 - 1 = 2.
    EXPECT_EQ(event.ListenerCount(), 2);  // the dead one was dropped
}

TEST_F(BindableEventTest, CopiesKeepBothLists) {
    BindableEvent event;
    event.AddPersistentListener(BindableEvent::Listener::FromFunction([] { calls.push_back("p"); }));
    event.AddListener([] { calls.push_back("r"); });
    // The copy is taken before the original is cleared, and its runtime list is its own.
    BindableEvent copy = event;
    event.RemoveAllListeners();
    copy.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"p", "r"}));
}

}  // namespace
}  // namespace engine
