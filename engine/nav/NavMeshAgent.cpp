/*
 * Keeps an object's Transform and its agent in the navigation crowd in step. Settings, destination
 * and stop flag are stored here and handed to the NavWorld on joining, so they outlast a change of
 * world. PreStep joins if needed and sends changed settings and outside moves to the crowd;
 * PostStep writes the crowd's position back and turns the object. JoinedWorld tells whether
 * crowdId still belongs to the current world.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A Transform further than this from where the agent left it was moved by something else.
constexpr float MOVED_EPSILON = 1e-4f;
// A Transform moved to more than this above the mesh keeps its height (see PreStep).
constexpr float LIFT_EPSILON = 0.01f;
// Below this horizontal speed the agent keeps its facing.
constexpr float TURN_MIN_SPEED = 0.05f;

// Brings an angle into (-180, 180], so a turn takes the short way round. Example: going from 170
// to -170 is -340, which becomes 20.
float WrapDegrees(float degrees) {
    degrees = std::fmod(degrees, 360.f);
    if (degrees > 180.f) degrees -= 360.f;
    if (degrees <= -180.f) degrees += 360.f;
    return degrees;
}

}  // namespace

// Runtime fields keep their defaults, above all crowdId -1: a copied id would let two objects
// drive one crowd agent. A new setting must be added to this list by hand.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Cloneable<NavMeshAgent>(other),
      speed(other.speed),
      acceleration(other.acceleration),
      angularSpeed(other.angularSpeed),
      stoppingDistance(other.stoppingDistance),
      radius(other.radius),
      height(other.height),
      avoidance(other.avoidance),
      isStopped(other.isStopped) {}

// ---- Settings

void NavMeshAgent::SetSpeed(float unitsPerSecond) {
    // Negative input becomes 0. Outside a crowd the value is only stored, and Join sends it later.
    speed = std::max(0.f, unitsPerSecond);
    PushParams();
}

void NavMeshAgent::SetAcceleration(float unitsPerSecond2) {
    acceleration = std::max(0.f, unitsPerSecond2);
    PushParams();
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    stoppingDistance = std::max(0.f, distance);
    PushParams();
}

void NavMeshAgent::SetRadius(float r) {
    radius = std::max(0.f, r);
    PushParams();
}

void NavMeshAgent::SetHeight(float h) {
    height = std::max(0.f, h);
    PushParams();
}

void NavMeshAgent::SetObstacleAvoidance(ObstacleAvoidanceType type) {
    avoidance = type;
    PushParams();
}

NavAgentParams NavMeshAgent::CrowdParams() const {
    const Transform& transform = GetTransform();
    const uint64_t version = transform.WorldVersion();
    if (scaleOf != transform.InstanceId() || scaleVersion != version) {
        scale = glm::abs(transform.LossyScale());
        scaleOf = transform.InstanceId();
        scaleVersion = version;
    }
    NavAgentParams p;
    // Example: scale (2, 1, 3) with radius 0.5 and height 2 gives 1.5 and 2. The larger of x and z
    // is used so that the radius covers the wider side.
    p.radius = radius * std::max(scale.x, scale.z);
    p.height = height * scale.y;
    p.speed = speed;
    p.acceleration = acceleration;
    p.stoppingDistance = stoppingDistance;
    p.avoidance = avoidance;
    return p;
}

void NavMeshAgent::PushParams() {
    NavWorld* world = JoinedWorld();
    if (world == nullptr) return;
    const NavAgentParams p = CrowdParams();
    // PreStep calls this every step to catch scale changes, which no setter reports; the
    // comparison keeps unchanged settings from being sent again.
    if (p.radius == pushed.radius && p.height == pushed.height && p.speed == pushed.speed &&
        p.acceleration == pushed.acceleration && p.stoppingDistance == pushed.stoppingDistance &&
        p.avoidance == pushed.avoidance) {
        return;
    }
    pushed = p;
    world->SetAgentParams(crowdId, p);
}

// ---- Crowd membership

NavWorld* NavMeshAgent::JoinedWorld() const {
    // An id from an earlier world could name another agent in the current one, so the serial must
    // match too.
    if (crowdId < 0 || worldSerial != Navigation::WorldSerial()) return nullptr;
    return Navigation::World();
}

void NavMeshAgent::Join(NavWorld& world) {
    pushed = CrowdParams();
    crowdId = world.AddAgent(GetTransform().Position(), pushed);
    worldSerial = Navigation::WorldSerial();
    if (crowdId < 0) return;   // the crowd is full (logged); retried at the next step
    world.SetStopped(crowdId, isStopped);
    if (hasDestination) world.SetDestination(crowdId, destination);
    liftHeight = 0.f;
    WriteTransform(world);
}

void NavMeshAgent::Leave() {
    // Must run before crowdId is cleared, as both JoinedWorld and RemoveAgent need the id.
    if (NavWorld* world = JoinedWorld()) world->RemoveAgent(crowdId);
    crowdId = -1;
}

void NavMeshAgent::OnEnable() {
    Navigation::Register(this);
    if (NavWorld* world = Navigation::World()) Join(*world);
}

void NavMeshAgent::OnDisable() {
    Leave();
    hasDestination = false;
    Navigation::Unregister(this);
}

bool NavMeshAgent::IsOnNavMesh() const { return IsActiveAndEnabled() && JoinedWorld() != nullptr; }

// ---- Motion

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    if (!IsActiveAndEnabled()) {
        LOG_WARN("NavMeshAgent: SetDestination on an agent that is not active (", GetSceneObject()->Name(), ")");
        return false;
    }
    // Stored before the world is asked, so that Join can send it to a world that appears later.
    hasDestination = true;
    destination = target;
    if (NavWorld* world = JoinedWorld()) return world->SetDestination(crowdId, target);
    return true;
}

glm::vec3 NavMeshAgent::Destination() const { return hasDestination ? destination : GetTransform().Position(); }

void NavMeshAgent::ResetPath() {
    hasDestination = false;
    if (NavWorld* world = JoinedWorld()) world->ResetPath(crowdId);
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    isStopped = stopped;
    if (NavWorld* world = JoinedWorld()) world->SetStopped(crowdId, stopped);
}

glm::vec3 NavMeshAgent::Velocity() const {
    NavWorld* world = JoinedWorld();
    return world != nullptr ? world->Velocity(crowdId) : glm::vec3(0.f);
}

void NavMeshAgent::SetVelocity(glm::vec3 velocity) {
    if (NavWorld* world = JoinedWorld()) world->SetVelocity(crowdId, velocity);
}

float NavMeshAgent::RemainingDistance() const {
    NavWorld* world = JoinedWorld();
    return world != nullptr ? world->RemainingDistance(crowdId) : 0.f;
}

bool NavMeshAgent::PathPending() const {
    NavWorld* world = JoinedWorld();
    return world != nullptr && world->PathPending(crowdId);
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    NavWorld* world = IsActiveAndEnabled() ? JoinedWorld() : nullptr;
    if (world == nullptr) {
        LOG_WARN("NavMeshAgent: Warp on an agent that is not on a navmesh (", GetSceneObject()->Name(), ")");
        return false;
    }
    if (!world->Teleport(crowdId, position)) return false;
    liftHeight = 0.f;
    // Also refreshes lastWritten, so the next PreStep does not take the warp for an outside move
    // and teleport again.
    WriteTransform(*world);
    return true;
}

// ---- Stepping (Navigation::Step)

void NavMeshAgent::PreStep(NavWorld& world) {
    if (JoinedWorld() == nullptr) {
        crowdId = -1;
        Join(world);
        if (crowdId < 0) return;
    }
    PushParams();
    const glm::vec3 now = GetTransform().Position();
    const glm::vec3 d = now - lastWritten;
    if (glm::dot(d, d) > MOVED_EPSILON * MOVED_EPSILON) {
        world.Teleport(crowdId, now);
        // Lifted above the floor (thrown up): the agent walks on below and the object keeps its height
        // until the mover brings it down.
        const float above = now.y - world.Position(crowdId).y;
        // Example: the object is moved to y 3 over a floor at 0, so liftHeight becomes 3 and
        // WriteTransform adds it from then on. lastWritten includes the lift, so the lift itself
        // does not count as a new move.
        liftHeight = above > LIFT_EPSILON ? above : 0.f;
    }
}

void NavMeshAgent::PostStep(NavWorld& world, float dt) {
    if (JoinedWorld() == nullptr) return;
    WriteTransform(world);
    const glm::vec3 v = world.Velocity(crowdId);
    // Leaving when angularSpeed is 0 or less also keeps maxTurn from going negative for a positive
    // dt; std::clamp needs its low bound not above its high one.
    if (v.x * v.x + v.z * v.z < TURN_MIN_SPEED * TURN_MIN_SPEED || angularSpeed <= 0.f) return;
    Transform& t = GetTransform();
    const glm::vec3 forward = t.Forward();
    const float current = glm::degrees(std::atan2(forward.x, forward.z));
    const float wanted = glm::degrees(std::atan2(v.x, v.z));
    const float maxTurn = angularSpeed * dt;
    // Example: current 170, wanted -170, angularSpeed 120 and dt 0.02. The difference wraps to 20,
    // maxTurn is 2.4, and the new yaw is 172.4.
    const float turn = std::clamp(WrapDegrees(wanted - current), -maxTurn, maxTurn);
    t.SetRotation(EulerRotation(glm::vec3(0.f, current + turn, 0.f)));
}

void NavMeshAgent::WriteTransform(NavWorld& world) {
    Transform& t = GetTransform();
    t.SetPosition(world.Position(crowdId) + glm::vec3(0.f, liftHeight, 0.f));
    // Comparing against the unrounded value could make PreStep take the rounding for an outside
    // move, step after step.
    lastWritten = t.Position();   // read back: a parent's matrix may round the value
}

}  // namespace engine
