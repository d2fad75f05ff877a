/*
 * Checks the navigation world from outside: each test builds a walkable floor, adds agents, sets
 * destinations and advances time by hand, then judges positions, velocities and arrival. Simulated
 * time moves only when Step runs, so the tests wait on no real clock and a given number of frames
 * covers the same simulated span on any machine. Build failures show up as a null world plus an
 * error in the log, and the tests read both. Distances are compared on the ground plane with small
 * tolerances, except where two runs or a standing agent must match exactly.
 */
#include "engine/nav/NavWorld.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// One frame of simulated time, so loop counts written as 60 * n mean n seconds.
constexpr float STEP = 1.f / 60.f;

// The box is one unit thick with its top at y = 0, so agents walk at height zero. A half of 20
// gives a floor 40 by 40, and points beyond half on either axis lie off it.
std::unique_ptr<NavWorld> Arena(float half = 20.f) {
    return NavWorld::Build(NavGround::FromBox({-half, -1.f, -half}, {half, 0.f, half}));
}

// Leaves y out, so a small height difference between the mesh and the requested point does not
// count as a gap.
float Flat(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

void StepFrames(NavWorld& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step(STEP);
}

TEST(NavWorldTest, BuildsAFlatArenaAtTheFloorsHeight) {
    for (float top : {0.f, 0.3f, -2.7f}) {
        SCOPED_TRACE(top);
        auto world = NavWorld::Build(NavGround::FromBox({-10.f, top - 1.f, -10.f}, {10.f, top, 10.f}));
        ASSERT_NE(world, nullptr);
        EXPECT_GT(world->PolygonCount(), 0);
        // The query starts one unit above the floor, so a result that merely echoed the input
        // would fail the height check below.
        auto p = world->NearestPoint({3.f, top + 1.f, -4.f});
        ASSERT_TRUE(p.has_value());
        EXPECT_NEAR(p->x, 3.f, 1e-3f);
        EXPECT_NEAR(p->z, -4.f, 1e-3f);
        EXPECT_NEAR(p->y, top, 0.01f);
        // Outside the floor the nearest point is on its border.
        auto edge = world->NearestPoint({25.f, top, 0.f});
        ASSERT_TRUE(edge.has_value());
        // x = 25 has to come back as about 10. The tolerance is far wider than for the inner point
        // because the mesh border need not lie exactly on the floor's edge.
        EXPECT_NEAR(edge->x, 10.f, 0.3f);
    }
}

TEST(NavWorldTest, RefusesGroundWithoutWalkableTriangles) {
    struct Row { const char* name; NavGround ground; const char* log; };
    NavGround wall;
    wall.AddTriangle({0.f, 0.f, 0.f}, {0.f, 5.f, 0.f}, {5.f, 0.f, 0.f});   // vertical, no area seen from above
    NavGround steep;
    // Seen from above this triangle still covers 2.5 square units (5 wide, 1 deep), so it gets
    // past the extent check that stops the wall and has to be refused for its slope.
    steep.AddTriangle({0.f, 0.f, 0.f}, {0.f, 5.f, 1.f}, {5.f, 0.f, 0.f});  // about 79 degrees
    NavGround badIndex;
    badIndex.vertices = {{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}};
    // Three indices do form a whole triangle, so the count is fine; the refusal must come from 7
    // lying beyond the last vertex, 2.
    badIndex.indices = {0, 1, 7};
    const std::vector<Row> rows = {
        {"empty", NavGround{}, "whole triangles"},
        {"vertical", wall, "no extent"},
        {"steep", steep, "walkable"},
        {"bad index", badIndex, "outside"},
    };
    // Each row names a fragment of its own error, which proves that the ground was refused for the
    // intended reason. The capture is created per row so that an earlier row's message cannot
    // satisfy a later one.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LogCapture capture;
        EXPECT_EQ(NavWorld::Build(row.ground), nullptr);
        EXPECT_TRUE(capture.Contains(row.log, LogLevel::Error));
    }
}

TEST(NavWorldTest, AcceptsEitherWinding) {
    NavGround ccw;
    ccw.AddTriangle({-5.f, 0.f, -5.f}, {5.f, 0.f, -5.f}, {0.f, 0.f, 5.f});
    NavGround cw;
    // The same three corners with the last two swapped, which flips the triangle's normal from
    // down to up. Ground must not be dropped for the order its corners are listed in.
    cw.AddTriangle({-5.f, 0.f, -5.f}, {0.f, 0.f, 5.f}, {5.f, 0.f, -5.f});
    EXPECT_NE(NavWorld::Build(ccw), nullptr);
    EXPECT_NE(NavWorld::Build(cw), nullptr);
}

