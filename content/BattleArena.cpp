#include "content/BattleArena.h"

#include "engine/core/Log.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"

engine::NavMeshBuildSettings BattleArena::BuildSettings() {
    engine::NavMeshBuildSettings settings;
    settings.cellSize = 0.5f;
    // Detour's neighbour grid has cells of 3 x this radius. A full board's agents look for neighbours
    // within a few times their own radius (see below), so large cells answer each look-up from a few
    // cells: with 10 the full-board frame costs about a fifth less than with 2.5 (bench/battle).
    settings.maxAgentRadius = 10.f;
    // Units look for the neighbours they keep apart from within 6 radii instead of Detour's usual 12:
    // a full-board frame costs about a tenth less (bench/battle).
    settings.collisionQueryRadii = 6.f;
    return settings;
}

void BattleArena::Awake() {
    engine::NavMeshBuildSettings settings = BuildSettings();
    settings.cellSize = cellSize;
    built = engine::Navigation::BuildWorld(engine::NavGround::FromBox(groundMin, groundMax), settings);
    if (built == nullptr) LOG_ERROR("BattleArena: the navigation mesh could not be built; units will not move");
}

void BattleArena::OnDestroy() {
    // Only our own world: the next scene's ground may already have put its world in place.
    if (built != nullptr && engine::Navigation::World() == built) engine::Navigation::ClearWorld();
    built = nullptr;
}
