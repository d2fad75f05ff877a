/*
 * Turns a triangle soup into a Detour navmesh through Recast and moves a crowd of agents over it.
 * Build either returns a complete world or logs a reason and returns null. Each agent has a slot
 * in the crowd and, under the same id, an AgentState that remembers its destination and whether it
 * has arrived or been stopped. The public setters change that state and then ask the crowd to
 * follow a path (RequestMove) or hold still (RequestStand). Step first judges arrivals from the
 * positions the last update left, then advances the crowd.
 */
#include "engine/nav/NavWorld.h"

#include "engine/core/Log.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// Set on every walkable polygon in Build, because Detour's default query filter passes over
// polygons whose flags are 0.
constexpr unsigned short WALK_FLAG = 1;
// Path lengths below this count as "at the destination" even with a stopping distance of 0: Detour
// slows an agent down over the last two radii and would otherwise creep forever.
constexpr float ARRIVE_EPSILON = 0.05f;
// An arrived agent pushed further than this beyond its stopping distance walks back.
constexpr float REARRIVE_MARGIN = 0.25f;
// Below this speed (units/s) an agent within its radius of the path's end stops trying.
constexpr float BLOCKED_SPEED = 0.1f;
// The remaining path must shrink by at least this much between two steps to count as progress.
constexpr float PROGRESS_EPSILON = 1e-4f;
// Destinations moved by less than this keep their path and slide its end.
constexpr float SLIDE_MAX_DISTANCE = 1.0f;

// Owners for Recast's intermediate results.
struct RecastBuild {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    // Runs on every way out of Build, so its early returns need no cleanup for these five. The
    // free functions accept null for stages not reached.
    ~RecastBuild() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

// Relies on x, y and z lying next to each other in the vector. The pointer lives only as long as
// the vector it was taken from.
const float* Ptr(const glm::vec3& v) { return &v.x; }

// Detour keeps the sampling counts in single bytes, so they are clamped before narrowing: a
// gridSize of 300 becomes 255 instead of wrapping to 44. The weights pass through unchecked.
dtObstacleAvoidanceParams ToDetour(const AvoidanceParams& p) {
    dtObstacleAvoidanceParams d{};
    d.velBias = p.velocityBias;
    d.weightDesVel = p.weightDesiredVelocity;
    d.weightCurVel = p.weightCurrentVelocity;
    d.weightSide = p.weightSide;
    d.weightToi = p.weightTimeOfImpact;
    d.horizTime = p.horizonTime;
    d.gridSize = static_cast<unsigned char>(std::clamp(p.gridSize, 1, 255));
    d.adaptiveDivs = static_cast<unsigned char>(std::clamp(p.adaptiveDivisions, 1, DT_MAX_PATTERN_DIVS));
    d.adaptiveRings = static_cast<unsigned char>(std::clamp(p.adaptiveRings, 1, DT_MAX_PATTERN_RINGS));
    d.adaptiveDepth = static_cast<unsigned char>(std::clamp(p.adaptiveDepth, 1, 255));
    return d;
}

// Reads back what the crowd holds, so values clamped by ToDetour return clamped: a gridSize set to
// 300 comes back as 255.
AvoidanceParams FromDetour(const dtObstacleAvoidanceParams& d) {
    AvoidanceParams p;
    p.velocityBias = d.velBias;
    p.weightDesiredVelocity = d.weightDesVel;
    p.weightCurrentVelocity = d.weightCurVel;
    p.weightSide = d.weightSide;
    p.weightTimeOfImpact = d.weightToi;
    p.horizonTime = d.horizTime;
    p.gridSize = d.gridSize;
    p.adaptiveDivisions = d.adaptiveDivs;
    p.adaptiveRings = d.adaptiveRings;
    p.adaptiveDepth = d.adaptiveDepth;
    return p;
}

// Index of the quality's preset in the crowd's table. None has no slot and gives -1, which callers
// must test before indexing.
int AvoidanceSlot(ObstacleAvoidanceType type) {
    switch (type) {
        case ObstacleAvoidanceType::Low: return 0;
        case ObstacleAvoidanceType::Medium: return 1;
        case ObstacleAvoidanceType::Good: return 2;
        case ObstacleAvoidanceType::High: return 3;
        case ObstacleAvoidanceType::None: break;
    }
    return -1;
}

}  // namespace

// ---- Building

NavWorld::~NavWorld() {
    // The crowd and the query point into the navmesh, so they go before it. A Build that fails
    // after creating the world also ends up here.
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(navMesh);
}