TEST(NavWorldTest, AgentReachesDestinationAndStopsWithinStoppingDistance) {
    for (float stopping : {0.f, 1.5f, 4.f}) {
        SCOPED_TRACE(stopping);
        auto world = Arena();
        ASSERT_NE(world, nullptr);
        NavAgentParams params;
        params.stoppingDistance = stopping;
        const int id = world->AddAgent({-15.f, 0.f, -15.f}, params);
        ASSERT_GE(id, 0);
        const glm::vec3 target(12.f, 0.f, 10.f);
        ASSERT_TRUE(world->SetDestination(id, target));
        // Asked before the first Step, so the distance must be known as soon as the destination is
        // set. The straight line is 27 by 25 units, about 36.8.
        EXPECT_GT(world->RemainingDistance(id), 30.f);
        StepFrames(*world, 60);
        EXPECT_NEAR(glm::length(world->Velocity(id)), params.speed, 0.05f);   // cruising at full speed
        StepFrames(*world, 60 * 20);
        EXPECT_TRUE(world->HasArrived(id));
        EXPECT_LE(Flat(world->Position(id), target), stopping + 0.06f);
        EXPECT_LE(world->RemainingDistance(id), stopping + 0.06f);
        // Skipped for a stopping distance of 0, where the agent is meant to end on the target
        // itself.
        if (stopping > 1.f) {
            EXPECT_GT(Flat(world->Position(id), target), 0.5f);   // it did not walk on to the end
        }
        EXPECT_LT(glm::length(world->Velocity(id)), 1e-3f);
    }
}

TEST(NavWorldTest, AgentsCrossingPathsDoNotOverlap) {
    auto world = Arena();
    ASSERT_NE(world, nullptr);
    NavAgentParams params;
    params.radius = 0.9f;
    const int a = world->AddAgent({-8.f, 0.f, 0.f}, params);
    // The 0.05 offset in z keeps the two from meeting in perfect mirror symmetry, where neither
    // side would be the natural one to pass on.
    const int b = world->AddAgent({8.f, 0.f, 0.05f}, params);
    ASSERT_TRUE(world->SetDestination(a, {8.f, 0.f, 0.f}));
    ASSERT_TRUE(world->SetDestination(b, {-8.f, 0.f, 0.f}));
    // The smallest gap is tracked over every step, because an overlap in mid-crossing would be
    // gone by the time both have arrived.
    float closest = 1e9f;
    for (int i = 0; i < 60 * 15; ++i) {
        world->Step(STEP);
        closest = std::min(closest, Flat(world->Position(a), world->Position(b)));
    }
    // Two radii of 0.9 touch at 1.8; the 5 percent allowance puts the limit at 1.71.
    EXPECT_GE(closest, 2.f * params.radius * 0.95f);
    EXPECT_TRUE(world->HasArrived(a));
    EXPECT_TRUE(world->HasArrived(b));
}

