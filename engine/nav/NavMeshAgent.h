#pragma once

// An agent on the scene's navigation mesh (Navigation::World()), on the same object as the
// Transform it moves. While enabled on an active object it is in the crowd: it walks to its
// destination, keeps clear of other agents, writes its position into the Transform every navigation
// step and turns the object toward its motion by angularSpeed. Disabling takes it out of the crowd
// (its path is forgotten); enabling puts it back at the nearest point of the mesh.
//
// Moving the Transform by other means (tweens, pushes, placing it behind an enemy) is allowed: at its
// next step the agent is placed at the nearest point of the mesh to the new position and plans any
// destination again from there. A move that lifts the object above the mesh (a unit thrown up) keeps
// that height over the agent's position until the next outside move (the throw coming down).
//
// Sizes: the crowd uses radius x the larger of |lossy scale x|, |z| and height x |lossy scale y|;
// Radius() and Height() return the values as set (unscaled).

#include "engine/core/Component.h"
#include "engine/nav/NavTypes.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

class NavWorld;

class NavMeshAgent : public Cloneable<NavMeshAgent> {
public:
    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& other);   // settings only; the copy is in no crowd and has no path

    // [SECTION] Settings
    float Speed() const { return speed; }                      // units/s
    void SetSpeed(float unitsPerSecond);
    float Acceleration() const { return acceleration; }        // units/s^2
    void SetAcceleration(float unitsPerSecond2);
    float AngularSpeed() const { return angularSpeed; }        // degrees/s
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed = degreesPerSecond; }
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float distance);
    float Radius() const { return radius; }
    void SetRadius(float r);
    float Height() const { return height; }
    void SetHeight(float h);
    ObstacleAvoidanceType ObstacleAvoidance() const { return avoidance; }
    void SetObstacleAvoidance(ObstacleAvoidanceType type);

    // [SECTION] Motion
    // Walk toward `target` (the nearest point of the mesh to it). False (logged) while the agent is
    // disabled or its object inactive. Before a world exists the destination waits for it.
    bool SetDestination(glm::vec3 target);
    glm::vec3 Destination() const;             // the destination as given; the agent's position without one
    bool HasPath() const { return hasDestination; }
    void ResetPath();
    bool IsStopped() const { return isStopped; }
    // A stopped agent brakes (by its acceleration) and keeps its destination for when it is un-stopped.
    void SetIsStopped(bool stopped);
    glm::vec3 Velocity() const;                // (0,0,0) while not in a crowd
    void SetVelocity(glm::vec3 velocity);      // the crowd's current velocity, at once
    float RemainingDistance() const;           // along the path; 0 without destination or crowd
    bool PathPending() const;
    bool IsOnNavMesh() const;                  // in the crowd of the current world
    // Moves the agent (and its Transform) at once to the nearest point of the mesh to `position`,
    // standing; a destination is planned again from there. False (logged) when not on a mesh.
    bool Warp(glm::vec3 position);

    // [SECTION] Hooks
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    NavAgentParams CrowdParams() const;
    NavWorld* JoinedWorld() const;   // the world this agent is in, or nullptr
    void Join(NavWorld& world);
    void Leave();
    void PushParams();
    void PreStep(NavWorld& world);
    void PostStep(NavWorld& world, float dt);
    void WriteTransform(NavWorld& world);

    // Settings (copied by clones)
    float speed = 3.5f;
    float acceleration = 8.f;
    float angularSpeed = 120.f;
    float stoppingDistance = 0.f;
    float radius = 0.5f;
    float height = 2.f;
    ObstacleAvoidanceType avoidance = ObstacleAvoidanceType::High;
    bool isStopped = false;

    // Runtime
    bool hasDestination = false;
    glm::vec3 destination{0.f};
    int crowdId = -1;
    uint64_t worldSerial = 0;
    glm::vec3 lastWritten{0.f};      // Transform position after the agent last wrote it
    float liftHeight = 0.f;          // height above the mesh an outside move left the object at
    NavAgentParams pushed;           // what the crowd was last given
    // |lossy scale| of the transform at its world version (asked every step, changes seldom).
    mutable uint64_t scaleOf = 0;    // the transform's InstanceId
    mutable uint64_t scaleVersion = 0;
    mutable glm::vec3 scale{1.f};
};

}  // namespace engine
