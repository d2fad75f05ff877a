/*
 * Exercises an animator state machine by building small controllers in code, stepping them by
 * chosen amounts and checking the state, its normalized time, the clip events and the behaviour
 * calls. Definitions go through AnimatorController::Build, and one built controller can serve
 * several runtimes that each keep their own time and parameters. Most fixture tests share
 * UnitController, whose behaviours write to the journal while event receivers write to frames.
 * Requests and parameter changes made between steps take effect in the next Step, which can cross
 * several states and carries unused time into the state it enters.
 */
#include "engine/anim/AnimatorRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

// Records every behaviour call as "Enter Idle", "Update Run", "Exit Attack" into a shared list.
struct Journal {
    std::vector<std::string> lines;
    // Compares whole lines, so "Enter Attack" does not count an "Exit Attack" or a longer name.
    int Count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : lines) n += l == line;
        return n;
    }
};

// Holds a plain pointer that it does not own, so the journal has to outlive the controllers and
// runtimes that use this behaviour.
class RecordingBehaviour : public StateMachineBehaviour {
public:
    explicit RecordingBehaviour(Journal* journal) : journal_(journal) {}
    void OnStateEnter(AnimatorRuntime&, const AnimatorStateInfo& s, int) override {
        journal_->lines.push_back("Enter " + s.Name());
    }
    void OnStateUpdate(AnimatorRuntime&, const AnimatorStateInfo& s, int) override {
        journal_->lines.push_back("Update " + s.Name());
    }
    void OnStateExit(AnimatorRuntime&, const AnimatorStateInfo& s, int) override {
        journal_->lines.push_back("Exit " + s.Name());
    }

private:
    Journal* journal_;
};

// The arg tag says which payload the event carries. The time is in seconds of the clip, not a
// fraction of it: the 0.1 s Blink clip below has its end event at 0.1.
AnimationEventDef StringEvent(float time, std::string function, std::string arg) {
    AnimationEventDef e;
    e.time = time;
    e.functionName = std::move(function);
    e.arg = AnimationEventArg::String;
    e.stringParameter = std::move(arg);
    return e;
}

AnimationEventDef IntEvent(float time, std::string function, int arg) {
    AnimationEventDef e;
    e.time = time;
    e.functionName = std::move(function);
    e.arg = AnimationEventArg::Int;
    e.intParameter = arg;
    return e;
}

// Without an exit time the transition may be taken at any moment its conditions hold. An empty
// condition list is rejected by Build in this form, because nothing would tell it when to fire.
AnimatorTransitionDef When(std::string destination, std::vector<AnimatorCondition> conditions) {
    AnimatorTransitionDef t;
    t.destination = std::move(destination);
    t.conditions = std::move(conditions);
    return t;
}

// The exit time counts passes of the clip, not seconds: 1 is the end of the first pass, and 0.7 on
// a clip of 0.1 s lies at 0.07 s. Conditions are optional here because the exit point itself is
// the occasion.
AnimatorTransitionDef AtExit(std::string destination, float exitTime, std::vector<AnimatorCondition> conditions = {}) {
    AnimatorTransitionDef t = When(std::move(destination), std::move(conditions));
    t.hasExitTime = true;
    t.exitTime = exitTime;
    return t;
}

