// The engine's baseline frame: 2,000 scene objects with one updating component each, 1,000 of them
// also running a routine that waits on scaled seconds. Reported per object per frame, the figure
// later battle benchmarks compare against.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int OBJECTS = 2000;
constexpr int ROUTINES = 1000;
constexpr float STEP = 1.f / 60.f;

class Mover : public engine::Component {
public:
    float speed = 1.f;
    int wakeups = 0;

    void Update() override {
        glm::vec3 p = GetTransform().LocalPosition();
        p.x += speed * engine::Time::DeltaTime();
        if (p.x > 10.f) p.x -= 20.f;
        GetTransform().SetLocalPosition(p);
    }

    engine::Routine Pulse(float seconds) {
        for (;;) {
            co_await engine::WaitSeconds{seconds};
            ++wakeups;
        }
    }
};

// Builds the scene once per benchmark run and tears it down after.
void BuildScene(int objects, int routines) {
    engine::Engine::Reset();
    engine::Engine::SetFixedStep(true, STEP);
    engine::SceneObject* root = engine::SceneObject::Create("BenchRoot");
    for (int i = 0; i < objects; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("Unit", root);
        Mover* mover = object->AddComponent<Mover>();
        mover->speed = 0.5f + static_cast<float>(i % 7);
        if (i < routines) mover->StartRoutine(mover->Pulse(0.25f + 0.05f * static_cast<float>(i % 30)), "pulse");
    }
    engine::Engine::Tick(STEP);  // Start step
}

void RunFrames(benchmark::State& state, int objects, int routines) {
    BuildScene(objects, routines);
    for (auto _ : state) engine::Engine::Tick(STEP);
    // Seconds per object-frame, shown in ns by the reporter.
    state.counters["per_object"] = benchmark::Counter(static_cast<double>(objects),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
    state.counters["routines"] = static_cast<double>(engine::RoutineScheduler::Main().RunningCount());
    engine::Engine::Reset();
}

void BM_EngineFrame_2000Objects_1000Routines(benchmark::State& state) { RunFrames(state, OBJECTS, ROUTINES); }
void BM_EngineFrame_2000Objects_NoRoutines(benchmark::State& state) { RunFrames(state, OBJECTS, 0); }

// The routine pass alone: 1,000 routines waiting on seconds, resumed as they fall due.
void BM_RoutinePass_1000WaitingOnSeconds(benchmark::State& state) {
    engine::RoutineScheduler scheduler;
    auto wait = [](float seconds, int* wakeups) -> engine::Routine {
        for (;;) {
            co_await engine::WaitSeconds{seconds};
            ++*wakeups;
        }
    };
    int wakeups = 0;
    for (int i = 0; i < ROUTINES; ++i) scheduler.Start(wait(0.25f + 0.05f * static_cast<float>(i % 30), &wakeups), 1);
    double time = 0.0;
    int frame = 0;
    for (auto _ : state) {
        time += STEP;
        scheduler.BeginFrame(time, time, ++frame);
        scheduler.ResumeFrame();
        scheduler.ResumeEndOfFrame();
    }
    benchmark::DoNotOptimize(wakeups);
    state.counters["per_routine"] = benchmark::Counter(static_cast<double>(ROUTINES),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_EngineFrame_2000Objects_1000Routines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrame_2000Objects_NoRoutines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoutinePass_1000WaitingOnSeconds)->Unit(benchmark::kMicrosecond);