// The stages run in a fixed order, each reading the result of the one before: heightfield, compact
// heightfield, regions, contours, polygons, detail mesh, Detour data. The Recast results die with
// `rb` on return; the world keeps only Detour's own objects.
std::unique_ptr<NavWorld> NavWorld::Build(const NavGround& ground, const NavMeshBuildSettings& s) {
    const int nverts = static_cast<int>(ground.vertices.size());
    const int ntris = static_cast<int>(ground.indices.size() / 3);
    // ntris is rounded down, so the remainder is tested as well: 7 indices would otherwise pass as
    // 2 triangles with one index left over.
    if (nverts < 3 || ntris < 1 || ground.indices.size() % 3 != 0) {
        LOG_ERROR("NavWorld: the ground needs whole triangles (", nverts, " vertices, ", ground.indices.size(),
                  " indices)");
        return nullptr;
    }
    // Recast reads vertices through these indices without a bounds check.
    for (int index : ground.indices) {
        if (index < 0 || index >= nverts) {
            LOG_ERROR("NavWorld: triangle index ", index, " outside the ", nverts, " vertices");
            return nullptr;
        }
    }
    // The cell sizes are divisors below, and Detour polygons hold at most DT_VERTS_PER_POLYGON
    // corners. The negated comparison turns away NaN too.
    if (s.cellSize <= 0.f || s.cellHeight <= 0.f || s.maxAgents < 1 || s.maxAgentRadius <= 0.f ||
        !(s.collisionQueryRadii > 0.f) ||
        s.vertsPerPoly < 3 || s.vertsPerPoly > DT_VERTS_PER_POLYGON) {
        LOG_ERROR("NavWorld: invalid build settings");
        return nullptr;
    }

    // Recast takes y-up float triples, as our coordinates are. Heights are rounded up to whole cells
    // above bmin.y; placing bmin.y a whole number of cells under the highest vertex, nudged up by a
    // thousandth of a cell, makes the flat arena's floor round to its own height.
    std::vector<float> verts(static_cast<std::size_t>(nverts) * 3);
    for (int i = 0; i < nverts; ++i) {
        verts[i * 3 + 0] = ground.vertices[i].x;
        verts[i * 3 + 1] = ground.vertices[i].y;
        verts[i * 3 + 2] = ground.vertices[i].z;
    }
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Clearance and radius round up and climb rounds down, so the voxel limits are never laxer
    // than the settings. With cells of 0.25, a height of 2.0 gives 8 cells, a climb of 0.5 gives
    // 2, and a radius of 0.3 gives 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(std::max(0.f, s.agentRadius) / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // The settings give the side of a square and Recast wants its area in cells: 8 becomes 64 and
    // 20 becomes 400.
    cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
    cfg.maxVertsPerPoly = s.vertsPerPoly;
    // The sample distance is set in cells and used in world units: 6 cells of 0.25 give 1.5. Below
    // 0.9 cells, 0 switches the extra height samples off.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.f : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    // For a flat floor at y = 0 with ch = 0.25, cellsBelow is 1 and bmin.y becomes -0.24975. The
    // floor then lies 0.999 cells up, rounds to 1, and comes back as 0.00025. Without the nudge,
    // float error could push it just past a whole cell and lift the floor by a full cell.
    const float top = cfg.bmax[1];
    const float cellsBelow = std::ceil((top - cfg.bmin[1]) / cfg.ch) + 1.f;
    cfg.bmin[1] = top - cellsBelow * cfg.ch + 0.001f * cfg.ch;
    cfg.bmax[1] = top + s.agentHeight + cfg.ch;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Recast rounds the extent to the nearest whole cell, so ground narrower than half a cell ends
    // up with a width or height of 0.
    if (cfg.width < 1 || cfg.height < 1) {
        LOG_ERROR("NavWorld: the ground has no extent on the xz plane");
        return nullptr;
    }

    rcContext ctx(false);
    RecastBuild rb;
    rb.solid = rcAllocHeightfield();
    if (!rb.solid || !rcCreateHeightfield(&ctx, *rb.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        LOG_ERROR("NavWorld: could not create the heightfield (", cfg.width, " x ", cfg.height, " cells)");
        return nullptr;
    }
    // Starts at 0 because rcMarkWalkableTriangles writes only the entries of triangles it finds
    // walkable. The entries run parallel to the triangles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, ground.indices.data(), ntris,
                            areas.data());
    // Recast takes triangles wound counter-clockwise seen from above; accept either winding.
    std::vector<int> tris(ground.indices);
    // Gives each unmarked triangle a second try with two corners swapped, so 0, 1, 2 is tested as
    // 0, 2, 1. If that side is walkable the new winding stays in `tris`, which is what gets
    // rasterised. A triangle too steep on both sides gets its order back and keeps area 0, so it
    // still takes up space as an obstacle.
    for (int t = 0; t < ntris; ++t) {
        if (areas[t] != 0) continue;
        std::swap(tris[t * 3 + 1], tris[t * 3 + 2]);
        unsigned char flipped = 0;
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, &tris[t * 3], 1, &flipped);
        if (flipped != 0) {
            areas[t] = flipped;
        } else {
            std::swap(tris[t * 3 + 1], tris[t * 3 + 2]);
        }
    }
    if (std::none_of(areas.begin(), areas.end(), [](unsigned char a) { return a != 0; })) {
        LOG_ERROR("NavWorld: no triangle of the ground is walkable");
        return nullptr;
    }
    if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *rb.solid,
                              cfg.walkableClimb)) {
        LOG_ERROR("NavWorld: rasterising the ground failed");
        return nullptr;
    }
    // The order matters: this pass can make low obstacles walkable again, while the next two only
    // take walkability away, at ledges and where headroom is short. They therefore have the last
    // word.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *rb.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *rb.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *rb.solid);

    rb.chf = rcAllocCompactHeightfield();
    if (!rb.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *rb.solid, *rb.chf)) {
        LOG_ERROR("NavWorld: building the compact heightfield failed");
        return nullptr;
    }
    // Erosion changes which cells are walkable, so it has to come before the distance field and
    // regions computed from them. A radius of 0 cells skips it.
    if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *rb.chf)) {
        LOG_ERROR("NavWorld: eroding the walkable area failed");
        return nullptr;
    }
    // The region builder floods outwards using the distance field, so that must exist first. The
    // border size is 0 because the whole ground is one tile with no neighbours to match.
    if (!rcBuildDistanceField(&ctx, *rb.chf) ||
        !rcBuildRegions(&ctx, *rb.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        LOG_ERROR("NavWorld: building regions failed");
        return nullptr;
    }
    rb.cset = rcAllocContourSet();
    if (!rb.cset || !rcBuildContours(&ctx, *rb.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *rb.cset)) {
        LOG_ERROR("NavWorld: building contours failed");
        return nullptr;
    }
    rb.pmesh = rcAllocPolyMesh();
    if (!rb.pmesh || !rcBuildPolyMesh(&ctx, *rb.cset, cfg.maxVertsPerPoly, *rb.pmesh)) {
        LOG_ERROR("NavWorld: building the polygon mesh failed");
        return nullptr;
    }
    // Takes its heights from the compact heightfield, which is why that has to stay alive up to
    // this point.
    rb.dmesh = rcAllocPolyMeshDetail();
    if (!rb.dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *rb.pmesh, *rb.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *rb.dmesh)) {
        LOG_ERROR("NavWorld: building the detail mesh failed");
        return nullptr;
    }
    // None of the stages above reports an error when erosion or the minimum region size leaves
    // nothing, so an empty mesh is caught here.
    if (rb.pmesh->npolys < 1) {
        LOG_ERROR("NavWorld: the ground gave no walkable polygon (is it smaller than the agent radius?)");
        return nullptr;
    }
    // Recast leaves the flags for its caller to fill in. They must be set before the data is
    // created, since Detour copies them.
    for (int i = 0; i < rb.pmesh->npolys; ++i) {
        rb.pmesh->flags[i] = rb.pmesh->areas[i] == RC_WALKABLE_AREA ? WALK_FLAG : 0;
    }

    // Only points into the Recast meshes; dtCreateNavMeshData copies what it needs into a block of
    // its own. The walkable sizes here are in world units, unlike the cell counts in `cfg`.
    dtNavMeshCreateParams params{};
    params.verts = rb.pmesh->verts;
    params.vertCount = rb.pmesh->nverts;
    params.polys = rb.pmesh->polys;
    params.polyAreas = rb.pmesh->areas;
    params.polyFlags = rb.pmesh->flags;
    params.polyCount = rb.pmesh->npolys;
    params.nvp = rb.pmesh->nvp;
    params.detailMeshes = rb.dmesh->meshes;
    params.detailVerts = rb.dmesh->verts;
    params.detailVertsCount = rb.dmesh->nverts;
    params.detailTris = rb.dmesh->tris;
    params.detailTriCount = rb.dmesh->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    dtVcopy(params.bmin, rb.pmesh->bmin);
    dtVcopy(params.bmax, rb.pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* navData = nullptr;
    int navDataSize = 0;
    // Detour addresses vertices with 16 bits and refuses a mesh that has too many, hence the count
    // in the message.
    if (!dtCreateNavMeshData(&params, &navData, &navDataSize)) {
        LOG_ERROR("NavWorld: Detour refused the polygon mesh (", rb.pmesh->nverts, " vertices)");
        return nullptr;
    }

    std::unique_ptr<NavWorld> world(new NavWorld());
    world->settings = s;
    // FindNearestAnywhere sizes its fallback box from these bounds, so they must enclose the whole
    // mesh.
    world->boundsMin = glm::vec3(rb.pmesh->bmin[0], rb.pmesh->bmin[1], rb.pmesh->bmin[2]);
    world->boundsMax = glm::vec3(rb.pmesh->bmax[0], rb.pmesh->bmax[1], rb.pmesh->bmax[2]);
    world->navMesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA a successful init hands `navData` over to the mesh, which frees it
    // together with the tile.
    if (!world->navMesh || dtStatusFailed(world->navMesh->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
        dtFree(navData);   // not owned by the mesh when init failed
        LOG_ERROR("NavWorld: initialising the navmesh failed");
        return nullptr;
    }
    world->query = dtAllocNavMeshQuery();
    if (!world->query || dtStatusFailed(world->query->init(world->navMesh, s.maxQueryNodes))) {
        LOG_ERROR("NavWorld: initialising the navmesh query failed");
        return nullptr;
    }
    world->filter = std::make_unique<dtQueryFilter>();
    world->crowd = dtAllocCrowd();
    if (!world->crowd || !world->crowd->init(s.maxAgents, s.maxAgentRadius, world->navMesh)) {
        LOG_ERROR("NavWorld: initialising the crowd failed");
        return nullptr;
    }
    // The presets are stored inside the crowd, so this has to wait until its init has succeeded.
    for (ObstacleAvoidanceType type : {ObstacleAvoidanceType::Low, ObstacleAvoidanceType::Medium,
                                       ObstacleAvoidanceType::Good, ObstacleAvoidanceType::High}) {
        world->SetAvoidanceParams(type, AvoidanceParams::Preset(type));
    }
    // One entry for each crowd slot, so an id from the crowd indexes this array directly and it
    // never has to grow.
    world->agents.resize(static_cast<std::size_t>(s.maxAgents));
    return world;
}

// The mesh is a single tile, so tile 0 holds every polygon. Going through a pointer to const
// selects Detour's public getTile overload; the non-const one is private.
int NavWorld::PolygonCount() const {
    const dtNavMesh* mesh = navMesh;
    const dtMeshTile* tile = mesh->getTile(0);
    return tile && tile->header ? tile->header->polyCount : 0;
}

// Agents store only the slot number, so a change also reaches those already using this quality at
// the next Step. None is ignored.
void NavWorld::SetAvoidanceParams(ObstacleAvoidanceType type, const AvoidanceParams& params) {
    const int slot = AvoidanceSlot(type);
    if (slot < 0) return;
    const dtObstacleAvoidanceParams d = ToDetour(params);
    crowd->setObstacleAvoidanceParams(slot, &d);
}

// None has nothing stored and returns the struct's defaults, which differ from Preset(None).
AvoidanceParams NavWorld::GetAvoidanceParams(ObstacleAvoidanceType type) const {
    const int slot = AvoidanceSlot(type);
    if (slot < 0) return AvoidanceParams{};
    return FromDetour(*crowd->getObstacleAvoidanceParams(slot));
}

// ---- Agents

bool NavWorld::IsAgent(int id) const {
    // Ids are slots that get reused: after RemoveAgent, an old id may come to mean a newer agent,
    // and this check cannot tell them apart.
    return id >= 0 && id < static_cast<int>(agents.size()) && agents[id].active;
}

int NavWorld::AgentCount() const { return agentCount; }

// Puts the agent on the mesh point nearest to `position` and returns its slot, or -1 when the
// crowd is full. It starts out standing, without a destination.
int NavWorld::AddAgent(glm::vec3 position, const NavAgentParams& params) {
    dtPolyRef ref = 0;
    glm::vec3 nearest = position;
    FindNearestAnywhere(position, ref, nearest);
    // Provisional values, just enough for addAgent; ApplyParams replaces them below once the state
    // holds the real ones.
    dtCrowdAgentParams ap{};
    ap.radius = 0.5f;
    ap.height = 2.f;
    ap.collisionQueryRange = 6.f;
    ap.pathOptimizationRange = 15.f;
    const int id = crowd->addAgent(Ptr(nearest), &ap);
    if (id < 0) {
        // Agents retry every step; say it once until an agent gets in again.
        if (!warnedFull) LOG_ERROR("NavWorld: the crowd is full (", settings.maxAgents, " agents)");
        warnedFull = true;
        return -1;
    }
    warnedFull = false;
    // Detour places with a small search box; put the agent where the whole-mesh search found.
    dtCrowdAgent* ag = crowd->getEditableAgent(id);
    // Detour marks an agent invalid when its own small box finds no polygon, and then leaves it
    // out of movement. Resetting the corridor and the state brings it back to life at the point
    // found above.
    if (ref != 0) {
        ag->corridor.reset(ref, Ptr(nearest));
        dtVcopy(ag->npos, Ptr(nearest));
        ag->state = DT_CROWDAGENT_STATE_WALKING;
    }
    AgentState& st = agents[id];
    st = AgentState{};
    st.active = true;
    st.params = params;
    ++agentCount;
    ApplyParams(id);
    RequestStand(id);
    return id;
}

// Clearing the state makes IsAgent false for this id until the crowd hands the slot out again.
void NavWorld::RemoveAgent(int id) {
    if (!IsAgent(id)) return;
    crowd->removeAgent(id);
    agents[id] = AgentState{};
    --agentCount;
}

// Takes effect without a new path, except when an arrived agent gets another stopping distance. It
// is then sent off again so that Step judges it by the new value: going from 5 to 1 makes it walk
// closer.
void NavWorld::SetAgentParams(int id, const NavAgentParams& params) {
    if (!IsAgent(id)) return;
    AgentState& st = agents[id];
    const bool stoppingChanged = st.params.stoppingDistance != params.stoppingDistance;
    st.params = params;
    ApplyParams(id);
    if (stoppingChanged && st.hasDestination && !st.stopped && st.arrived) {
        st.arrived = false;
        RequestMove(id);
    }
}

// Translates the stored parameters for the crowd and raises out-of-range values to usable
// minimums. The id must be active, as nothing here checks it. The radius warning appears once per
// world.
void NavWorld::ApplyParams(int id) {
    const NavAgentParams& p = agents[id].params;
    if (p.radius > settings.maxAgentRadius && !warnedRadius) {
        warnedRadius = true;
        LOG_WARN("NavWorld: agent radius ", p.radius, " exceeds the crowd's maxAgentRadius ", settings.maxAgentRadius,
                 "; neighbours may be missed");
    }
    dtCrowdAgentParams ap{};
    ap.radius = std::max(0.f, p.radius);
    ap.height = std::max(0.01f, p.height);
    ap.maxAcceleration = std::max(0.f, p.acceleration);
    ap.maxSpeed = std::max(0.f, p.speed);
    // Both ranges grow with the radius: 0.5 at the default 12 radii looks 6 units around and
    // optimises the path over 15. The floor of 0.1 keeps them above zero for an agent of radius 0.
    ap.collisionQueryRange = std::max(0.1f, ap.radius * settings.collisionQueryRadii);
    ap.pathOptimizationRange = std::max(0.1f, ap.radius * 30.f);
    ap.separationWeight = 2.f;
    ap.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    // For None the avoidance flag stays off, so the crowd never reads the avoidance type and its 0
    // does not select Low.
    const int slot = AvoidanceSlot(p.avoidance);
    if (slot >= 0) {
        ap.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        ap.obstacleAvoidanceType = static_cast<unsigned char>(slot);
    }
    ap.queryFilterType = 0;
    ap.userData = nullptr;
    crowd->updateAgentParameters(id, &ap);
}

// Snaps the target to the mesh and stores the snapped point. If none is found it returns false and
// the previous destination stands. Otherwise the agent keeps standing, slides the end of its path,
// or plans anew, from cheapest to dearest.
bool NavWorld::SetDestination(int id, glm::vec3 target) {
    if (!IsAgent(id)) return false;
    dtPolyRef ref = 0;
    glm::vec3 nearest = target;
    if (!FindNearestAnywhere(target, ref, nearest)) return false;
    AgentState& st = agents[id];
    if (st.hasDestination && !st.stopped) {
        if (st.arrived) {
            // Still standing within reach of the moved destination: keep standing.
            const float stopAt = std::max(st.params.stoppingDistance, ARRIVE_EPSILON);
            // With a stopping distance of 0 this allows 0.05 + 0.25 = 0.30 units. Only the
            // destination changes; arrivedAt stays, and Step goes on measuring from it.
            if (glm::distance(Position(id), nearest) <= stopAt + REARRIVE_MARGIN) {
                st.destination = nearest;
                return true;
            }
        } else if (SlideTarget(id, nearest)) {
            st.destination = nearest;
            return true;
        }
    }
    st.hasDestination = true;
    st.arrived = false;
    st.destination = nearest;
    // Infinity makes the first measured length count as progress, so a fresh path cannot be taken
    // for a blocked one.
    st.lastRemaining = std::numeric_limits<float>::infinity();
    // A stopped agent only remembers the destination; SetStopped(id, false) requests the path
    // later.
    if (!st.stopped) crowd->requestMoveTarget(id, ref, Ptr(nearest));
    return true;
}

// Must run before the caller overwrites the stored destination, as the distance moved is measured
// from it. On false the caller requests a full path, which also replaces a path end already
// shifted here.
bool NavWorld::SlideTarget(int id, glm::vec3 target) {
    // A target that moved a little (a unit chasing a walking enemy sets one every frame) slides the
    // end of the current path over the mesh instead of planning a new path.
    dtCrowdAgent* ag = crowd->getEditableAgent(id);
    // Needs a finished path that really reaches its target. A partial path ends short of it, so
    // its end is the wrong point to slide from.
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->targetReplan || ag->partial) return false;
    if (glm::distance(target, agents[id].destination) > SLIDE_MAX_DISTANCE) return false;
    if (!ag->corridor.moveTargetPosition(Ptr(target), query, filter.get())) return false;
    const float* end = ag->corridor.getTarget();
    // The slide halts at mesh borders, so the end may fall short of the target. The tolerance is a
    // squared distance, about 0.001 units, and ignores height because the slide follows the mesh
    // surface.
    if (dtVdist2DSqr(end, Ptr(target)) > 1e-6f) return false;   // blocked on the way: plan properly
    // The crowd replans towards targetPos and targetRef, so they must follow the moved end, or a
    // later replan would lead back to the old one.
    dtVcopy(ag->targetPos, end);
    ag->targetRef = ag->corridor.getLastPoly();
    return true;
}