// A unit controller shaped like the battle units': idle / run / attack on "State", a skill
// sub-machine entered by path, an any-state death on a trigger.
AnimatorControllerDef UnitController(Journal* journal) {
    AnimatorControllerDef def;
    def.name = "unit";
    def.parameters = {{"State", Type::Int},     {"SkillIndex", Type::Int}, {"AttackSpeed", Type::Float, 1.f},
                      {"Go", Type::Bool},        {"Die", Type::Trigger},    {"Win", Type::Trigger},
                      {"Speedy", Type::Float, 1.f}};
    // Gives a state its own factory for a recording behaviour; all of them write to the one
    // journal, which is what makes the order between states visible.
    auto track = [journal]() -> std::vector<StateMachineBehaviourFactory> {
        return {Behaviour<RecordingBehaviour>(journal)};
    };
    AnimatorLayerDef base;
    base.name = "Base Layer";
    AnimatorStateMachineDef& root = base.stateMachine;
    root.defaultState = "Idle";

    AnimatorStateDef idle{.name = "Idle", .tag = "Idle", .length = 1.f, .loop = true};
    idle.events = {StringEvent(0.5f, "FrameCallback", "IdleTick")};
    idle.transitions = {When("Run", {{Mode::Equals, "State", 2}}), When("Attack", {{Mode::Equals, "State", 3}}),
                        When("Cheer", {{Mode::If, "Win"}})};
    idle.behaviours = track();

    AnimatorStateDef run{.name = "Run", .length = 0.5f, .loop = true};
    run.transitions = {When("Idle", {{Mode::Equals, "State", 0}})};
    run.behaviours = track();

    // The float parameter named here multiplies the speed of this state alone. It defaults to 1,
    // so tests that leave it unset see clip time equal to step time.
    AnimatorStateDef attack{.name = "Attack", .length = 1.f, .loop = false, .speedParameter = "AttackSpeed"};
    attack.events = {StringEvent(0.f, "FrameCallback", "AttackStart"), StringEvent(0.5f, "FrameCallback", "Attack")};
    // Both transitions share the exit point and the first that holds is taken. The conditional one
    // has to come first, or the unconditional way to Idle would win even while State is 3 and
    // Attack would not repeat.
    attack.transitions = {AtExit("Attack", 1.f, {{Mode::Equals, "State", 3}}), AtExit("Idle", 1.f)};
    attack.behaviours = track();

    // Cheer and Die have no transitions of their own, so Cheer is left through the any-state death
    // or by request, and a unit in Die stays there.
    AnimatorStateDef cheer{.name = "Cheer", .length = 2.f};
    cheer.behaviours = track();

    AnimatorStateDef die{.name = "Die", .tag = "Dead", .length = 1.f};
    die.behaviours = track();

    root.states = {idle, run, attack, cheer, die};
    AnimatorTransitionDef toDie = When("Die", {{Mode::If, "Die"}});
    // Without this a second Die trigger would restart the death from its beginning and be consumed
    // by it.
    toDie.canTransitionToSelf = false;
    root.anyStateTransitions = {toDie};

    AnimatorStateMachineDef skill;
    skill.name = "Skill";
    skill.defaultState = "EntryState";
    // A pure junction with neither clip nor events: it hands over to the skill chosen by
    // SkillIndex and stays where it is while the index matches neither.
    AnimatorStateDef entry{.name = "EntryState", .tag = "Skill"};
    entry.transitions = {When("Skill1", {{Mode::Equals, "SkillIndex", 1}}),
                         When("Skill2", {{Mode::Equals, "SkillIndex", 2}})};
    entry.behaviours = track();
    AnimatorStateDef skill1{.name = "Skill1", .tag = "Skill", .length = 1.f};
    skill1.events = {IntEvent(0.4f, "FrameCallback_Skill", 1)};
    // "Exit" leaves the sub-machine instead of naming a state. Its exitTransitions then choose the
    // target, and when none of them holds the layer goes back to its default state, Idle.
    skill1.transitions = {AtExit("Exit", 1.f)};
    skill1.behaviours = track();
    AnimatorStateDef skill2{.name = "Skill2", .tag = "Skill", .length = 0.5f};
    skill2.transitions = {AtExit("Exit", 1.f)};
    skill2.behaviours = track();
    skill.states = {entry, skill1, skill2};
    skill.exitTransitions = {When("Attack", {{Mode::Equals, "State", 3}})};
    root.subMachines = {skill};

    // The braces copy the layer, and root refers into base, so changes to root have to be finished
    // before this line.
    def.layers = {base};
    return def;
}

class AnimatorRuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller = AnimatorController::Build(UnitController(&journal));
        animator = std::make_unique<AnimatorRuntime>(controller);
        animator->AddEventReceiver("FrameCallback",
                                   [this](const AnimationEvent& e) { frames.push_back(e.StringParameter()); });
        animator->AddEventReceiver("FrameCallback_Skill", [this](const AnimationEvent& e) {
            frames.push_back("Skill" + std::to_string(e.IntParameter()));
        });
    }

    // During a cross-fade this is still the state being left; the one being entered is read
    // through GetNextAnimatorStateInfo.
    std::string Current() const { return animator->GetCurrentAnimatorStateInfo(0).Name(); }
    // Counts passes since the state was entered and does not wrap, so 1.5 means halfway through
    // the second pass of a loop.
    float Normalized() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
    void Steps(int n, float dt) {
        for (int i = 0; i < n; ++i) animator->Step(dt);
    }

    // Declared before the controller and the animator so that it is destroyed after them, since
    // their behaviours keep a pointer to it.
    Journal journal;
    std::shared_ptr<const AnimatorController> controller;
    std::unique_ptr<AnimatorRuntime> animator;
    std::vector<std::string> frames;
};

// [SECTION] Clip events

