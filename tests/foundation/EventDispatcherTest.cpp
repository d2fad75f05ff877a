/*
 * Records which listeners an EventDispatcher calls, and in what order, above all when they change
 * the dispatcher from inside a dispatch. A table drives that part: each row names the
 * registrations, a script of steps for some actors and the expected log of two sends. Harness
 * binds named actors as listeners; an actor's callback returns to the harness, which logs the name
 * and plays its script against the same dispatcher. The other tests cover matching on removal,
 * dead owners, cancelling, the target and how payloads are built and read.
 */
#include "foundation/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "foundation/events/AppEvent.h"
#include "foundation/events/EventDispatcherExtension.h"
#include "foundation/events/MultiValue.h"

namespace {

constexpr AppEventType T1 = AppEventType::START_BATTLE;
constexpr AppEventType T2 = AppEventType::UPDATE_CURRENCY;

// What a listener does on its first call (later calls only log).
struct Step {
    enum Kind { Add, Remove, RemoveType, RemoveAll, Send, SendOther, Stop } kind;
    std::string who;  // the listener added or removed
    int priority = 0;
};

struct Row {
    const char* name;
    std::vector<std::pair<std::string, int>> initial;  // registration order, priority
    std::map<std::string, std::vector<Step>> onFirstCall;
    // Calls made by nested sends land in the same log, so they are part of this list.
    std::vector<std::string> firstSend;
    std::vector<std::string> secondSend;
};

class Harness;

struct Actor {
    std::string name;
    Harness* harness = nullptr;
    bool called = false;
    void OnEvent(AppEvent& evt);
};

class Harness {
public:
    EventDispatcher dispatcher;
    // Listeners hold the actor's address, so each actor is on the heap and stays put until the
    // harness ends.
    std::map<std::string, std::unique_ptr<Actor>> actors;
    std::map<std::string, std::vector<Step>> script;
    std::vector<std::string> log;