// Forgets the destination but leaves the stopped flag as it is, so an agent that was stopped still
// needs SetStopped(id, false) before it walks again.
void NavWorld::ResetPath(int id) {
    if (!IsAgent(id)) return;
    AgentState& st = agents[id];
    st.hasDestination = false;
    st.arrived = false;
    RequestStand(id);
}

// Stopping keeps the destination; resuming plans a new path from wherever the agent now stands.
// Repeating the current value returns early, so calling this each frame does not restart the path.
void NavWorld::SetStopped(int id, bool stopped) {
    if (!IsAgent(id)) return;
    AgentState& st = agents[id];
    if (st.stopped == stopped) return;
    st.stopped = stopped;
    if (stopped || !st.hasDestination) {
        RequestStand(id);
    } else {
        st.arrived = false;
        RequestMove(id);
    }
}

// Overwrites the current, new and desired velocity together. It is a push rather than a lasting
// order: the next Step accelerates from it towards what the agent's target asks for.
void NavWorld::SetVelocity(int id, glm::vec3 velocity) {
    if (!IsAgent(id)) return;
    dtCrowdAgent* ag = crowd->getEditableAgent(id);
    dtVcopy(ag->vel, Ptr(velocity));
    dtVcopy(ag->nvel, Ptr(velocity));
    dtVcopy(ag->dvel, Ptr(velocity));
}