// One looping state with events at the start, inside and at the end of its clip. Whatever the
// frame step, 3.6 s give the same events in the same order: each pass fires each event once.
TEST(AnimatorEvents, FireOncePerPassWhateverTheStepSize) {
    AnimatorControllerDef def;
    def.name = "loop";
    AnimatorLayerDef layer;
    layer.name = "Base Layer";
    AnimatorStateDef loop{.name = "Loop", .length = 1.f, .loop = true};
    loop.events = {IntEvent(0.f, "Tick", 0), IntEvent(0.25f, "Tick", 1), IntEvent(0.75f, "Tick", 2),
                   IntEvent(1.f, "Tick", 3)};
    layer.stateMachine.states = {loop};
    def.layers = {layer};
    auto controller = AnimatorController::Build(def);

    // Three full passes give 0 to 3 each; the fourth stops at 0.6 of the clip, past the event at
    // 0.25 but short of the one at 0.75.
    const std::vector<int> expected = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1};
    for (float step : {1.f / 60.f, 0.1f, 0.3f, 0.9f, 1.2f, 3.6f}) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        AnimatorRuntime animator(controller);
        std::vector<int> ticks;
        std::vector<float> at;
        animator.AddEventReceiver("Tick", [&](const AnimationEvent& e) {
            ticks.push_back(e.IntParameter());
            at.push_back(e.stateInfo.normalizedTime);
        });
        // Rounded rather than cut off, because a float quotient may land just below the whole
        // number and lose a frame; 3.6 / 0.3 has to give 12.
        int frames = static_cast<int>(std::lround(3.6f / step));
        for (int i = 0; i < frames; ++i) animator.Step(step);
        EXPECT_EQ(ticks, expected);
        // Each event reports the time it stands for, in order, not the end of the step.
        ASSERT_EQ(at.size(), expected.size());
        // Index 5 is the second event of the second pass, 1 + 0.25. Indices 11 and 12 are the end
        // of the third pass and the start of the fourth, which share the time 3.0 with the end
        // first.
        EXPECT_FLOAT_EQ(at[5], 1.25f);
        EXPECT_FLOAT_EQ(at[11], 3.f);
        EXPECT_FLOAT_EQ(at[12], 3.f);
        EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 3.6f, 1e-4f);
    }
}

// A short clip whose length is not exact in binary, over 100 s of 1/60 s frames, with a looping
// exit-time transition checked (and refused) every pass: still one event per pass boundary.
TEST(AnimatorEvents, LongRunKeepsOneEventPerPassAndOneCheckPerExitPoint) {
    AnimatorControllerDef def;
    def.parameters = {{"Go", Type::Bool}};
    AnimatorLayerDef layer;
    layer.name = "Base Layer";
    AnimatorStateDef blink{.name = "Blink", .length = 0.1f, .loop = true};
    blink.events = {IntEvent(0.f, "Edge", 0), IntEvent(0.1f, "Edge", 1)};
    blink.transitions = {AtExit("Done", 0.7f, {{Mode::If, "Go"}})};
    layer.stateMachine.states = {blink, AnimatorStateDef{.name = "Done"}};
    def.layers = {layer};
    AnimatorRuntime a(AnimatorController::Build(def));
    // Stopping half a pass away from a boundary keeps small rounding errors in the summed time
    // from changing either count.
    int starts = 0, ends = 0;
    a.AddEventReceiver("Edge", [&](const AnimationEvent& e) { (e.IntParameter() == 0 ? starts : ends) += 1; });
    for (int i = 0; i < 6003; ++i) a.Step(1.f / 60.f);  // 100.05 s: passes 0 to 1000 begun, 1000 ended
    EXPECT_EQ(starts, 1001);
    EXPECT_EQ(ends, 1000);
    a.SetBool("Go", true);
    a.Step(0.04f);  // 1000.5 passes -> 1000.9: this pass's point at .7 is crossed on the way
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Done"));
}

TEST(AnimatorEvents, NonLoopingStateFiresItsEventsOnlyOnceAndHolds) {
    AnimatorControllerDef def;
    AnimatorLayerDef layer;
    layer.name = "Base Layer";
    AnimatorStateDef once{.name = "Once", .length = 1.f};
    once.events = {IntEvent(0.5f, "Hit", 7), IntEvent(1.f, "Hit", 8)};
    layer.stateMachine.states = {once};
    def.layers = {layer};
    AnimatorRuntime animator(AnimatorController::Build(def));
    std::vector<int> hits;
    animator.AddEventReceiver("Hit", [&](const AnimationEvent& e) { hits.push_back(e.IntParameter()); });
    // Each step is a whole clip length. The events come in the first pass alone, while the
    // normalized time goes on to 5.
    for (int i = 0; i < 5; ++i) animator.Step(1.f);
    EXPECT_EQ(hits, (std::vector<int>{7, 8}));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Once"));  // no way out: time runs on
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 5.f, 1e-5f);
}