    Actor& Get(const std::string& name) {
        // Actors are made on first use, so a step can name "D" with no setup.
        auto& slot = actors[name];
        if (!slot) slot = std::make_unique<Actor>(Actor{name, this});
        return *slot;
    }
    EventListener ListenerOf(const std::string& name) {
        return EventListener::Bind(&Get(name), &Actor::OnEvent);  // made afresh each time
    }
    void Run(Actor& actor, AppEvent& evt) {
        log.push_back(actor.name);
        if (actor.called) return;
        // Set before the script runs: a nested Send calls this actor again, and without the flag
        // it would send without end.
        actor.called = true;
        for (const Step& step : script[actor.name]) {
            switch (step.kind) {
                // The running pass does not see an addition, whatever its priority: D added by B
                // with priority 9 is missing from the first send and leads the second.
                case Step::Add: dispatcher.AddEventListener(T1, ListenerOf(step.who), step.priority); break;
                // A removed listener that is still to come is skipped, even when an Add in the
                // same script has already split the list from the running pass. Removing one
                // already called must not shift the pass: when B removes A, C still gets its call.
                case Step::Remove: dispatcher.RemoveEventListener(T1, ListenerOf(step.who)); break;
                // An empty listener stands for every listener of the type; the pass ends at once,
                // so A is the sole name logged.
                case Step::RemoveType: dispatcher.RemoveEventListener(T1, EventListener{}); break;
                // Unlike removal by type, this lets the running pass finish its list: A, B and C
                // are all called, and the second send finds nobody unless a later step registers
                // anew.
                case Step::RemoveAll: dispatcher.RemoveAllEventListeners(); break;
                case Step::Send: EventDispatcherExtension::DispatchEvent(dispatcher, T1); break;
                case Step::SendOther: EventDispatcherExtension::DispatchEvent(dispatcher, T2); break;
                // Cancels this event object alone; the second send has a new one, so C is reached
                // again.
                case Step::Stop: evt.StopPropagation(); break;
            }
        }
    }
};

void Actor::OnEvent(AppEvent& evt) { harness->Run(*this, evt); }

using V = std::vector<std::string>;

TEST(EventDispatcherTest, ReentrancyTable) {
    // Nested sends are easiest to trace by hand. When B sends T1 on its first call, the log has A,
    // B, then the inner A, B, C, then the outer C. In the last row A sends first: the inner pass
    // calls A, B, C and B adds D there; the outer pass goes on with B and C from the list it held,
    // and D waits for the second send.
    const std::vector<Row> rows = {
        {"priority order, highest first", {{"A", 0}, {"B", 5}, {"C", 0}}, {}, V{"B", "A", "C"}, V{"B", "A", "C"}},
        {"later higher priority runs before equals", {{"A", 0}, {"B", 0}, {"C", 1}}, {}, V{"C", "A", "B"},
         V{"C", "A", "B"}},
        {"duplicate registration keeps the first priority", {{"A", 0}, {"B", 3}, {"A", 5}}, {}, V{"B", "A"},
         V{"B", "A"}},
        {"added during dispatch runs from the next one", {{"A", 0}, {"B", 0}, {"C", 0}},
         {{"A", {{Step::Add, "D"}}}}, V{"A", "B", "C"}, V{"A", "B", "C", "D"}},
        {"added with a higher priority is not called now either", {{"A", 0}, {"B", 0}},
         {{"B", {{Step::Add, "D", 9}}}}, V{"A", "B"}, V{"D", "A", "B"}},
        {"A removes B before it runs", {{"A", 0}, {"B", 0}, {"C", 0}}, {{"A", {{Step::Remove, "B"}}}},
         V{"A", "C"}, V{"A", "C"}},
        {"A removes itself", {{"A", 0}, {"B", 0}, {"C", 0}}, {{"A", {{Step::Remove, "A"}}}}, V{"A", "B", "C"},
         V{"B", "C"}},
        {"B removes A, already called", {{"A", 0}, {"B", 0}, {"C", 0}}, {{"B", {{Step::Remove, "A"}}}},
         V{"A", "B", "C"}, V{"B", "C"}},
        {"B removes A on a snapshot", {{"A", 0}, {"B", 0}, {"C", 0}},
         {{"A", {{Step::Add, "D"}}}, {"B", {{Step::Remove, "A"}}}}, V{"A", "B", "C"}, V{"B", "C", "D"}},
        {"removal of a later one on a snapshot", {{"A", 0}, {"B", 0}, {"C", 0}},
         {{"A", {{Step::Add, "D"}, {Step::Remove, "C"}}}}, V{"A", "B"}, V{"A", "B", "D"}},
        {"nested send of the same type", {{"A", 0}, {"B", 0}, {"C", 0}}, {{"B", {{Step::Send}}}},
         V{"A", "B", "A", "B", "C", "C"}, V{"A", "B", "C"}},
        {"nested send after removing the sender", {{"A", 0}, {"B", 0}, {"C", 0}},
         {{"B", {{Step::Remove, "B"}, {Step::Send}}}}, V{"A", "B", "A", "C", "C"}, V{"A", "C"}},
        {"send of another type does not disturb", {{"A", 0}, {"B", 0}}, {{"A", {{Step::SendOther}}}},
         V{"A", "B"}, V{"A", "B"}},
        {"StopPropagation ends after the caller", {{"A", 0}, {"B", 0}, {"C", 0}}, {{"B", {{Step::Stop}}}},
         V{"A", "B"}, V{"A", "B", "C"}},
        {"RemoveAll during dispatch finishes the held list", {{"A", 0}, {"B", 0}, {"C", 0}},
         {{"A", {{Step::RemoveAll}}}}, V{"A", "B", "C"}, V{}},
        {"RemoveAll then register anew", {{"A", 0}, {"B", 0}},
         {{"A", {{Step::RemoveAll}, {Step::Add, "D"}}}}, V{"A", "B"}, V{"D"}},
        {"remove every listener of the type", {{"A", 0}, {"B", 0}, {"C", 0}}, {{"A", {{Step::RemoveType}}}},
         V{"A"}, V{}},
        {"nested dispatch adds; outer keeps its list", {{"A", 0}, {"B", 0}, {"C", 0}},
         {{"A", {{Step::Send}}}, {"B", {{Step::Add, "D"}}}}, V{"A", "A", "B", "C", "B", "C"},
         V{"A", "B", "C", "D"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        h.script = row.onFirstCall;
        // Registering a name twice changes nothing: A with 0, B with 3, A again with 5 still gives
        // B, A.
        for (const auto& [name, priority] : row.initial) h.dispatcher.AddEventListener(T1, h.ListenerOf(name), priority);
        EventDispatcherExtension::DispatchEvent(h.dispatcher, T1);
        EXPECT_EQ(h.log, row.firstSend);
        h.log.clear();
        // By now the scripts have been played, so this log shows which registrations they left and
        // in what order.
        EventDispatcherExtension::DispatchEvent(h.dispatcher, T1);
        EXPECT_EQ(h.log, row.secondSend);
        // Whatever happened, the type is left with at most its one reusable cursor.
        EXPECT_LE(h.dispatcher.CursorCount(T1), 1u);
        EXPECT_EQ(h.dispatcher.HasListener(T1), !row.secondSend.empty());
    }
}

struct Counter {
    int calls = 0;
    void On(AppEvent&) { ++calls; }
    // Same owner and same counter as On, so only the method tells the two listeners apart.
    void Other(AppEvent&) { ++calls; }
};

TEST(EventDispatcherTest, RemovalMatchesOwnerAndMethodAndLeavesOtherTypes) {
    EventDispatcher d;
    Counter a, b;
    d.AddEventListener(T1, EventListener::Bind(&a, &Counter::On), 0);
    d.AddEventListener(T1, EventListener::Bind(&a, &Counter::Other), 0);
    d.AddEventListener(T2, EventListener::Bind(&b, &Counter::On), 0);

    d.RemoveEventListener(T1, EventListener::Bind(&b, &Counter::On));  // other owner: nothing
    d.RemoveEventListener(T1, EventListener::Bind(&a, &Counter::On));  // fresh, equal
    EventDispatcherExtension::DispatchEvent(d, T1);
    EXPECT_EQ(a.calls, 1);  // only Other is left

    d.RemoveEventListener(T1, EventListener{});
    EXPECT_FALSE(d.HasListener(T1));
    EXPECT_TRUE(d.HasListener(T2));
    d.RemoveEventListener(T2, EventListener::Bind(&b, &Counter::On));
    EXPECT_FALSE(d.HasListener(T2));

    // After the last type is gone the dispatcher works as a new one.
    d.AddEventListener(T1, EventListener::Bind(&b, &Counter::On), 0);
    EventDispatcherExtension::DispatchEvent(d, T1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(d.CursorCount(T1), 1u);
}

TEST(EventDispatcherTest, EmptyListenerAndMissingTypeAreIgnored) {
    EventDispatcher d;
    d.AddEventListener(T1, EventListener{}, 0);
    EXPECT_FALSE(d.HasListener(T1));
    d.RemoveEventListener(T1, EventListener{});
    d.DispatchEvent(nullptr);
    AppEvent evt(T1);
    d.DispatchEvent(&evt);
    EXPECT_EQ(evt.Target(), nullptr);
    EXPECT_FALSE(evt.IsCancelNow());
}

struct OwnedListener : engine::Component {
    // Points to a counter outside the component, which can still be read when the component is
    // gone.
    int* calls = nullptr;
    void On(AppEvent&) { ++*calls; }
};

TEST(EventDispatcherTest, ListenerOfDestroyedOwnerIsSkipped) {
    engine::Engine::Reset();
    EventDispatcher d;
    int calls = 0;
    engine::SceneObject* object = engine::SceneObject::Create("listener");
    auto* owner = object->AddComponent<OwnedListener>();
    owner->calls = &calls;
    Counter after;
    // The higher priority puts the dead owner first, so the test also shows that the pass goes on
    // to the next listener.
    d.AddEventListener(T1, EventListener::Bind(owner, &OwnedListener::On), 1);
    d.AddEventListener(T1, EventListener::Bind(&after, &Counter::On), 0);

    engine::SceneObject::Destroy(object);  // marked now, freed at the end of the frame
    engine::LogCapture capture;
    EventDispatcherExtension::DispatchEvent(d, T1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(after.calls, 1);
    EXPECT_FALSE(capture.Contains("call refused"));
    engine::Engine::Reset();
}

struct Stopper {
    std::vector<int>* log;
    int id;
    void On(AppEvent& evt) {
        log->push_back(id);
        evt.StopPropagation();
    }
};

TEST(EventDispatcherTest, EventAlreadyCancelledStillReachesItsFirstListener) {
    EventDispatcher d;
    std::vector<int> log;
    Stopper s1{&log, 1}, s2{&log, 2};
    d.AddEventListener(T1, EventListener::Bind(&s1, &Stopper::On), 0);
    d.AddEventListener(T1, EventListener::Bind(&s2, &Stopper::On), 0);
    AppEvent evt(T1);
    // The cancel flag takes effect after a call, not before the first one: listener 1 runs,
    // listener 2 does not.
    evt.StopPropagation();
    d.DispatchEvent(&evt);
    EXPECT_EQ(log, (std::vector<int>{1}));
}

TEST(EventDispatcherTest, TargetIsSetOnlyForADispatcherActingForAnother) {
    EventDispatcher app;
    EventDispatcher actingFor(&app);
    Counter c;
    app.AddEventListener(T1, EventListener::Bind(&c, &Counter::On), 0);
    actingFor.AddEventListener(T1, EventListener::Bind(&c, &Counter::On), 0);

    AppEvent onApp(T1);
    app.DispatchEvent(&onApp);
    EXPECT_EQ(onApp.Target(), nullptr);

    AppEvent onOther(T1);
    actingFor.DispatchEvent(&onOther);
    // The target is the dispatcher that sent the event, not the app dispatcher it was built with.
    EXPECT_EQ(onOther.Target(), &actingFor);
}

struct PayloadReader {
    std::vector<std::string> seen;
    void On(AppEvent& evt) {
        const auto mv = evt.GetValue<MultiValue<std::string, int>>();
        seen.push_back(mv.v1 + ":" + std::to_string(mv.v2));
    }
};

TEST(EventDispatcherTest, SendingHelpersBuildPayloads) {
    EventDispatcher d;
    PayloadReader reader;
    d.AddEventListener(T1, EventListener::Bind(&reader, &PayloadReader::On), 0);
    EventDispatcherExtension::DispatchEvent(d, T1, std::string("hero"), 1);
    EventDispatcherExtension::DispatchEvent(d, T1, std::string("other"), 7);
    EXPECT_EQ(reader.seen, (std::vector<std::string>{"hero:1", "other:7"}));
}

struct Thing {};

TEST(AppEventTest, PayloadReadsAndErrors) {
    AppEvent none(T1);
    {
        engine::LogCapture capture;
        EXPECT_EQ(none.GetValue<int>(), 0);
        EXPECT_TRUE(capture.Contains("has no payload", engine::LogLevel::Error));
    }
    {
        engine::LogCapture capture;
        EXPECT_EQ(none.GetValue<Thing*>(), nullptr);  // a pointer payload may be missing
        EXPECT_TRUE(capture.Lines().empty());
    }
    AppEvent number = AppEvent::Create(AppEventType::TAB_BUTTON_CLICKED, 3);
    EXPECT_EQ(number.GetValue<int>(), 3);
    {
        engine::LogCapture capture;
        // A payload of another type gives a default value and an error, not a conversion.
        EXPECT_EQ(number.GetValue<std::string>(), "");
        EXPECT_TRUE(capture.Contains("read as", engine::LogLevel::Error));
    }
    Thing thing;
    AppEvent pointer = AppEvent::Create(AppEventType::UPDATE_HERO_DATA, &thing);
    EXPECT_EQ(pointer.GetValue<Thing*>(), &thing);

    pointer.StopPropagation();
    // A clone takes the type and leaves both the cancel flag and the payload behind.
    const auto clone = pointer.Clone();
    EXPECT_EQ(clone->Type(), AppEventType::UPDATE_HERO_DATA);
    EXPECT_FALSE(clone->IsCancelNow());
    EXPECT_FALSE(clone->HasValue());
}

TEST(MultiValueTest, IndexerAndArity) {
    const auto one = MultiValue<>::Create(42);
    EXPECT_EQ(one.v, 42);
    EXPECT_EQ(std::any_cast<int>(one[0]), 42);
    const auto five = MultiValue<>::Create(1, std::string("b"), 3.5, 'd', 5L);
    EXPECT_EQ(std::any_cast<std::string>(five[1]), "b");
    // any_cast wants the exact type: 5L is stored as long, and a cast to int would throw.
    EXPECT_EQ(std::any_cast<long>(five[4]), 5L);
    engine::LogCapture capture;
    // An index past the end or below zero gives an empty any and one log line, hence three lines
    // for three reads.
    EXPECT_FALSE(five[5].has_value());
    EXPECT_FALSE(one[1].has_value());
    EXPECT_FALSE(one[-1].has_value());
    EXPECT_EQ(capture.Lines().size(), 3u);
}

}  // namespace
