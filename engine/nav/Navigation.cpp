/*
 * Keeps the process's one navigation world, the list of agents walking on it and the frame hook
 * that steps them, all in a single shared state. Replacing the world swaps the hook and raises the
 * serial, while the agent list carries over. A step first drops dead agents, then runs every live
 * agent's PreStep, the world's own step and every PostStep.
 */
#include "engine/nav/Navigation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct State {
    std::unique_ptr<NavWorld> world;
    // 0 while no hook is installed, which is the case whenever there is no world.
    uint64_t hookId = 0;
    uint64_t serial = 1;
    std::vector<Ref<NavMeshAgent>> agents;   // enabled agents, in the order they were enabled
};

State& S() {
    static State state;
    // The registration runs once, on the first use of the state, and names ClearWorld as its
    // callback.
    static const bool registered = ProcessState::Register("engine.Navigation", [] { Navigation::ClearWorld(); });
    (void)registered;
    return state;
}

}  // namespace

NavWorld* Navigation::World() { return S().world.get(); }

uint64_t Navigation::WorldSerial() { return S().serial; }

NavWorld* Navigation::SetWorld(std::unique_ptr<NavWorld> world) {
    State& s = S();
    if (s.hookId != 0) {
        Engine::RemoveFrameHook(s.hookId);   // harmless when Engine::Reset already dropped it
        s.hookId = 0;
    }
    s.world = std::move(world);
    // Raised even when the new world is null, so a slot id from an earlier world cannot pass for a
    // current one.
    ++s.serial;
    if (s.world) {
        s.hookId = Engine::AddFrameHook(FramePhase::Navigation, [] { Navigation::Step(Time::DeltaTime()); });
    }
    return s.world.get();
}

NavWorld* Navigation::BuildWorld(const NavGround& ground, const NavMeshBuildSettings& settings) {
    auto world = NavWorld::Build(ground, settings);
    if (!world) {
        LOG_ERROR("Navigation: the navmesh could not be built; keeping the previous world");
        return nullptr;
    }
    return SetWorld(std::move(world));
}

void Navigation::Register(NavMeshAgent* agent) {
    auto& agents = S().agents;
    const Ref<NavMeshAgent> ref(agent);
    // Registering twice keeps the first place in the list, so an agent is stepped once per frame.
    if (std::find(agents.begin(), agents.end(), ref) == agents.end()) agents.push_back(ref);
}

void Navigation::Unregister(NavMeshAgent* agent) {
    auto& agents = S().agents;
    const Ref<NavMeshAgent> ref(agent);
    agents.erase(std::remove(agents.begin(), agents.end(), ref), agents.end());
}

void Navigation::Step(float dt) {
    State& s = S();
    // Written as a negated comparison so that a NaN dt is turned away too.
    if (!s.world || !(dt > 0.f)) return;
    NavWorld& world = *s.world;
    // Agents resolved once for the step; none of the calls below runs game code.
    std::vector<NavMeshAgent*> live;
    live.reserve(s.agents.size());
    s.agents.erase(std::remove_if(s.agents.begin(), s.agents.end(),
                                  [](const Ref<NavMeshAgent>& r) { return r.Get() == nullptr; }),
                   s.agents.end());
    for (const Ref<NavMeshAgent>& ref : s.agents) {
        NavMeshAgent* agent = ref.Get();
        // A disabled agent stays registered but sits this step out.
        if (agent != nullptr && agent->IsActiveAndEnabled()) live.push_back(agent);
    }
    for (NavMeshAgent* agent : live) agent->PreStep(world);
    // All PreStep calls come before this and all PostStep calls after it, so agents avoid each
    // other using this frame's settings and read settled positions.
    world.Step(dt);
    for (NavMeshAgent* agent : live) agent->PostStep(world, dt);
}

}  // namespace engine