TEST_F(AnimatorRuntimeTest, EventWithoutReceiverWarnsOncePerFunction) {
    // Uses the fixture's controller but has none of its receivers, so the event finds no listener
    // at 0.5 and again at 1.5 s.
    AnimatorRuntime bare(controller);
    LogCapture log;
    bare.Step(2.f);  // Idle's event fires twice, nobody listens
    int warnings = 0;
    for (const LogLine& line : log.Lines())
        warnings += line.text.find("'FrameCallback'") != std::string::npos && line.text.find("no receiver") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(AnimatorRuntimeTest, ReceiversRunInOrderAndCanBeRemovedByOwner) {
    // Its address serves merely as a key for removal. The fixture's own receiver was added without
    // an owner, so it survives the removal and records the second IdleTick at 1.5 s.
    int owner = 0;
    std::vector<std::string> calls;
    animator->AddEventReceiver("FrameCallback", [&](const AnimationEvent&) { calls.push_back("first"); }, &owner);
    animator->AddEventReceiver("FrameCallback", [&](const AnimationEvent&) { calls.push_back("second"); }, &owner);
    animator->Step(0.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(frames, (std::vector<std::string>{"IdleTick"}));
    animator->RemoveEventReceivers(&owner);
    animator->Step(1.f);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(frames, (std::vector<std::string>{"IdleTick", "IdleTick"}));
}

// [SECTION] Exit time

TEST_F(AnimatorRuntimeTest, ExitTimeLeavesAtTheEndAndPlaysTheRestInTheNextState) {
    animator->Play("Attack");
    animator->Step(0.9f);
    EXPECT_EQ(Current(), "Attack");
    EXPECT_NEAR(Normalized(), 0.9f, 1e-5f);
    animator->Step(0.2f);  // crosses 1.0: State is 0, so the second transition (to Idle) is taken
    EXPECT_EQ(Current(), "Idle");
    EXPECT_NEAR(Normalized(), 0.1f, 1e-5f);
    EXPECT_EQ(frames, (std::vector<std::string>{"AttackStart", "Attack"}));
}

TEST_F(AnimatorRuntimeTest, LargeStepCrossesExitTimesAndFiresEachStatesEventsInOrder) {
    animator->SetInteger("State", 3);
    animator->Play("Attack");
    // Time is used up as 1 + 1 + 0.5 s. The start event fires on each of the three entries, and
    // the hit of the third falls exactly on the end of the step and still counts. The third run
    // has not ended, hence two exits for three entries.
    animator->Step(2.5f);  // Attack twice through its exit time (re-entered), then half of a third
    EXPECT_EQ(Current(), "Attack");
    EXPECT_NEAR(Normalized(), 0.5f, 1e-5f);
    EXPECT_EQ(frames, (std::vector<std::string>{"AttackStart", "Attack", "AttackStart", "Attack", "AttackStart",
                                                "Attack"}));
    EXPECT_EQ(journal.Count("Enter Attack"), 3);
    EXPECT_EQ(journal.Count("Exit Attack"), 2);

    animator->SetInteger("State", 0);
    frames.clear();
    animator->Step(2.f);  // Attack ends at 0.5 s, Idle plays 1.5 s: its event at 0.5 and 1.5
    EXPECT_EQ(Current(), "Idle");
    EXPECT_NEAR(Normalized(), 1.5f, 1e-5f);
    EXPECT_EQ(frames, (std::vector<std::string>{"IdleTick", "IdleTick"}));
}

// Exit time below 1 on a looping state is checked once per pass: a condition that becomes true
// after the point waits for the next pass.
TEST(AnimatorExitTime, BelowOneOnALoopIsCheckedEveryPassAboveOneOnce) {
    AnimatorControllerDef def;
    def.parameters = {{"Go", Type::Bool}};
    AnimatorLayerDef layer;
    layer.name = "L";
    AnimatorStateDef loop{.name = "Loop", .length = 1.f, .loop = true};
    // The point at 0.5 comes round again at 1.5, 2.5 and so on, whereas an exit time of 2 names a
    // single moment. While Go is false the first is refused at 0.5 and 1.5, and the loop leaves by
    // the second.
    loop.transitions = {AtExit("Half", 0.5f, {{Mode::If, "Go"}}), AtExit("Twice", 2.f)};
    AnimatorStateDef half{.name = "Half", .length = 1.f, .loop = true};
    AnimatorStateDef twice{.name = "Twice", .length = 1.f, .loop = true};
    layer.stateMachine.states = {loop, half, twice};
    def.layers = {layer};
    auto controller = AnimatorController::Build(def);

    AnimatorRuntime a(controller);
    a.Step(0.7f);
    a.SetBool("Go", true);
    a.Step(0.7f);  // 1.4: the point of this pass is at 1.5
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Loop"));
    a.Step(0.2f);  // 1.6: taken at 1.5, 0.1 s into Half
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Half"));
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f);

    AnimatorRuntime b(controller);  // Go stays false: the exit time 2 is taken once, at 2.0
    b.Step(1.9f);
    EXPECT_TRUE(b.GetCurrentAnimatorStateInfo(0).IsName("Loop"));
    b.Step(0.3f);
    EXPECT_TRUE(b.GetCurrentAnimatorStateInfo(0).IsName("Twice"));
    EXPECT_NEAR(b.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
}

// [SECTION] Triggers and any-state

TEST_F(AnimatorRuntimeTest, TriggerIsConsumedByTheTransitionThatTakesIt) {
    animator->SetTrigger("Die");
    // A trigger reads like a bool: true while it is pending, false once a transition has used it.
    EXPECT_TRUE(animator->GetBool("Die"));
    animator->Step(0.1f);
    EXPECT_EQ(Current(), "Die");
    EXPECT_FALSE(animator->GetBool("Die"));
    EXPECT_EQ(journal.Count("Enter Die"), 1);
}

TEST_F(AnimatorRuntimeTest, TriggerWaitsUntilAStateUsesItAndResetTriggerCancels) {
    animator->SetInteger("State", 2);
    animator->Step(0.1f);
    ASSERT_EQ(Current(), "Run");
    animator->SetTrigger("Win");  // only Idle goes to Cheer on Win
    Steps(5, 0.1f);
    EXPECT_EQ(Current(), "Run");
    EXPECT_TRUE(animator->GetBool("Win"));
    animator->SetInteger("State", 0);
    // One step may take several transitions in a row, so no Idle frame of its own is needed
    // between Run and Cheer.
    animator->Step(0.1f);  // Run -> Idle, then at once Idle -> Cheer, consuming Win
    EXPECT_EQ(Current(), "Cheer");
    EXPECT_FALSE(animator->GetBool("Win"));

    AnimatorRuntime other(controller);
    other.SetTrigger("Win");
    other.ResetTrigger("Win");
    other.Step(0.1f);
    EXPECT_TRUE(other.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorRuntimeTest, AnyStateTransitionLeavesEveryStateButNotItselfWhenSoMarked) {
    // Starts inside the sub-machine by full path, without going through EntryState, to show that
    // an any-state transition declared at the root also reaches nested states.
    animator->Play("Base Layer.Skill.Skill1");
    animator->Step(0.2f);
    ASSERT_EQ(Current(), "Skill1");
    animator->SetTrigger("Die");
    animator->Step(0.1f);
    EXPECT_EQ(Current(), "Die");
    animator->SetTrigger("Die");  // canTransitionToSelf is off: stays, trigger not consumed
    // The trigger stays pending through all three steps, because a transition that is not allowed
    // does not use it up.
    Steps(3, 0.1f);
    EXPECT_EQ(Current(), "Die");
    EXPECT_EQ(journal.Count("Enter Die"), 1);
    EXPECT_TRUE(animator->GetBool("Die"));
}

// [SECTION] Play and re-entry

TEST_F(AnimatorRuntimeTest, PlayingTheSameStateReentersIt) {
    animator->Play("Attack");
    animator->Step(0.6f);
    journal.lines.clear();
    frames.clear();
    animator->Play("Attack");
    animator->Step(0.f);  // a frozen step still applies the request
    // Re-entry is a real exit and enter of the same state, and the step of length 0 adds no update
    // line.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Exit Attack", "Enter Attack"}));
    EXPECT_FLOAT_EQ(Normalized(), 0.f);
    animator->Step(0.1f);
    EXPECT_EQ(frames, (std::vector<std::string>{"AttackStart"}));  // its start event again
}

TEST_F(AnimatorRuntimeTest, PlayTakesEffectAtTheNextStepAndAcceptsEveryKindOfName) {
    struct Row {
        const char* name;
        const char* expected;
    };
    const Row rows[] = {{"Run", "Run"},
                        {"Base Layer.Attack", "Attack"},
                        {"Skill.Skill2", "Skill2"},
                        {"Base Layer.Skill.EntryState", "EntryState"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AnimatorRuntime a(controller);
        a.Step(0.1f);
        a.Play(row.name);
        EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        // A step of 0 applies the request but takes no transition. Otherwise Run would go straight
        // back to Idle, since State is still 0.
        a.Step(0.f);
        EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName(row.expected));
    }
    AnimatorRuntime byHash(controller);
    // The hash is made from the full path, and the last argument is the normalized time to start
    // at, so the state begins halfway through its clip.
    byHash.Play(AnimatorRuntime::StringToHash("Base Layer.Skill.Skill1"), 0, 0.5f);
    byHash.Step(0.f);
    EXPECT_EQ(byHash.GetCurrentAnimatorStateInfo(0).FullPath(), "Base Layer.Skill.Skill1");
    EXPECT_FLOAT_EQ(byHash.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

    LogCapture log;
    byHash.Play("Nowhere");
    // An unknown name is warned about and otherwise ignored: Skill1 simply plays on from 0.5 to
    // 0.6.
    byHash.Step(0.1f);
    EXPECT_TRUE(log.Contains("state 'Nowhere' not found", LogLevel::Warning));
    EXPECT_EQ(byHash.GetCurrentAnimatorStateInfo(0).Name(), "Skill1");
}

// [SECTION] Speed

TEST_F(AnimatorRuntimeTest, SpeedZeroFreezesTimeEventsAndTransitions) {
    animator->Play("Attack");
    animator->Step(0.4f);
    frames.clear();
    // Speed 0 stops more than time: the pending death is not taken either. It stays set through
    // the thirty frozen steps and is used by the first step after speed returns.
    animator->SetSpeed(0.f);
    animator->SetTrigger("Die");
    Steps(30, 0.1f);
    EXPECT_EQ(Current(), "Attack");
    EXPECT_NEAR(Normalized(), 0.4f, 1e-5f);
    EXPECT_TRUE(frames.empty());
    EXPECT_TRUE(animator->GetBool("Die"));
    animator->SetSpeed(1.f);
    animator->Step(0.1f);
    EXPECT_EQ(Current(), "Die");
}

TEST_F(AnimatorRuntimeTest, SpeedParameterScalesOnlyItsState) {
    animator->SetFloat("AttackSpeed", 2.f);
    animator->Play("Attack");
    animator->Step(0.3f);  // twice as fast: the hit at 0.5 s of the clip is passed at 0.25 s
    EXPECT_NEAR(Normalized(), 0.6f, 1e-5f);
    EXPECT_EQ(frames, (std::vector<std::string>{"AttackStart", "Attack"}));
    // A state multiplier of 0 holds the normalized time at 0.6 although a whole second goes by.
    animator->SetFloat("AttackSpeed", 0.f);
    animator->Step(1.f);
    EXPECT_NEAR(Normalized(), 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).speedMultiplier, 0.f);

    animator->SetSpeed(0.5f);  // the animator's speed multiplies every state's
    animator->SetFloat("AttackSpeed", 1.f);
    // 0.4 s x 0.5 animator speed x 1 state speed adds 0.2, and 0.6 + 0.2 stays below the exit
    // point at 1.
    animator->Step(0.4f);
    EXPECT_NEAR(Normalized(), 0.8f, 1e-5f);
}

// [SECTION] Cross-fades and sub-machines

TEST_F(AnimatorRuntimeTest, CrossFadeBlendsThenExitsTheSource) {
    animator->Step(0.1f);
    // State 2 would also satisfy Idle's own transition to Run, which has no fade. The request
    // comes first, as the transition still running after the step shows.
    animator->SetInteger("State", 2);  // keeps Run from going straight back to Idle
    journal.lines.clear();
    // The fade length is a fraction of the source state's length, unlike CrossFadeInFixedTime
    // further down, which takes seconds.
    animator->CrossFade("Run", 0.5f);  // half of Idle's 1 s length
    animator->Step(0.2f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).Name(), "Run");
    // The target is entered when the fade begins, while the source goes on receiving updates and
    // gets its exit when the fade is over.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Enter Run", "Update Idle"}));
    // Run has been playing since the fade began, so its time is 0.6 / 0.5 = 1.2 passes. Idle went
    // from 0.1 to 0.6 s during the fade and passed its event at 0.5 once.
    animator->Step(0.4f);  // fade over at 0.5 s; Run is 0.6 s in
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "Run");
    EXPECT_NEAR(Normalized(), 1.2f, 1e-5f);
    EXPECT_EQ(journal.Count("Exit Idle"), 1);
    EXPECT_EQ(frames, (std::vector<std::string>{"IdleTick"}));  // the source plays on while it fades

    animator->SetInteger("State", 0);
    animator->CrossFadeInFixedTime("Idle", 0.25f);
    animator->Step(0.2f);
    EXPECT_TRUE(animator->IsInTransition(0));
    animator->Step(0.1f);
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorRuntimeTest, CrossFadeIntoASkillMachineRunsItAndExitsByItsRules) {
    animator->Step(0.1f);
    animator->SetInteger("SkillIndex", 1);
    // A fade of length 0 switches at once, so the step below enters EntryState without a blend.
    animator->CrossFade("Base Layer.Skill.EntryState", 0.f, 0);
    journal.lines.clear();
    animator->Step(0.5f);  // EntryState -> Skill1 at once; its hit at 0.4
    EXPECT_EQ(Current(), "Skill1");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).Tag(), "Skill");
    EXPECT_EQ(frames, (std::vector<std::string>{"Skill1"}));
    // EntryState is entered and left in the same step and takes no time, which leaves the full 0.5
    // s for Skill1 to reach its event at 0.4. States entered during a step get no update in it.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"Enter EntryState", "Exit Idle", "Enter Skill1", "Exit EntryState"}));
    // Skill1 reaches 1.1 s and so passes its exit point at 1.
    animator->Step(0.6f);  // Skill1 exits the machine; State 0, so back to the layer's default
    EXPECT_EQ(Current(), "Idle");

    animator->SetInteger("SkillIndex", 2);
    animator->SetInteger("State", 3);
    animator->Play("Base Layer.Skill.EntryState");
    animator->Step(0.6f);  // Skill2 lasts 0.5 s; the machine's exit rule sends State 3 to Attack
    EXPECT_EQ(Current(), "Attack");
    EXPECT_NEAR(Normalized(), 0.1f, 1e-5f);
}

