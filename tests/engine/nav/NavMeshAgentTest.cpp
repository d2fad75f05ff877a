/*
 * Exercises the navigation agent component against a real navigation world on a flat square floor.
 * Each test places objects, gives their agents a destination or disturbs them, steps the engine by
 * a counted number of fixed frames, and then compares the Transform with where the agent should
 * be. Control runs both ways: the agent's movement is written to the Transform, and a Transform
 * changed from outside is taken over at the next step. Engine and navigation world are global, so
 * the fixture builds both before each test and drops them after it.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr float STEP = 1.f / 60.f;

// Distance on the ground plane. Height is left out and checked on its own where it matters.
float Flat(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }
// Heading in degrees: 0 faces +z and 90 faces +x. The result lies between -180 and 180, so a half
// turn may come out with either sign, and tests of one take the absolute value.
float Yaw(const Transform& t) {
    const glm::vec3 f = t.Forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

// A 40 x 40 arena with its floor at y = 0, stepped by the engine's fixed 1/60 s frames.
class NavMeshAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Engine::SetFixedStep(true, STEP);
        // The box reaches from y = -1 to 0, so its top is the floor. ASSERT in SetUp keeps the
        // test body from running without a world.
        ASSERT_NE(Navigation::BuildWorld(NavGround::FromBox({-20.f, -1.f, -20.f}, {20.f, 0.f, 20.f})), nullptr);
    }
    void TearDown() override {
        Engine::Reset();
        Navigation::ClearWorld();
    }

    static NavMeshAgent* MakeAgent(const char* name, glm::vec3 at) {
        SceneObject* o = SceneObject::Create(name);
        // The position is set before the component is added, because an enabled agent joins the
        // world right then, at the place where its object stands.
        o->GetTransform().SetPosition(at);
        return o->AddComponent<NavMeshAgent>();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Tick(STEP);
    }
};

TEST_F(NavMeshAgentTest, WalksToTheDestinationAndStopsWithinStoppingDistance) {
    NavMeshAgent* agent = MakeAgent("Runner", {-10.f, 0.f, 0.f});
    agent->SetStoppingDistance(2.f);
    const glm::vec3 target(10.f, 0.f, 0.f);
    ASSERT_TRUE(agent->SetDestination(target));
    Frames(60);
    const Transform& t = agent->GetTransform();
    EXPECT_GT(t.Position().x, -8.f);                              // the Transform follows the crowd
    EXPECT_NEAR(glm::length(agent->Velocity()), agent->Speed(), 0.05f);
    EXPECT_NEAR(Yaw(t), 90.f, 1.f);                              // facing +x, its motion
    Frames(60 * 8);
    EXPECT_LE(Flat(t.Position(), target), 2.f + 0.06f);
    // The lower bound matters as much as the upper one: the agent has to halt near the stopping
    // distance of 2 and not walk on to the target.
    EXPECT_GT(Flat(t.Position(), target), 1.f);
    EXPECT_LE(agent->RemainingDistance(), 2.f + 0.06f);
    EXPECT_LT(glm::length(agent->Velocity()), 1e-3f);
    EXPECT_NEAR(t.Position().y, 0.f, 0.01f);
}

TEST_F(NavMeshAgentTest, AgentUnderAMovedAndScaledParentWalksInWorldSpace) {
    // Units stand under their board slot's container.
    SceneObject* slot = SceneObject::Create("Slot");
    slot->GetTransform().SetPosition({4.f, 0.f, -3.f});
    slot->GetTransform().SetLocalScale(glm::vec3(1.5f));
    slot->GetTransform().SetLocalEulerAngles({0.f, 30.f, 0.f});
    SceneObject* unit = SceneObject::Create("Unit", slot);
    unit->GetTransform().SetLocalPosition({0.4f, 0.f, 0.4f});
    auto* agent = unit->AddComponent<NavMeshAgent>();
    const glm::vec3 start = unit->GetTransform().Position();
    // Each step could convert the world position to local and back through a parent that is moved,
    // turned and scaled. Thirty idle frames would add up even small rounding errors.
    Frames(30);   // standing: no drift from rounding through the parent's matrix
    EXPECT_LT(Flat(unit->GetTransform().Position(), start), 1e-4f);
    EXPECT_EQ(Navigation::World()->AgentCount(), 1);
    agent->SetDestination({-6.f, 0.f, 9.f});
    Frames(60 * 8);
    EXPECT_LT(Flat(unit->GetTransform().Position(), {-6.f, 0.f, 9.f}), 0.1f);
}

TEST_F(NavMeshAgentTest, TurnsNoFasterThanItsAngularSpeed) {
    NavMeshAgent* agent = MakeAgent("Turner", {0.f, 0.f, 0.f});
    agent->SetAngularSpeed(90.f);
    agent->SetAcceleration(1000.f);   // at full speed at once, so the turn starts on the first frame
    agent->SetDestination({0.f, 0.f, -15.f});   // behind it: a half turn
    Frames(30);
    const float yaw = std::abs(Yaw(agent->GetTransform()));
    // 30 frames are half a second, and at 90 degrees per second that allows a turn of 45. The next
    // 120 frames leave time for the remaining 135.
    EXPECT_NEAR(yaw, 45.f, 3.f);
    Frames(120);
    EXPECT_NEAR(std::abs(Yaw(agent->GetTransform())), 180.f, 1.f);
}

TEST_F(NavMeshAgentTest, DisabledAgentStandsAndRejoinsOnTheMeshWhenEnabled) {
    NavMeshAgent* agent = MakeAgent("Sleeper", {0.f, 0.f, 0.f});
    agent->SetEnabled(false);
    agent->GetTransform().SetPosition({3.f, 2.5f, 4.f});
    {
        LogCapture capture;
        EXPECT_FALSE(agent->SetDestination({-5.f, 0.f, 0.f}));
        EXPECT_TRUE(capture.Contains("SetDestination", LogLevel::Warning));
    }
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_EQ(Navigation::World()->AgentCount(), 0);
    Frames(30);
    // Compared exactly, height included: a disabled agent must not write to the Transform at all,
    // not even to put it on the floor.
    EXPECT_EQ(agent->GetTransform().Position(), glm::vec3(3.f, 2.5f, 4.f));

    agent->SetEnabled(true);   // placed on the floor below at once
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_EQ(Navigation::World()->AgentCount(), 1);
    EXPECT_NEAR(agent->GetTransform().Position().y, 0.f, 0.01f);
    EXPECT_LT(Flat(agent->GetTransform().Position(), {3.f, 0.f, 4.f}), 1e-3f);
    EXPECT_TRUE(agent->SetDestination({-5.f, 0.f, 0.f}));
    Frames(60 * 5);
    EXPECT_LT(Flat(agent->GetTransform().Position(), {-5.f, 0.f, 0.f}), 0.1f);

    // Disabling forgets the path: enabled again, it stays where it is.
    agent->SetDestination({5.f, 0.f, 0.f});
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    EXPECT_FALSE(agent->HasPath());
    const glm::vec3 before = agent->GetTransform().Position();
    Frames(60);
    EXPECT_LT(Flat(agent->GetTransform().Position(), before), 1e-3f);
}

TEST_F(NavMeshAgentTest, TransformMovedByOthersIsPlacedBackOnTheMesh) {
    NavMeshAgent* agent = MakeAgent("Pushed", {0.f, 0.f, 0.f});
    const glm::vec3 target(-10.f, 0.f, 0.f);
    agent->SetDestination(target);
    Frames(10);
    Transform& t = agent->GetTransform();
    struct Row { const char* name; glm::vec3 to; glm::vec3 expected; };
    // The second row lies beyond the floor's edge at x = 20, so the agent is put at the nearest
    // point, with x cut from 27.5 to 20 and z kept. The loose bound of 0.3 leaves room for the
    // mesh edge and one step of walking.
    const std::vector<Row> rows = {
        {"pushed across the floor", {6.f, 0.f, 6.f}, {6.f, 0.f, 6.f}},
        {"knocked off the arena", {27.5f, 0.f, 3.f}, {20.f, 0.f, 3.f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        t.SetPosition(row.to);
        Engine::Tick(STEP);
        EXPECT_LT(Flat(t.Position(), row.expected), 0.3f);
        EXPECT_NEAR(t.Position().y, 0.f, 0.01f);
        // Being moved does not cancel the order: the path to the old target is still there, and
        // the walk below starts from the new place.
        EXPECT_TRUE(agent->HasPath());
    }
    Frames(60 * 12);
    EXPECT_LT(Flat(t.Position(), target), 0.1f);

    // A teleport through deactivation (the object hidden, moved and shown again) lands where it was put.
    agent->GetSceneObject()->SetActive(false);
    t.SetPosition({12.f, 0.f, -12.f});
    agent->GetSceneObject()->SetActive(true);
    Frames(2);
    EXPECT_LT(Flat(t.Position(), {12.f, 0.f, -12.f}), 1e-3f);
}

TEST_F(NavMeshAgentTest, ThrownUpObjectKeepsItsHeightUntilBroughtDown) {
    NavMeshAgent* agent = MakeAgent("Thrown", {0.f, 0.f, 0.f});
    agent->SetDestination({10.f, 0.f, 0.f});
    Frames(30);
    Transform& t = agent->GetTransform();
    const glm::vec3 p = t.Position();
    // Only the height changes. The agent goes on walking on the floor below, while the Transform
    // keeps the 15 units above it.
    t.SetPosition(p + glm::vec3(0.f, 15.f, 0.f));   // as a throw tween does
    Frames(10);
    EXPECT_NEAR(t.Position().y, 15.f, 0.01f);
    EXPECT_GT(t.Position().x, p.x);                  // still walking underneath
    t.SetPosition({t.Position().x, 0.f, t.Position().z});
    Frames(1);
    EXPECT_NEAR(t.Position().y, 0.f, 0.01f);
    // Put below the floor, it comes back up onto the mesh.
    t.SetPosition({t.Position().x, -5.f, t.Position().z});
    Frames(1);
    EXPECT_NEAR(t.Position().y, 0.f, 0.01f);
    Frames(60 * 6);
    EXPECT_LT(Flat(t.Position(), {10.f, 0.f, 0.f}), 0.1f);
    EXPECT_NEAR(t.Position().y, 0.f, 0.01f);
}

TEST_F(NavMeshAgentTest, WarpMovesAtOnce) {
    NavMeshAgent* agent = MakeAgent("Blinker", {0.f, 0.f, 0.f});
    agent->SetDestination({10.f, 0.f, 0.f});
    Frames(30);
    ASSERT_TRUE(agent->Warp({-12.f, 0.f, 7.f}));
    EXPECT_LT(Flat(agent->GetTransform().Position(), {-12.f, 0.f, 7.f}), 1e-3f);
    // Warp drops the speed at once, so the comparison with zero is exact. The destination
    // survives, as the long walk further down shows.
    EXPECT_EQ(glm::length(agent->Velocity()), 0.f);
    ASSERT_TRUE(agent->Warp({-40.f, 3.f, 0.f}));   // beyond the floor: its nearest point
    EXPECT_LT(Flat(agent->GetTransform().Position(), {-20.f, 0.f, 0.f}), 0.3f);
    Frames(60 * 10);
    EXPECT_LT(Flat(agent->GetTransform().Position(), {10.f, 0.f, 0.f}), 0.1f);   // the destination was kept

    agent->SetEnabled(false);
    LogCapture capture;
    EXPECT_FALSE(agent->Warp({0.f, 0.f, 0.f}));
    EXPECT_TRUE(capture.Contains("Warp", LogLevel::Warning));
}

TEST_F(NavMeshAgentTest, StoppedAgentHoldsAndZeroVelocityStopsAtOnce) {
    NavMeshAgent* agent = MakeAgent("Halter", {-10.f, 0.f, 0.f});
    agent->SetDestination({10.f, 0.f, 0.f});
    Frames(60);
    // As a unit does when it may not move: zero velocity, then stop.
    agent->SetVelocity(glm::vec3(0.f));
    agent->SetIsStopped(true);
    const glm::vec3 held = agent->GetTransform().Position();
    Frames(60);
    EXPECT_LT(Flat(agent->GetTransform().Position(), held), 0.01f);
    // Stopping pauses the walk and keeps the path, so clearing the flag is enough to go on without
    // a new destination.
    EXPECT_TRUE(agent->HasPath());
    agent->SetIsStopped(false);
    Frames(60 * 8);
    EXPECT_LT(Flat(agent->GetTransform().Position(), {10.f, 0.f, 0.f}), 0.1f);
}

TEST_F(NavMeshAgentTest, ScaledAgentsKeepTheirScaledRadiusApart) {
    NavMeshAgent* a = MakeAgent("Big A", {0.f, 0.f, 0.f});
    NavMeshAgent* b = MakeAgent("Big B", {0.4f, 0.f, 0.f});
    for (NavMeshAgent* agent : {a, b}) {
        agent->GetTransform().SetLocalScale(glm::vec3(1.8f));
        agent->SetRadius(0.5f);   // 0.9 in the crowd
    }
    Frames(120);
    EXPECT_EQ(a->Radius(), 0.5f);
    // They start 0.4 apart, well inside each other. Two scaled radii of 0.9 make 1.8, and the last
    // factor accepts 90 percent of that, 1.62. Radius() itself still returns the unscaled 0.5.
    EXPECT_GE(Flat(a->GetTransform().Position(), b->GetTransform().Position()), 2.f * 0.9f * 0.9f);
}

TEST_F(NavMeshAgentTest, SameFramesGiveSamePositions) {
    auto run = [this]() {
        // Every run starts from a fresh engine and a new world, so nothing from the first can leak
        // into the second.
        Engine::Reset();
        Engine::SetFixedStep(true, STEP);
        Navigation::BuildWorld(NavGround::FromBox({-20.f, -1.f, -20.f}, {20.f, 0.f, 20.f}));
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 12; ++i) {
            // The agents stand 2 apart in x, by turns at z = -8 and z = 8, and are all sent to the
            // middle of the opposite side. Their ways cross, so avoidance between them is part of
            // what must repeat.
            agents.push_back(MakeAgent("A", {-12.f + 2.f * static_cast<float>(i), 0.f, i % 2 ? 8.f : -8.f}));
            agents.back()->SetDestination({0.f, 0.f, i % 2 ? -8.f : 8.f});
        }
        std::vector<glm::vec3> trace;
        for (int frame = 0; frame < 300; ++frame) {
            // A push from outside halfway through has to be repeatable too, not only undisturbed
            // walking.
            if (frame == 100) agents[4]->GetTransform().SetPosition({5.f, 0.f, 5.f});
            Engine::Tick(STEP);
            for (NavMeshAgent* agent : agents) trace.push_back(agent->GetTransform().Position());
        }
        return trace;
    };
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    // Exact equality is intended, since even a tiny difference in one step can grow over later
    // ones. ASSERT stops at the first sample that differs, and dividing its index by 12 gives the
    // frame.
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "sample " << i;
}

TEST_F(NavMeshAgentTest, FrozenTimeHoldsAgents) {
    NavMeshAgent* agent = MakeAgent("Frozen", {-10.f, 0.f, 0.f});
    agent->SetDestination({10.f, 0.f, 0.f});
    Frames(30);
    // The engine is still ticked, but scaled time stands still, so the position must not change by
    // even a rounding error. The scale is global and is set back to 1 before the agent is expected
    // to move again.
    Time::SetTimeScale(0.f);
    const glm::vec3 held = agent->GetTransform().Position();
    Frames(30);
    EXPECT_EQ(agent->GetTransform().Position(), held);
    Time::SetTimeScale(1.f);
    Frames(30);
    EXPECT_GT(agent->GetTransform().Position().x, held.x + 1.f);
}

TEST_F(NavMeshAgentTest, AgentsJoinANewWorldAndLeaveWhenDestroyed) {
    NavMeshAgent* agent = MakeAgent("Traveller", {5.f, 0.f, 5.f});
    agent->SetDestination({-5.f, 0.f, 5.f});
    EXPECT_EQ(Navigation::World()->AgentCount(), 1);
    // A smaller arena replaces the first one: the agent joins it at its next step, at the nearest point.
    Navigation::BuildWorld(NavGround::FromBox({-3.f, 0.f, -3.f}, {3.f, 0.f, 3.f}));
    // The old world is gone at once, but the agent notices only when it is stepped. Until then it
    // belongs to no mesh.
    EXPECT_FALSE(agent->IsOnNavMesh());
    Engine::Tick(STEP);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_EQ(Navigation::World()->AgentCount(), 1);
    EXPECT_LT(Flat(agent->GetTransform().Position(), {3.f, 0.f, 3.f}), 0.4f);   // the floor's corner, within a cell

    SceneObject::Destroy(agent->GetSceneObject());
    // The agent leaves the world on Destroy itself, without waiting for the end of the frame. The
    // frames after it check that stepping goes on without it.
    EXPECT_EQ(Navigation::World()->AgentCount(), 0);
    Frames(2);
}

TEST_F(NavMeshAgentTest, CloneCopiesSettingsButNotThePath) {
    NavMeshAgent* agent = MakeAgent("Original", {0.f, 0.f, 0.f});
    agent->SetSpeed(6.f);
    agent->SetStoppingDistance(1.25f);
    agent->SetObstacleAvoidance(ObstacleAvoidanceType::Low);
    agent->SetDestination({10.f, 0.f, 0.f});
    SceneObject* copy = SceneObject::Clone(*agent->GetSceneObject());
    ASSERT_NE(copy, nullptr);
    auto* cloned = copy->GetComponent<NavMeshAgent>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->Speed(), 6.f);
    EXPECT_EQ(cloned->StoppingDistance(), 1.25f);
    EXPECT_EQ(cloned->ObstacleAvoidance(), ObstacleAvoidanceType::Low);
    // Settings are copied but the order to walk is not, so the copy stands still until it gets a
    // destination of its own. It does join the world at once as a second agent.
    EXPECT_FALSE(cloned->HasPath());
    EXPECT_EQ(Navigation::World()->AgentCount(), 2);
}

}  // namespace
}  // namespace engine