// Moves the agent to the mesh point nearest to `position`, or returns false and leaves it alone. A
// destination survives and gets a path from the new place.
bool NavWorld::Teleport(int id, glm::vec3 position) {
    if (!IsAgent(id)) return false;
    dtPolyRef ref = 0;
    glm::vec3 nearest = position;
    if (!FindNearestAnywhere(position, ref, nearest)) return false;
    // The same reset Detour does when it adds an agent, keeping the slot and its parameters.
    dtCrowdAgent* ag = crowd->getEditableAgent(id);
    ag->corridor.reset(ref, Ptr(nearest));
    // Boundary, neighbours and corners describe the surroundings of the old place and would steer
    // the agent wrongly from the new one.
    ag->boundary.reset();
    ag->partial = false;
    ag->topologyOptTime = 0.f;
    ag->targetReplanTime = 0.f;
    ag->nneis = 0;
    ag->ncorners = 0;
    dtVset(ag->dvel, 0.f, 0.f, 0.f);
    dtVset(ag->nvel, 0.f, 0.f, 0.f);
    dtVset(ag->vel, 0.f, 0.f, 0.f);
    dtVcopy(ag->npos, Ptr(nearest));
    ag->desiredSpeed = 0.f;
    ag->state = DT_CROWDAGENT_STATE_WALKING;
    AgentState& st = agents[id];
    st.arrived = false;
    if (st.hasDestination && !st.stopped) {
        RequestMove(id);
    } else {
        RequestStand(id);
    }
    return true;
}