// [SECTION] Conditions and layers

TEST(AnimatorConditions, EachModeOnEachKindOfParameter) {
    // Each row names a condition on the one transition From to To, a change to make beforehand,
    // and whether that transition must then be taken.
    struct Row {
        const char* label;
        AnimatorCondition condition;
        std::function<void(AnimatorRuntime&)> set;
        bool taken;
    };
    // Greater and Less are strict: 3 is not greater than 3, and 0.5 is not less than 0.5. The last
    // row sets nothing, which shows that a trigger begins unset.
    const std::vector<Row> rows = {
        {"int equals", {Mode::Equals, "I", 3}, [](AnimatorRuntime& a) { a.SetInteger("I", 3); }, true},
        {"int equals other", {Mode::Equals, "I", 3}, [](AnimatorRuntime& a) { a.SetInteger("I", 4); }, false},
        {"int not equal", {Mode::NotEqual, "I", 3}, [](AnimatorRuntime& a) { a.SetInteger("I", -1); }, true},
        {"int greater", {Mode::Greater, "I", 3}, [](AnimatorRuntime& a) { a.SetInteger("I", 3); }, false},
        {"int less", {Mode::Less, "I", 0}, [](AnimatorRuntime& a) { a.SetInteger("I", -1); }, true},
        {"float greater", {Mode::Greater, "F", 0.5f}, [](AnimatorRuntime& a) { a.SetFloat("F", 0.51f); }, true},
        {"float less", {Mode::Less, "F", 0.5f}, [](AnimatorRuntime& a) { a.SetFloat("F", 0.5f); }, false},
        {"bool if", {Mode::If, "B"}, [](AnimatorRuntime& a) { a.SetBool("B", true); }, true},
        {"bool if not", {Mode::IfNot, "B"}, [](AnimatorRuntime& a) { a.SetBool("B", true); }, false},
        {"trigger", {Mode::If, "T"}, [](AnimatorRuntime& a) { a.SetTrigger("T"); }, true},
        {"trigger unset", {Mode::If, "T"}, [](AnimatorRuntime&) {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        AnimatorControllerDef def;
        def.parameters = {{"I", Type::Int}, {"F", Type::Float}, {"B", Type::Bool}, {"T", Type::Trigger}};
        AnimatorLayerDef layer;
        layer.name = "Base Layer";
        AnimatorStateDef from{.name = "From", .length = 1.f, .loop = true};
        from.transitions = {When("To", {row.condition})};
        layer.stateMachine.states = {from, AnimatorStateDef{.name = "To"}};
        def.layers = {layer};
        // A new controller and runtime for each row, so no parameter value carries over from the
        // row before.
        AnimatorRuntime a(AnimatorController::Build(def));
        row.set(a);
        a.Step(0.1f);
        EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).IsName("To"), row.taken);
    }
}

