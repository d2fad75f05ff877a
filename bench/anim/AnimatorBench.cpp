// One frame of a full battle board's animators: 162 units (nine slots of up to nine on each side,
// and their soldiers), each on the unit controller shape the battle uses (idle / run / attack on
// "State", a speed-scaled attack with its hit event, a skill sub-machine, an any-state death).
// The counter "ns_per_animator" is the cost of stepping one animator for one 1/60 s frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorRuntime.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace {

using namespace engine;

constexpr int ANIMATORS = 162;
constexpr float FRAME = 1.f / 60.f;

AnimationEventDef Event(float time, const char* function, const char* text) {
    AnimationEventDef e;
    e.time = time;
    e.functionName = function;
    e.arg = AnimationEventArg::String;
    e.stringParameter = text;
    return e;
}

AnimatorTransitionDef When(const char* to, std::vector<AnimatorCondition> conditions) {
    AnimatorTransitionDef t;
    t.destination = to;
    t.conditions = std::move(conditions);
    return t;
}

std::shared_ptr<const AnimatorController> UnitController() {
    using M = AnimatorConditionMode;
    using T = AnimatorParameterType;
    AnimatorControllerDef def;
    def.name = "bench-unit";
    def.parameters = {{"State", T::Int}, {"SkillIndex", T::Int}, {"AttackSpeed", T::Float, 1.f}, {"Die", T::Trigger}};
    AnimatorLayerDef layer;
    layer.name = "Base Layer";
    auto& root = layer.stateMachine;
    AnimatorStateDef idle{.name = "Idle", .tag = "Idle", .length = 1.f, .loop = true};
    idle.transitions = {When("Run", {{M::Equals, "State", 2}}), When("Attack", {{M::Equals, "State", 3}})};
    AnimatorStateDef run{.name = "Run", .length = 0.6f, .loop = true};
    run.transitions = {When("Idle", {{M::Equals, "State", 0}}), When("Attack", {{M::Equals, "State", 3}})};
    AnimatorStateDef attack{.name = "Attack", .length = 0.8f, .speedParameter = "AttackSpeed"};
    attack.events = {Event(0.35f, "FrameCallback", "Attack")};
    AnimatorTransitionDef again = When("Attack", {{M::Equals, "State", 3}});
    again.hasExitTime = true;
    AnimatorTransitionDef back = When("Idle", {});
    back.hasExitTime = true;
    attack.transitions = {again, back};
    AnimatorStateDef die{.name = "Die", .length = 1.f};
    root.states = {idle, run, attack, die};
    AnimatorTransitionDef toDie = When("Die", {{M::If, "Die"}});
    toDie.canTransitionToSelf = false;
    root.anyStateTransitions = {toDie};
    AnimatorStateMachineDef skill;
    skill.name = "Skill";
    AnimatorStateDef entry{.name = "EntryState"};
    entry.transitions = {When("Skill1", {{M::Equals, "SkillIndex", 1}})};
    AnimatorStateDef skill1{.name = "Skill1", .length = 1.2f};
    skill1.events = {Event(0.5f, "FrameCallback_Skill", "1")};
    AnimatorTransitionDef out = When("Exit", {});
    out.hasExitTime = true;
    skill1.transitions = {out};
    skill.states = {entry, skill1};
    root.subMachines = {skill};
    def.layers = {layer};
    return AnimatorController::Build(def);
}

// Units spread over the three looping kinds of motion, so every frame some cross a loop, fire a
// hit or re-enter their attack.
void Prepare(AnimatorRuntime& a, int i, int& hits) {
    a.AddEventReceiver("FrameCallback", [&hits](const AnimationEvent&) { ++hits; });
    a.AddEventReceiver("FrameCallback_Skill", [&hits](const AnimationEvent&) { ++hits; });
    a.SetInteger("State", (i % 3 == 0) ? 0 : (i % 3 == 1 ? 2 : 3));
    a.SetFloat("AttackSpeed", 1.f + (i % 5) * 0.1f);
    for (int f = 0; f < i % 37; ++f) a.Step(FRAME);  // stagger their phases
}

void BM_AnimatorRuntimeStep162(benchmark::State& state) {
    auto controller = UnitController();
    std::vector<std::unique_ptr<AnimatorRuntime>> animators;
    int hits = 0;
    for (int i = 0; i < ANIMATORS; ++i) {
        animators.push_back(std::make_unique<AnimatorRuntime>(controller));
        Prepare(*animators.back(), i, hits);
    }
    for (auto _ : state) {
        for (auto& a : animators) a->Step(FRAME);
    }
    benchmark::DoNotOptimize(hits);
    state.counters["ns_per_animator"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * ANIMATORS, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimatorRuntimeStep162);

// The same through the engine: Animator components on scene objects, stepped by their Animation
// phase hook (one Engine::Tick per iteration, so the empty frame's own cost is included).
void BM_AnimatorComponentsFrame162(benchmark::State& state) {
    Engine::Reset();
    Engine::SetFixedStep(true, FRAME);
    auto controller = UnitController();
    int hits = 0;
    for (int i = 0; i < ANIMATORS; ++i) {
        SceneObject* unit = SceneObject::Create("unit");
        Prepare(*unit->AddComponent<Animator>(controller), i, hits);
    }
    for (auto _ : state) Engine::Tick(FRAME);
    benchmark::DoNotOptimize(hits);
    state.counters["ns_per_animator"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * ANIMATORS, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Reset();
}
BENCHMARK(BM_AnimatorComponentsFrame162);

}  // namespace