// Plans a path to the stored destination. AgentState keeps only the point, so its polygon is
// looked up again. If that fails the agent stands, though its destination remains set.
void NavWorld::RequestMove(int id) {
    AgentState& st = agents[id];
    st.lastRemaining = std::numeric_limits<float>::infinity();
    dtPolyRef ref = 0;
    glm::vec3 nearest = st.destination;
    if (!FindNearestAnywhere(st.destination, ref, nearest)) {
        RequestStand(id);
        return;
    }
    crowd->requestMoveTarget(id, ref, Ptr(nearest));
}

// A zero velocity target replaces any path, so the agent brakes within its acceleration. Others
// can still push it while it stands, which is why Step keeps watching arrived agents.
void NavWorld::RequestStand(int id) {
    const float zero[3] = {0.f, 0.f, 0.f};
    crowd->requestMoveVelocity(id, zero);
}

// ---- Queries

glm::vec3 NavWorld::Position(int id) const {
    if (!IsAgent(id)) return glm::vec3(0.f);
    const dtCrowdAgent* ag = crowd->getAgent(id);
    return glm::vec3(ag->npos[0], ag->npos[1], ag->npos[2]);
}

glm::vec3 NavWorld::Velocity(int id) const {
    if (!IsAgent(id)) return glm::vec3(0.f);
    const dtCrowdAgent* ag = crowd->getAgent(id);
    return glm::vec3(ag->vel[0], ag->vel[1], ag->vel[2]);
}