// A walker passing a standing agent 2 units to its side is pushed off its line only while the
// stander is within its collision query range (radius x collisionQueryRadii).
TEST(NavWorldTest, CollisionQueryRangeBoundsTheNeighboursAWalkerKeepsApartFrom) {
    struct Row { float radii; bool pushed; };
    // With a radius of 0.5 the query range is 6 units in the first row and 1 in the second, while
    // the stander is 2 units from the walker's line. The bodies would touch at 1 unit, so plain
    // contact cannot explain a push in either row.
    for (const Row row : {Row{12.f, true}, Row{2.f, false}}) {
        SCOPED_TRACE(row.radii);
        NavMeshBuildSettings settings;
        settings.collisionQueryRadii = row.radii;
        auto world = NavWorld::Build(NavGround::FromBox({-20.f, -1.f, -20.f}, {20.f, 0.f, 20.f}), settings);
        ASSERT_NE(world, nullptr);
        EXPECT_EQ(world->Settings().collisionQueryRadii, row.radii);
        NavAgentParams params;
        params.radius = 0.5f;
        // Obstacle avoidance is switched off so that it cannot be what bends the path.
        params.avoidance = ObstacleAvoidanceType::None;
        const int walker = world->AddAgent({-10.f, 0.f, 0.f}, params);
        world->AddAgent({0.f, 0.f, 2.f}, params);
        ASSERT_TRUE(world->SetDestination(walker, {10.f, 0.f, 0.f}));
        float offLine = 0.f;
        for (int i = 0; i < 60 * 10; ++i) {
            world->Step(STEP);
            // Keeps the largest sideways offset, since the walker returns to its line before it
            // arrives.
            offLine = std::max(offLine, std::abs(world->Position(walker).z));
        }
        EXPECT_TRUE(world->HasArrived(walker));
        if (row.pushed) {
            EXPECT_GT(offLine, 0.05f);
        } else {
            EXPECT_LT(offLine, 1e-3f);
        }
    }
    LogCapture capture;
    NavMeshBuildSettings bad;
    // A range of zero must fail the build with an error instead of giving agents that notice
    // nobody.
    bad.collisionQueryRadii = 0.f;
    EXPECT_EQ(NavWorld::Build(NavGround::FromBox({-5.f, -1.f, -5.f}, {5.f, 0.f, 5.f}), bad), nullptr);
    EXPECT_TRUE(capture.Contains("invalid build settings", LogLevel::Error));
}

TEST(NavWorldTest, AgentsConvergingOnOnePointKeepApart) {
    auto world = Arena();
    ASSERT_NE(world, nullptr);
    NavAgentParams params;
    params.radius = 0.6f;
    std::vector<int> ids;
    for (int i = 0; i < 8; ++i) {
        // 0.785398 is an eighth of a turn, so the agents start evenly on a circle of radius 10,
        // about 7.7 apart.
        const float angle = static_cast<float>(i) * 0.785398f;
        ids.push_back(world->AddAgent({10.f * std::cos(angle), 0.f, 10.f * std::sin(angle)}, params));
        world->SetDestination(ids.back(), {0.f, 0.f, 0.f});
    }
    StepFrames(*world, 60 * 10);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        for (std::size_t j = i + 1; j < ids.size(); ++j) {
            // Eight bodies cannot all stand on one point, so arrival is not asserted. Each of the
            // 28 pairs must end at least 1.08 apart, 90 percent of the contact distance 1.2.
            EXPECT_GE(Flat(world->Position(ids[i]), world->Position(ids[j])), 2.f * params.radius * 0.9f)
                << i << " and " << j;
        }
    }
}

// Runs one fixed, busy script in a fresh world and returns sampled positions, so that two calls
// can be compared. Nothing in it may depend on the clock or on random numbers.
std::vector<glm::vec3> Scenario() {
    auto world = Arena();
    NavAgentParams params;
    std::vector<int> ids;
    for (int i = 0; i < 24; ++i) {
        params.radius = 0.4f + 0.05f * static_cast<float>(i % 5);
        params.avoidance = static_cast<ObstacleAvoidanceType>(i % 5);
        const float x = -15.f + 1.3f * static_cast<float>(i);
        // Even agents start at z = 12 and odd ones at -12, and each crosses to the other side with
        // x mirrored and halved: agent 0 goes from (-15, 12) to (7.5, -12). The two groups
        // therefore walk through each other.
        ids.push_back(world->AddAgent({x, 0.f, i % 2 ? -12.f : 12.f}, params));
        world->SetDestination(ids.back(), {-x * 0.5f, 0.f, i % 2 ? 12.f : -12.f});
    }
    std::vector<glm::vec3> trace;
    for (int frame = 0; frame < 600; ++frame) {
        // Agents 0 to 5 follow agents 23 down to 18, which replaces their first destination every
        // frame. The teleport to a point off the floor and the stop below also hit chasers, so
        // those cases are mixed with constant retargeting.
        for (int i = 0; i < 6; ++i) world->SetDestination(ids[i], world->Position(ids[23 - i]));   // chasers
        if (frame == 200) world->Teleport(ids[3], {30.f, 0.f, 30.f});
        if (frame == 300) world->SetStopped(ids[5], true);
        world->Step(STEP);
        // Twelve samples of 24 agents, 288 positions in all.
        if (frame % 50 == 0) {
            for (int id : ids) trace.push_back(world->Position(id));
        }
    }
    return trace;
}