TEST(AnimatorLayers, LayersPlayApartAndPlayFindsTheFirstLayerWithTheState) {
    AnimatorControllerDef def;
    // No default state is named for either layer, so each begins in the first state of its list.
    AnimatorLayerDef body;
    body.name = "Base Layer";
    body.stateMachine.states = {AnimatorStateDef{.name = "Idle", .length = 1.f, .loop = true}};
    AnimatorLayerDef face;
    face.name = "Face";
    face.stateMachine.states = {AnimatorStateDef{.name = "Calm", .length = 2.f, .loop = true},
                                AnimatorStateDef{.name = "Blink", .length = 0.2f}};
    def.layers = {body, face};
    AnimatorRuntime a(AnimatorController::Build(def));
    a.Step(0.5f);
    a.Play("Blink");  // only the face layer has it
    a.Step(0.1f);
    EXPECT_EQ(a.LayerCount(), 2);
    EXPECT_EQ(a.GetLayerIndex("Face"), 1);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Play on one layer leaves the other alone: Idle runs on to 0.6, while Blink, 0.1 s into its
    // 0.2 s clip, stands at 0.5.
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-5f);
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(1).FullPath(), "Face.Blink");
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f, 1e-5f);

    LogCapture log;
    // Naming a layer limits the search to it, so the Idle on layer 0 is not used instead.
    a.Play("Idle", 1);  // not on that layer
    EXPECT_TRUE(log.Contains("state 'Idle' not found", LogLevel::Warning));
}