bool NavWorld::HasDestination(int id) const { return IsAgent(id) && agents[id].hasDestination; }

// Still returns the old point after ResetPath, so ask HasDestination whether it counts.
glm::vec3 NavWorld::Destination(int id) const { return IsAgent(id) ? agents[id].destination : glm::vec3(0.f); }

bool NavWorld::HasArrived(int id) const { return IsAgent(id) && agents[id].hasDestination && agents[id].arrived; }

bool NavWorld::PathPending(int id) const {
    if (!IsAgent(id) || !agents[id].hasDestination || agents[id].stopped || agents[id].arrived) return false;
    const dtCrowdAgent* ag = crowd->getAgent(id);
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH || ag->targetReplan;
}

// Expects a valid id; its callers check. Without a finished path it falls back to the straight
// line to the destination.
float NavWorld::PathLength(int id) const {
    const dtCrowdAgent* ag = crowd->getAgent(id);
    const glm::vec3 pos(ag->npos[0], ag->npos[1], ag->npos[2]);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return glm::distance(pos, agents[id].destination);
    // Along the corners Detour steers by, then straight on to the corridor's end when the corners
    // stop short of it.
    float length = 0.f;
    glm::vec3 from = pos;
    bool reachedEnd = false;
    // Detour supplies just the next few corners, so on a long path the rest is a straight line and
    // the sum can be too short. From (0,0,0) over corners (3,0,0) and (3,0,4) to an end at (6,0,8)
    // it gives 3 + 4 + 5 = 12.
    for (int i = 0; i < ag->ncorners; ++i) {
        const glm::vec3 corner(ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 1], ag->cornerVerts[i * 3 + 2]);
        length += glm::distance(from, corner);
        from = corner;
        if (ag->cornerFlags[i] & DT_STRAIGHTPATH_END) reachedEnd = true;
    }
    if (!reachedEnd) {
        const float* t = ag->corridor.getTarget();
        length += glm::distance(from, glm::vec3(t[0], t[1], t[2]));
    }
    return length;
}

