#pragma once

// A navigation world: one navmesh built with Recast from the arena's ground and one Detour crowd
// holding the agents on it. It knows nothing of scene objects; NavMeshAgent components drive it
// through Navigation, and tests and benchmarks can step it directly.
//
// Determinism: the same calls in the same order with the same dt give the same positions (Detour's
// crowd has no randomness; agents are updated in slot order).
//
// [SECTION] Building
// [SECTION] Agents
// [SECTION] Queries
// [SECTION] Stepping

#include "engine/nav/NavTypes.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace engine {

class NavWorld {
public:
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // ---- Building
    // Null (and a log line) when the ground has no walkable triangle or Recast/Detour fail.
    static std::unique_ptr<NavWorld> Build(const NavGround& ground, const NavMeshBuildSettings& settings = {});
    const NavMeshBuildSettings& Settings() const { return settings; }
    glm::vec3 BoundsMin() const { return boundsMin; }
    glm::vec3 BoundsMax() const { return boundsMax; }
    int PolygonCount() const;

    // Presets used by agents of that quality; `None` has no preset and is ignored.
    void SetAvoidanceParams(ObstacleAvoidanceType type, const AvoidanceParams& params);
    AvoidanceParams GetAvoidanceParams(ObstacleAvoidanceType type) const;

    // ---- Agents
    // Agent ids are crowd slots: valid until RemoveAgent, and reused afterwards.
    // AddAgent places the agent on the nearest point of the mesh, standing still; -1 when the crowd is full.
    int AddAgent(glm::vec3 position, const NavAgentParams& params);
    void RemoveAgent(int id);
    bool IsAgent(int id) const;
    int AgentCount() const;
    void SetAgentParams(int id, const NavAgentParams& params);

    // Walk toward `target` (snapped to the nearest point of the mesh). False when id is invalid.
    bool SetDestination(int id, glm::vec3 target);
    void ResetPath(int id);                    // forget the destination and stand still
    void SetStopped(int id, bool stopped);     // a stopped agent keeps its destination and brakes
    void SetVelocity(int id, glm::vec3 velocity);
    // Moves the agent at once to the nearest point of the mesh to `position`, with no velocity; a
    // destination it had is planned again from there. False when id is invalid.
    bool Teleport(int id, glm::vec3 position);

    // ---- Queries
    glm::vec3 Position(int id) const;          // on the mesh; (0,0,0) for an invalid id
    glm::vec3 Velocity(int id) const;
    // Length of the path still to walk (to the reachable end of the path); 0 without destination.
    float RemainingDistance(int id) const;
    bool HasDestination(int id) const;
    bool PathPending(int id) const;            // a path request is still being planned
    bool HasArrived(int id) const;             // within stopping distance of the destination
    glm::vec3 Destination(int id) const;       // the snapped destination
    // Nearest point on the mesh anywhere (the mesh is searched whole); nullopt only for an empty mesh.
    std::optional<glm::vec3> NearestPoint(glm::vec3 position) const;
    // Nearest point within `halfExtents` of `position`.
    std::optional<glm::vec3> SamplePosition(glm::vec3 position, glm::vec3 halfExtents) const;

    // ---- Stepping
    // Advances every agent by dt seconds. dt <= 0 does nothing.
    void Step(float dt);

private:
    struct AgentState {
        bool active = false;
        bool hasDestination = false;
        bool stopped = false;
        bool arrived = false;
        glm::vec3 destination{0.f};
        float lastRemaining = 0.f;  // path length at the previous step (progress check)
        glm::vec3 arrivedAt{0.f};   // end of the path it stopped on (short of an unreachable destination)
        NavAgentParams params;
    };

    NavWorld() = default;
    bool FindNearest(glm::vec3 position, glm::vec3 halfExtents, unsigned int& ref, glm::vec3& nearest) const;
    bool FindNearestAnywhere(glm::vec3 position, unsigned int& ref, glm::vec3& nearest) const;
    void ApplyParams(int id);
    void RequestMove(int id);
    bool SlideTarget(int id, glm::vec3 target);
    void RequestStand(int id);
    float PathLength(int id) const;

    NavMeshBuildSettings settings;
    glm::vec3 boundsMin{0.f};
    glm::vec3 boundsMax{0.f};
    dtNavMesh* navMesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    std::unique_ptr<dtQueryFilter> filter;   // walk everything (the mesh has one area)
    std::vector<AgentState> agents;
    // FindNearestAnywhere's answers by the exact position asked (the mesh never changes, so an answer
    // stays right): units chasing the same enemy ask for its position each frame.
    struct NearestMemo {
        glm::vec3 position{0.f};
        unsigned int ref = 0;
        glm::vec3 nearest{0.f};
        bool found = false;
        bool used = false;
    };
    static constexpr std::size_t NEAREST_MEMO_SIZE = 256;
    mutable std::array<NearestMemo, NEAREST_MEMO_SIZE> nearestMemo{};
    int agentCount = 0;
    bool warnedRadius = false;
    bool warnedFull = false;
};

}  // namespace engine