// [SECTION] Behaviours

TEST_F(AnimatorRuntimeTest, BehavioursGetEnterFirstThenUpdatesThenExit) {
    animator->Step(0.1f);
    animator->Step(0.1f);
    animator->SetInteger("State", 2);
    animator->Step(0.1f);
    animator->Step(0.1f);
    // The step that enters a state gives it no update, so four steps yield one update for each
    // state. The new state's enter comes before the old state's exit.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"Enter Idle", "Update Idle", "Enter Run", "Exit Idle", "Update Run"}));
}

TEST_F(AnimatorRuntimeTest, BehaviourMayPlayAndSetParametersFromItsCalls) {
    // Changes the animator from inside a callback. The parameter counts at once for the
    // transitions of the running step, while the Play request is held for the next one.
    struct Bouncer : StateMachineBehaviour {
        void OnStateEnter(AnimatorRuntime& a, const AnimatorStateInfo&, int) override {
            a.SetInteger("State", 0);  // seen by this step's transitions
            a.Play("Idle");            // next step
        }
    };
    AnimatorControllerDef def = UnitController(&journal);
    // Index 1 is Run because of the order in which UnitController lists its states, and the
    // behaviour has to be added before Build is called.
    def.layers[0].stateMachine.states[1].behaviours.push_back(Behaviour<Bouncer>());  // on Run
    AnimatorRuntime a(AnimatorController::Build(def));
    a.SetInteger("State", 2);
    a.Step(0.1f);
    // The single step goes from Idle to Run because State is 2; entering Run sets State to 0, and
    // Run's own transition leads back.
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // Run -> Idle on State 0 at once
    EXPECT_EQ(a.GetInteger("State"), 0);
    EXPECT_NE(a.GetBehaviour<Bouncer>(), nullptr);
}