// An arrived agent is measured from arrivedAt, as the destination itself may be unreachable, and a
// stopped one in a straight line because it has no path. Without a destination the result is 0,
// the same as being there.
float NavWorld::RemainingDistance(int id) const {
    if (!IsAgent(id) || !agents[id].hasDestination) return 0.f;
    if (agents[id].arrived) return glm::distance(Position(id), agents[id].arrivedAt);
    if (agents[id].stopped) return glm::distance(Position(id), agents[id].destination);
    return PathLength(id);
}

// Searches a box of the given half extents around `position`. Detour reports success with
// reference 0 when the box holds no polygon, so both are tested. The outputs change only on
// success.
bool NavWorld::FindNearest(glm::vec3 position, glm::vec3 halfExtents, unsigned int& ref, glm::vec3& nearest) const {
    float out[3];
    dtPolyRef found = 0;
    if (dtStatusFailed(query->findNearestPoly(Ptr(position), Ptr(halfExtents), filter.get(), &found, out)) ||
        found == 0) {
        return false;
    }
    ref = found;
    nearest = glm::vec3(out[0], out[1], out[2]);
    return true;
}

// Looks near the position first, then over the whole mesh, and remembers the answer, failures
// included. Entries never expire, which holds because the mesh does not change after Build.
// Although const, it writes to the memo.
bool NavWorld::FindNearestAnywhere(glm::vec3 position, unsigned int& ref, glm::vec3& nearest) const {
    uint32_t bits[3];
    std::memcpy(bits, &position, sizeof bits);
    const uint32_t hash = (bits[0] * 0x9E3779B1u) ^ (bits[1] * 0x85EBCA77u) ^ (bits[2] * 0xC2B2AE3Du);
    // The upper hash bits choose the slot, as the multiplications mix those best. Two positions
    // sharing a slot simply replace each other; the full comparison below keeps one from receiving
    // the other's answer.
    NearestMemo& memo = nearestMemo[(hash >> 16) % NEAREST_MEMO_SIZE];
    if (memo.used && std::memcmp(&memo.position, &position, sizeof position) == 0) {
        if (!memo.found) return false;
        ref = memo.ref;
        nearest = memo.nearest;
        return true;
    }
    // A small box first (the common case: on or next to the mesh), then one that holds the whole mesh.
    unsigned int foundRef = 0;
    glm::vec3 foundPoint(0.f);
    bool found = FindNearest(position, glm::vec3(2.f, 4.f, 2.f), foundRef, foundPoint);
    if (!found) {
        // The box is centred on the query, so it must reach the far side of the mesh. For a mesh
        // from -20 to 20 on x and a query at 50, the half extent is 20 + 50 + 1 = 71, which covers
        // -21 to 121.
        const glm::vec3 center = (boundsMin + boundsMax) * 0.5f;
        const glm::vec3 half = (boundsMax - boundsMin) * 0.5f + glm::abs(position - center) + glm::vec3(1.f);
        found = FindNearest(position, half, foundRef, foundPoint);
    }
    memo = NearestMemo{position, foundRef, foundPoint, found, true};
    if (!found) return false;
    ref = foundRef;
    nearest = foundPoint;
    return true;
}

