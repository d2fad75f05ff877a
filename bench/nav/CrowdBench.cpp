// Crowd update with a full battle board: 2 sides x 9 slots x 9 soldiers = 162 agents, each walking at
// an opposing agent and re-targeting it every frame (as units chasing a moving enemy do). One
// iteration is one 1/60 s navigation step with the destination updates of that frame; a run is two
// whole battles of 600 steps, so repeated runs time the same frames.

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using engine::AvoidanceParams;
using engine::NavAgentParams;
using engine::NavGround;
using engine::NavWorld;
using engine::ObstacleAvoidanceType;

constexpr int SIDE_UNITS = 81;
constexpr float SPACING = 4.2f;
constexpr float STEP = 1.f / 60.f;
constexpr int FRAMES_PER_BATTLE = 600;   // the formations are set up again after this many steps

struct Battle {
    std::unique_ptr<NavWorld> world;
    std::vector<int> ids;
    std::vector<glm::vec3> starts;

    explicit Battle(ObstacleAvoidanceType quality, const AvoidanceParams* tuned = nullptr) {
        world = NavWorld::Build(NavGround::FromBox({-60.f, -1.f, -60.f}, {60.f, 0.f, 60.f}));
        if (tuned != nullptr) world->SetAvoidanceParams(quality, *tuned);
        NavAgentParams params;
        params.radius = 0.5f * 1.2f;   // soldiers stand at scale 1.2
        params.avoidance = quality;
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < SIDE_UNITS; ++i) {
                const float x = -16.8f + SPACING * static_cast<float>(i % 9);
                const float z = (side == 0 ? -1.f : 1.f) * (15.f + SPACING * static_cast<float>(i / 9));
                starts.emplace_back(x, 0.f, z);
                ids.push_back(world->AddAgent(starts.back(), params));
            }
        }
    }

    void Reset() {
        for (std::size_t i = 0; i < ids.size(); ++i) world->Teleport(ids[i], starts[i]);
    }

    void Frame() {
        // Each unit chases the opposing unit in the mirrored place of the other formation.
        for (int i = 0; i < 2 * SIDE_UNITS; ++i) {
            const int target = i < SIDE_UNITS ? i + SIDE_UNITS : i - SIDE_UNITS;
            world->SetDestination(ids[i], world->Position(ids[target]));
        }
        world->Step(STEP);
    }
};

void Run(benchmark::State& state, Battle& battle) {
    int frame = 0;
    for (auto _ : state) {
        if (frame == FRAMES_PER_BATTLE) {
            state.PauseTiming();
            battle.Reset();
            frame = 0;
            state.ResumeTiming();
        }
        battle.Frame();
        ++frame;
    }
    state.counters["agents"] = static_cast<double>(battle.world->AgentCount());
}

void BM_Crowd162_DefaultAvoidance(benchmark::State& state) {
    Battle battle(ObstacleAvoidanceType::High);
    Run(state, battle);
}
BENCHMARK(BM_Crowd162_DefaultAvoidance)->Unit(benchmark::kMicrosecond)->Iterations(2 * FRAMES_PER_BATTLE);

void BM_Crowd162_LowPreset(benchmark::State& state) {
    Battle battle(ObstacleAvoidanceType::Low);
    Run(state, battle);
}
BENCHMARK(BM_Crowd162_LowPreset)->Unit(benchmark::kMicrosecond)->Iterations(2 * FRAMES_PER_BATTLE);

// The cheap setting for full boards: 6 velocity samples (5 directions on one ring plus the centre,
// one refinement) and a shorter look-ahead.
void BM_Crowd162_TunedLow(benchmark::State& state) {
    AvoidanceParams tuned = AvoidanceParams::Preset(ObstacleAvoidanceType::Low);
    tuned.adaptiveDivisions = 5;
    tuned.adaptiveRings = 1;
    tuned.adaptiveDepth = 1;
    tuned.horizonTime = 1.5f;
    Battle battle(ObstacleAvoidanceType::Low, &tuned);
    Run(state, battle);
}
BENCHMARK(BM_Crowd162_TunedLow)->Unit(benchmark::kMicrosecond)->Iterations(2 * FRAMES_PER_BATTLE);

void BM_Crowd162_NoAvoidance(benchmark::State& state) {
    Battle battle(ObstacleAvoidanceType::None);
    Run(state, battle);
}
BENCHMARK(BM_Crowd162_NoAvoidance)->Unit(benchmark::kMicrosecond)->Iterations(2 * FRAMES_PER_BATTLE);

// The same board through the scene: 162 NavMeshAgent components on scene objects at soldier scale,
// stepped by Navigation (settings pushed, outside moves checked, Transforms written and turned).
void BM_Crowd162_Components(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Navigation::BuildWorld(NavGround::FromBox({-60.f, -1.f, -60.f}, {60.f, 0.f, 60.f}));
    std::vector<engine::NavMeshAgent*> agents;
    std::vector<glm::vec3> starts;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < SIDE_UNITS; ++i) {
            const float x = -16.8f + SPACING * static_cast<float>(i % 9);
            const float z = (side == 0 ? -1.f : 1.f) * (15.f + SPACING * static_cast<float>(i / 9));
            starts.emplace_back(x, 0.f, z);
            engine::SceneObject* o = engine::SceneObject::Create("Soldier");
            o->GetTransform().SetLocalScale(glm::vec3(1.2f));
            o->GetTransform().SetPosition(starts.back());
            agents.push_back(o->AddComponent<engine::NavMeshAgent>());
        }
    }
    int frame = 0;
    for (auto _ : state) {
        if (frame == FRAMES_PER_BATTLE) {
            state.PauseTiming();
            for (std::size_t i = 0; i < agents.size(); ++i) agents[i]->Warp(starts[i]);
            frame = 0;
            state.ResumeTiming();
        }
        for (int i = 0; i < 2 * SIDE_UNITS; ++i) {
            const int target = i < SIDE_UNITS ? i + SIDE_UNITS : i - SIDE_UNITS;
            const glm::vec3 p = agents[target]->GetTransform().Position();
            if (p != agents[i]->Destination()) agents[i]->SetDestination(p);
        }
        engine::Navigation::Step(STEP);
        ++frame;
    }
    state.counters["agents"] = static_cast<double>(engine::Navigation::World()->AgentCount());
    engine::Engine::Reset();
    engine::Navigation::ClearWorld();
}
BENCHMARK(BM_Crowd162_Components)->Unit(benchmark::kMicrosecond)->Iterations(2 * FRAMES_PER_BATTLE);

}  // namespace