TEST(NavWorldTest, SameStepsGiveSamePositions) {
    const auto first = Scenario();
    const auto second = Scenario();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // No tolerance, and it ends at the first difference. Sample 30 would be agent 6 at frame
        // 50, as 30 / 24 is 1 with 6 left over.
        ASSERT_EQ(first[i], second[i]) << "sample " << i;   // bit for bit
    }
}

TEST(NavWorldTest, ChaserRetargetingEveryFrameCatchesAWalkingTarget) {
    auto world = Arena();
    ASSERT_NE(world, nullptr);
    NavAgentParams walker;
    walker.speed = 2.f;
    const int target = world->AddAgent({-10.f, 0.f, 5.f}, walker);
    NavAgentParams hunter;
    hunter.stoppingDistance = 1.5f;   // stands off at attack range instead of shoving the target
    const int chaser = world->AddAgent({0.f, 0.f, -10.f}, hunter);
    world->SetDestination(target, {10.f, 0.f, 5.f});
    // The target needs about ten seconds for its 20 units at speed 2, so the rest of the run shows
    // how the chaser behaves once its prey stands still.
    for (int i = 0; i < 60 * 20; ++i) {
        world->SetDestination(chaser, world->Position(target));
        world->Step(STEP);
    }
    EXPECT_LT(Flat(world->Position(target), {10.f, 0.f, 5.f}), 1.5f);
    const float gap = Flat(world->Position(chaser), world->Position(target));
    EXPECT_LE(gap, hunter.stoppingDistance + 0.06f);
    EXPECT_TRUE(world->HasArrived(chaser));
    EXPECT_LT(glm::length(world->Velocity(chaser)), 1e-3f);   // standing, not re-planning every frame
    // The walker's radius stands for both agents, as neither one changes the default.
    EXPECT_GE(gap, 2.f * walker.radius * 0.9f);
    EXPECT_LT(glm::distance(world->Destination(chaser), world->Position(target)), 0.05f);
}

TEST(NavWorldTest, TeleportPlacesOnTheNearestPointAndKeepsTheDestination) {
    auto world = Arena(10.f);
    ASSERT_NE(world, nullptr);
    const int id = world->AddAgent({0.f, 0.f, 0.f}, {});
    const glm::vec3 target(-8.f, 0.f, 0.f);
    world->SetDestination(id, target);
    StepFrames(*world, 30);
    struct Row { const char* name; glm::vec3 to; glm::vec3 expected; };
    const std::vector<Row> rows = {
        {"on the mesh", {5.f, 0.f, 5.f}, {5.f, 0.f, 5.f}},
        {"beside the mesh", {14.f, 0.f, 2.f}, {10.f, 0.f, 2.f}},
        {"far above and out", {0.f, 40.f, -60.f}, {0.f, 0.f, -10.f}},
    };
    // The rows move the same agent in turn without a step between them, and the half second of
    // walking before gives the first teleport a real velocity to clear.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(world->Teleport(id, row.to));
        EXPECT_LT(Flat(world->Position(id), row.expected), 0.3f);
        EXPECT_NEAR(world->Position(id).y, 0.f, 0.01f);
        EXPECT_EQ(glm::length(world->Velocity(id)), 0.f);
        EXPECT_TRUE(world->HasDestination(id));
    }
    // The last row leaves the agent near (0, -10), so it walks about 12.8 units to the destination
    // that was set before any teleport.
    StepFrames(*world, 60 * 10);
    EXPECT_TRUE(world->HasArrived(id));
    EXPECT_LT(Flat(world->Position(id), target), 0.1f);
}

TEST(NavWorldTest, StoppedAgentBrakesAndResumesToItsDestination) {
    auto world = Arena();
    ASSERT_NE(world, nullptr);
    const int id = world->AddAgent({-10.f, 0.f, 0.f}, {});
    const glm::vec3 target(10.f, 0.f, 0.f);
    world->SetDestination(id, target);
    StepFrames(*world, 60);
    world->SetStopped(id, true);
    StepFrames(*world, 60);
    const glm::vec3 held = world->Position(id);
    EXPECT_LT(glm::length(world->Velocity(id)), 1e-3f);
    StepFrames(*world, 60);
    // Exact equality: a stopped agent must not creep at all. It also has not arrived, because
    // stopping is a pause and keeps the destination.
    EXPECT_EQ(world->Position(id), held);
    EXPECT_FALSE(world->HasArrived(id));
    world->SetStopped(id, false);
    StepFrames(*world, 60 * 10);
    EXPECT_TRUE(world->HasArrived(id));
    EXPECT_LT(Flat(world->Position(id), target), 0.1f);
}

