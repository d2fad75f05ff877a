/*
 * Drives animators on scene objects through a fixed-step engine, 0.1 s a frame, and reads their
 * state back between frames. Controllers are built in code from plain definitions, attached to an
 * object, advanced with Frames, then checked for current state, normalized time or recorded event
 * strings. Components and state behaviours report into a shared list of strings, so the order of
 * entries can be checked as well as their number.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/engine/FixedStepTest.h"

namespace engine {
namespace {

// Idle loops (1 s, event "Hit" at 0.5 s); "Go" sends it to Walk.
std::shared_ptr<const AnimatorController> SmallController() {
    AnimatorControllerDef def;
    def.name = "small";
    def.parameters = {{"Go", AnimatorParameterType::Bool}};
    AnimatorLayerDef layer;
    layer.name = "Base Layer";
    AnimatorStateDef idle{.name = "Idle", .length = 1.f, .loop = true};
    AnimationEventDef hit;
    hit.time = 0.5f;
    hit.functionName = "Hit";
    // Selects which payload the event carries; HitCounter reads the string one, so "idle" is what
    // lands in its list.
    hit.arg = AnimationEventArg::String;
    hit.stringParameter = "idle";
    idle.events = {hit};
    AnimatorTransitionDef go;
    // The destination is a name, given before Walk is in the layer; it has to match a state added
    // below by the time Build runs.
    go.destination = "Walk";
    go.conditions = {{AnimatorConditionMode::If, "Go"}};
    idle.transitions = {go};
    AnimatorStateDef walk{.name = "Walk", .length = 1.f, .loop = true};
    // Both states are copied into the list here, so events and transitions must be set on idle
    // before this line. No default state is named, and the tests count on starting in Idle, listed
    // first.
    layer.stateMachine.states = {idle, walk};
    def.layers = {layer};
    return AnimatorController::Build(def);
}

// A component of the animated object that takes the clip events, as the hero wrappers do.
class HitCounter : public Component {
public:
    void Awake() override {
        // The Animator must already be on the object when this runs, as the lookup result is used
        // without a null check; the tests therefore add it first. Passing this ties the
        // registration to the component, which lets delivery stop once it is destroyed.
        GetComponent<Animator>()->AddEventReceiver("Hit", this, &HitCounter::OnHit);
    }
    void OnHit(const AnimationEvent& e) { hits.push_back(e.StringParameter()); }
    std::vector<std::string> hits;
};

class AnimatorTest : public FixedStepTest {
protected:
    // Both states of SmallController last 1 s, so at speed 1 the value equals the seconds played.
    // Steps of 0.1 add up with rounding error, hence the tolerance in the checks.
    static float Normalized(const Animator& a) { return a.GetCurrentAnimatorStateInfo(0).normalizedTime; }

    LogCapture quiet;  // animators without a "Hit" receiver warn about it
};

TEST_F(AnimatorTest, StepsEachFrameWithScaledOrUnscaledTime) {
    SceneObject* obj = SceneObject::Create("unit");
    auto* scaled = obj->AddComponent<Animator>(SmallController());
    auto* unscaled = obj->AddComponent<Animator>(SmallController());
    unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Frames(3);
    EXPECT_NEAR(Normalized(*scaled), 0.3f, 1e-5f);
    EXPECT_NEAR(Normalized(*unscaled), 0.3f, 1e-5f);

    Time::SetTimeScale(0.f);  // pause: only the unscaled animator plays on
    Frames(2);
    EXPECT_NEAR(Normalized(*scaled), 0.3f, 1e-5f);
    EXPECT_NEAR(Normalized(*unscaled), 0.5f, 1e-5f);
    Time::SetTimeScale(2.f);
    // At scale 2 one frame adds 0.2 to the scaled animator (0.3 to 0.5) but still 0.1 to the
    // unscaled one (0.5 to 0.6).
    Frames(1);
    EXPECT_NEAR(Normalized(*scaled), 0.5f, 1e-5f);
    EXPECT_NEAR(Normalized(*unscaled), 0.6f, 1e-5f);
}

TEST_F(AnimatorTest, ParametersSetInUpdateAreSeenInTheSameFrame) {
    SceneObject* obj = SceneObject::Create("unit");
    auto* animator = obj->AddComponent<Animator>(SmallController());
    Frames(1);
    animator->SetBool("Go", true);  // as a unit's Update would
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
}

TEST_F(AnimatorTest, ClipEventsReachReceiversOnTheObjectWhileTheyLive) {
    SceneObject* obj = SceneObject::Create("unit");
    auto* animator = obj->AddComponent<Animator>(SmallController());
    auto* counter = obj->AddComponent<HitCounter>();
    int others = 0;
    // This receiver has no owning component, so it outlives the counter and serves as the control:
    // it hears the hits at 0.5 s and, after 1.6 s in total, at 1.5 s.
    animator->AddEventReceiver("Hit", [&others](const AnimationEvent&) { ++others; });
    Frames(6);  // 0.6 s: the hit at 0.5 s
    EXPECT_EQ(counter->hits, (std::vector<std::string>{"idle"}));

    SceneObject::Destroy(counter);
    Frames(10);  // the counter is gone (and freed): it is skipped, the other receiver still hears
    EXPECT_EQ(others, 2);
}

// A state behaviour finds a listener on the animator's object, as the unit's state listener does.
class EnterReporter : public StateMachineBehaviour {
public:
    void OnStateEnter(AnimatorRuntime& animator, const AnimatorStateInfo& state, int) override {
        Animator* host = animator.Host();
        // Without a host or a counter on it the entry goes unrecorded instead of dereferencing
        // null.
        if (HitCounter* counter = host ? host->GetComponent<HitCounter>() : nullptr)
            counter->hits.push_back("enter " + state.Name());
    }
};

TEST_F(AnimatorTest, BehavioursReachComponentsOfTheAnimatedObject) {
    AnimatorControllerDef def;
    def.parameters = {{"Go", AnimatorParameterType::Bool}};
    AnimatorLayerDef layer;
    layer.name = "Base Layer";
    AnimatorStateDef idle{.name = "Idle", .length = 1.f, .loop = true};
    idle.behaviours = {Behaviour<EnterReporter>()};
    layer.stateMachine.states = {idle};
    def.layers = {layer};
    SceneObject* obj = SceneObject::Create("unit");
    auto* animator = obj->AddComponent<Animator>(AnimatorController::Build(def));
    auto* counter = obj->AddComponent<HitCounter>();
    Frames(1);
    animator->Play("Idle");
    Frames(1);
    // The first entry comes from the default state starting, the second from Play, which enters
    // Idle anew although it is already current.
    EXPECT_EQ(counter->hits, (std::vector<std::string>{"enter Idle", "enter Idle"}));
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStillAndStartsOverWhenEnabledAgain) {
    SceneObject* obj = SceneObject::Create("unit");
    auto* animator = obj->AddComponent<Animator>(SmallController());
    animator->SetBool("Go", true);
    Frames(3);
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    animator->SetEnabled(false);
    Frames(5);
    // Walk received all three steps, so the switch from Idle used up no frame time; the five
    // disabled frames added nothing, and the state stays readable meanwhile.
    EXPECT_NEAR(Normalized(*animator), 0.3f, 1e-5f);

    animator->SetEnabled(true);  // default state and parameters again
    // Checked before another frame runs: enabling itself performs the reset.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(animator->GetBool("Go"));

    obj->SetActive(false);  // the object going dark stops it too
    Frames(2);
    obj->SetActive(true);
    Frames(2);
    // Just the two frames after reactivation count; had the dark ones counted too, this would be
    // 0.4.
    EXPECT_NEAR(Normalized(*animator), 0.2f, 1e-5f);
}

TEST_F(AnimatorTest, CloneGetsTheControllerAndSettingsButAFreshState) {
    SceneObject* obj = SceneObject::Create("unit");
    auto* animator = obj->AddComponent<Animator>(SmallController());
    animator->SetSpeed(0.5f);
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    animator->SetBool("Go", true);
    Frames(2);
    SceneObject* copy = SceneObject::Clone(*obj);
    auto* cloned = copy->GetComponent<Animator>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->Controller(), animator->Controller());
    EXPECT_FLOAT_EQ(cloned->Speed(), 0.5f);
    EXPECT_EQ(cloned->UpdateMode(), AnimatorUpdateMode::UnscaledTime);
    // The clone must be its own host; pointing at the original would send behaviours to the wrong
    // object's components.
    EXPECT_EQ(cloned->Host(), cloned);
    EXPECT_TRUE(cloned->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    Frames(2);
    // Two frames at the copied speed: 0.2 s × 0.5 = 0.1.
    EXPECT_NEAR(Normalized(*cloned), 0.1f, 1e-5f);
}

}  // namespace
}  // namespace engine
