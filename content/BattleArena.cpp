#include "content/BattleArena.h"

#include "engine/core/Log.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"

engine::NavMeshBuildSettings BattleArena::BuildSettings() {
    engine::NavMeshBuildSettings settings;
    settings.cellSize = 0.5f;
    settings.maxAgentRadius = 3.5f;  // a giant's agent at hero scale
    return settings;
}

void BattleArena::Awake() {
    if (engine::Navigation::BuildWorld(engine::NavGround::FromBox(groundMin, groundMax), BuildSettings()) == nullptr) {
        LOG_ERROR("BattleArena: the navigation mesh could not be built; units will not move");
        return;
    }
    built = true;
}

void BattleArena::OnDestroy() {
    if (built) engine::Navigation::ClearWorld();
}