TEST(NavWorldTest, ArrivedAgentPushedAwayWalksBack) {
    auto world = Arena();
    ASSERT_NE(world, nullptr);
    NavAgentParams params;
    params.stoppingDistance = 1.f;
    const int id = world->AddAgent({0.f, 0.f, 0.f}, params);
    const glm::vec3 target(5.f, 0.f, 0.f);
    world->SetDestination(id, target);
    StepFrames(*world, 60 * 5);
    ASSERT_TRUE(world->HasArrived(id));
    // The teleport stands in for a push, 10 units from the target. No new destination is set, so
    // the agent must notice by itself that it is no longer there.
    world->Teleport(id, {-5.f, 0.f, 0.f});
    StepFrames(*world, 60 * 6);
    EXPECT_TRUE(world->HasArrived(id));
    EXPECT_LE(Flat(world->Position(id), target), 1.06f);
}

TEST(NavWorldTest, UnreachableDestinationEndsAtTheNearestReachablePoint) {
    // Two islands 4 apart: an agent on the left one cannot reach the right one.
    NavGround ground = NavGround::FromBox({-12.f, 0.f, -5.f}, {-2.f, 0.f, 5.f});
    NavGround right = NavGround::FromBox({2.f, 0.f, -5.f}, {12.f, 0.f, 5.f});
    // The right island's indices count from its own first vertex. They are shifted by the four
    // vertices of the left island, which stay in front, so index 0 becomes 4.
    for (int i : right.indices) ground.indices.push_back(i + 4);
    ground.vertices.insert(ground.vertices.end(), right.vertices.begin(), right.vertices.end());
    auto world = NavWorld::Build(ground);
    ASSERT_NE(world, nullptr);
    const int id = world->AddAgent({-8.f, 0.f, 0.f}, {});
    ASSERT_TRUE(world->SetDestination(id, {8.f, 0.f, 0.f}));
    StepFrames(*world, 60 * 10);   // the last few centimetres along a border are slow
    ASSERT_TRUE(world->HasArrived(id));
    EXPECT_LT(Flat(world->Position(id), {-2.f, 0.f, 0.f}), 0.4f);   // the left island's edge
    // Measured to the point the agent can reach; the requested one is still about 10 units away
    // across the gap.
    EXPECT_LT(world->RemainingDistance(id), 0.1f);
    for (int i = 0; i < 60; ++i) {   // it stands there: no walking off to re-plan
        world->Step(STEP);
        ASSERT_TRUE(world->HasArrived(id)) << "frame " << i;
    }
    EXPECT_LT(glm::length(world->Velocity(id)), 1e-3f);
}

TEST(NavWorldTest, FullCrowdRefusesAgents) {
    NavMeshBuildSettings settings;
    settings.maxAgents = 2;
    auto world = NavWorld::Build(NavGround::FromBox({-5.f, 0.f, -5.f}, {5.f, 0.f, 5.f}), settings);
    ASSERT_NE(world, nullptr);
    EXPECT_GE(world->AddAgent({0.f, 0.f, 0.f}, {}), 0);
    const int second = world->AddAgent({2.f, 0.f, 0.f}, {});
    EXPECT_GE(second, 0);
    LogCapture capture;
    EXPECT_EQ(world->AddAgent({-2.f, 0.f, 0.f}, {}), -1);
    EXPECT_TRUE(capture.Contains("full", LogLevel::Error));
    // Emptied so that a repeated message from the second refusal would be visible.
    capture.Clear();
    EXPECT_EQ(world->AddAgent({-2.f, 0.f, 0.f}, {}), -1);   // retried every step: said once
    EXPECT_TRUE(capture.Lines().empty());
    // Removal must free the slot at once, without a Step, for the last add to succeed.
    world->RemoveAgent(second);
    EXPECT_FALSE(world->IsAgent(second));
    EXPECT_EQ(world->AgentCount(), 1);
    EXPECT_GE(world->AddAgent({-2.f, 0.f, 0.f}, {}), 0);
}

}  // namespace
}  // namespace engine