// Has no distance limit, so a position far from the mesh still gets its closest point.
// SamplePosition is the bounded variant and bypasses the memo.
std::optional<glm::vec3> NavWorld::NearestPoint(glm::vec3 position) const {
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    if (!FindNearestAnywhere(position, ref, nearest)) return std::nullopt;
    return nearest;
}

std::optional<glm::vec3> NavWorld::SamplePosition(glm::vec3 position, glm::vec3 halfExtents) const {
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    if (!FindNearest(position, halfExtents, ref, nearest)) return std::nullopt;
    return nearest;
}

// ---- Stepping

void NavWorld::Step(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0.f)) return;
    const int n = static_cast<int>(agents.size());
    for (int id = 0; id < n; ++id) {
        AgentState& st = agents[id];
        if (!st.active || !st.hasDestination || st.stopped) continue;
        const float stopAt = std::max(st.params.stoppingDistance, ARRIVE_EPSILON);
        if (st.arrived) {
            // Leaving takes more than arriving, so small pushes do not set the agent off: with a
            // stopping distance of 0 it arrives at 0.05 units and walks again beyond 0.30.
            if (glm::distance(Position(id), st.arrivedAt) > stopAt + REARRIVE_MARGIN) {
                st.arrived = false;
                RequestMove(id);
            }
            continue;
        }
        const dtCrowdAgent* ag = crowd->getAgent(id);
        // Until the path is ready PathLength is only a straight line, and an agent just across a
        // wall from its destination would count as arrived.
        if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) continue;
        const float remaining = PathLength(id);
        // An end on the mesh's border (or under another agent) can be out of reach by a little: the
        // agent counts as there once it is within its radius and no longer getting closer.
        const float speed2 = ag->vel[0] * ag->vel[0] + ag->vel[2] * ag->vel[2];
        // All three must hold. With radius 0.5, a slow agent whose remaining path went from 0.40
        // to 0.39995 gained only 0.00005 and counts as blocked.
        const bool blocked = remaining <= st.params.radius && speed2 < BLOCKED_SPEED * BLOCKED_SPEED &&
                             remaining > st.lastRemaining - PROGRESS_EPSILON;
        st.lastRemaining = remaining;
        if (remaining <= stopAt || blocked) {
            // The path's end: the destination, or the nearest reachable point to it.
            const float* end = ag->corridor.getTarget();
            // Saved before RequestStand, because the crowd shrinks the corridor of an agent
            // without a path to the spot where it stands, and this end would be lost.
            st.arrivedAt = glm::vec3(end[0], end[1], end[2]);
            st.arrived = true;
            RequestStand(id);
        }
    }
    // Runs last so that the requests made above already apply to this step. Arrivals caused by
    // this movement are noticed in the next Step.
    crowd->update(dt, nullptr);
}

}  // namespace engine