// [SECTION] Parameters and controller errors

TEST_F(AnimatorRuntimeTest, ParametersByNameAndHashAndBadAccessWarns) {
    animator->SetInteger(AnimatorRuntime::StringToHash("State"), 2);
    EXPECT_EQ(animator->GetInteger("State"), 2);
    animator->SetFloat("AttackSpeed", 1.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat(AnimatorRuntime::StringToHash("AttackSpeed")), 1.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speedy"), 1.f);  // default value

    LogCapture log;
    animator->SetInteger("Missing", 1);
    EXPECT_TRUE(log.Contains("parameter 'Missing' does not exist", LogLevel::Warning));
    // A write of the wrong kind is refused rather than converted, so State keeps its 2. Reading
    // the bool Go as an integer gives 0.
    animator->SetFloat("State", 3.f);
    EXPECT_TRUE(log.Contains("SetFloat on int parameter 'State'", LogLevel::Warning));
    EXPECT_EQ(animator->GetInteger("State"), 2);
    EXPECT_EQ(animator->GetInteger("Go"), 0);
}

TEST(AnimatorControllerBuild, BrokenTransitionsAreLoggedAndLeftOut) {
    AnimatorControllerDef def;
    def.name = "broken";
    def.parameters = {{"Speed", Type::Float}, {"Go", Type::Bool}};
    AnimatorLayerDef layer;
    layer.name = "Base Layer";
    AnimatorStateDef a{.name = "A", .length = 1.f, .loop = true};
    // In order: an unknown parameter, an unknown destination, an equality test on a float, a
    // transition with nothing to trigger it, and one that is valid. Bad ones are dropped singly,
    // so the state and its last transition remain usable.
    a.transitions = {When("B", {{Mode::If, "Nope"}}), When("Nowhere", {{Mode::If, "Go"}}),
                     When("B", {{Mode::Equals, "Speed", 1.f}}), When("B", {}), When("C", {{Mode::If, "Go"}})};
    AnimatorStateDef b{.name = "B"};
    AnimatorStateDef c{.name = "C"};
    layer.stateMachine.states = {a, b, c};
    def.layers = {layer};

    LogCapture log;
    auto controller = AnimatorController::Build(def);
    EXPECT_TRUE(log.Contains("unknown parameter 'Nope'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("destination 'Nowhere' not found", LogLevel::Error));
    EXPECT_TRUE(log.Contains("does not fit float parameter 'Speed'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("needs an exit time or a condition", LogLevel::Error));
    ASSERT_EQ(controller->State(controller->FindState(0, "A")).transitions.size(), 1u);

    AnimatorRuntime runtime(controller);
    runtime.SetBool("Go", true);
    runtime.Step(0.1f);
    EXPECT_TRUE(runtime.GetCurrentAnimatorStateInfo(0).IsName("C"));  // the one sound transition
}

TEST(AnimatorControllerBuild, StatesWithoutClipLastOneSecondAndStateInfoReadsDefaults) {
    AnimatorControllerDef def;
    AnimatorLayerDef layer;
    layer.name = "Base Layer";
    layer.stateMachine.states = {AnimatorStateDef{.name = "Empty", .tag = "T"}};
    def.layers = {layer};
    AnimatorRuntime runtime(AnimatorController::Build(def));
    // The runtime already reports its starting state here, with its length set to 1 s for lack of
    // a clip. IsName accepts the full path as well as the short name.
    AnimatorStateInfo info = runtime.GetCurrentAnimatorStateInfo(0);  // before any step: default state
    EXPECT_TRUE(info.IsName("Base Layer.Empty"));
    EXPECT_TRUE(info.IsTag("T"));
    EXPECT_FLOAT_EQ(info.length, 1.f);
    // A layer index beyond the last one gives an info object marked invalid, so callers can test
    // it instead of checking the index first.
    EXPECT_FALSE(runtime.GetCurrentAnimatorStateInfo(3).IsValid());
    EXPECT_EQ(runtime.GetLayerIndex("Base Layer"), 0);
}

}  // namespace
}  // namespace engine
