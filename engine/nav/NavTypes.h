#pragma once

// Value types of the navigation world: the ground it is built from, the build settings, the agent
// parameters and the obstacle-avoidance presets. Units are world units (metres) and seconds.

#include <glm/vec3.hpp>

#include <vector>

namespace engine {

// Walkable ground as a triangle soup. Triangles wind either way; their up-facing side is walked on
// when its slope is within the build settings' limit.
struct NavGround {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;   // three per triangle, into `vertices`

    // The top face of an axis-aligned box: the arena floor at max.y spanning min..max on x and z.
    static NavGround FromBox(glm::vec3 min, glm::vec3 max);
    void AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c);
};

// Recast build and crowd capacity. The defaults suit a flat arena some tens of units across with
// agents of radius about 0.5 to 2 (scaled units).
struct NavMeshBuildSettings {
    float cellSize = 0.25f;              // xz voxel size
    float cellHeight = 0.25f;            // y voxel size
    float agentHeight = 2.0f;            // clearance the mesh keeps under overhangs
    float agentRadius = 0.0f;            // erosion from the ground's border; 0 keeps the full floor
    float agentMaxClimb = 0.5f;
    float agentMaxSlope = 45.0f;         // degrees
    float regionMinSize = 8.0f;          // cells^(1/2), as Recast's sample
    float regionMergeSize = 20.0f;
    float edgeMaxLength = 12.0f;
    float edgeMaxError = 1.3f;
    int vertsPerPoly = 6;
    float detailSampleDistance = 6.0f;   // in cells
    float detailSampleMaxError = 1.0f;   // in cell heights
    int maxAgents = 512;                 // crowd capacity; AddAgent fails beyond it
    float maxAgentRadius = 2.5f;         // largest (scaled) agent radius the crowd's neighbour grid expects
    // How far, in multiples of its own radius, an agent looks for the neighbours it steers around and
    // keeps apart from (Detour's collision query range; also the reach of the separation push and of
    // the mesh edges it avoids). Each agent considers its nearest 6 in range; a shorter reach costs
    // less per step in a dense crowd.
    float collisionQueryRadii = 12.0f;
    int maxQueryNodes = 2048;
};

// Unity-style quality names. `None` turns velocity-obstacle avoidance off for the agent (it still
// keeps its distance through separation and collision resolution); the others pick one of the
// world's tunable presets.
enum class ObstacleAvoidanceType { None, Low, Medium, Good, High };

// Mirror of Detour's sampling parameters (dtObstacleAvoidanceParams). Fewer divisions, rings and
// depth cost less per agent and steer more coarsely.
struct AvoidanceParams {
    float velocityBias = 0.4f;
    float weightDesiredVelocity = 2.0f;
    float weightCurrentVelocity = 0.75f;
    float weightSide = 0.75f;
    float weightTimeOfImpact = 2.5f;
    float horizonTime = 2.5f;
    int gridSize = 33;
    int adaptiveDivisions = 7;
    int adaptiveRings = 2;
    int adaptiveDepth = 5;

    static AvoidanceParams Preset(ObstacleAvoidanceType type);   // the world's default for each quality
};

struct NavAgentParams {
    float radius = 0.5f;                 // world units (already scaled)
    float height = 2.0f;
    float speed = 3.5f;                  // maximum speed, units/s
    float acceleration = 8.0f;           // units/s^2
    float stoppingDistance = 0.0f;       // the agent stops when its path is this short
    ObstacleAvoidanceType avoidance = ObstacleAvoidanceType::High;
};

}  // namespace engine
