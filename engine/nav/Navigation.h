#pragma once

// The scene's navigation: the one NavWorld agents walk on, and the step that moves them. Setting a
// world installs a frame hook in FramePhase::Navigation that steps it once per frame by
// Time::DeltaTime() (so at the fixed step in fixed-step runs, and not at all at time scale 0).
//
// Each step, in the order the agents were enabled: every NavMeshAgent pushes its settings and, when
// something else moved its Transform (a charge, a knock-back, a teleport), is placed at the nearest
// point of the mesh to where it now is; then the crowd moves; then every agent writes its position
// into its Transform and turns toward its motion.
//
// Main thread only.

#include "engine/nav/NavTypes.h"

#include <cstdint>
#include <memory>

namespace engine {

class NavMeshAgent;
class NavWorld;

class Navigation {
public:
    static NavWorld* World();   // nullptr while there is none
    // Replaces the world (agents on the old one join the new one at their next step) and (re)installs
    // the frame hook. Null clears. Returns the world now in use. Engine::Reset drops the hook with all
    // others: set the world again after it.
    static NavWorld* SetWorld(std::unique_ptr<NavWorld> world);
    // Builds from the ground and sets it; nullptr (logged) when the build fails, leaving the old world.
    static NavWorld* BuildWorld(const NavGround& ground, const NavMeshBuildSettings& settings = {});
    static void ClearWorld() { SetWorld(nullptr); }

    // What the frame hook runs; tests may call it directly. dt <= 0 does nothing.
    static void Step(float dt);

    // Changes whenever the world is replaced; agents compare it to know their crowd slot is stale.
    static uint64_t WorldSerial();

private:
    friend class NavMeshAgent;
    static void Register(NavMeshAgent* agent);
    static void Unregister(NavMeshAgent* agent);
};

}  // namespace engine
