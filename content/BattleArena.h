#pragma once
// [SECTION] Battle arena
// The ground of the battle scene: a flat box on layer "Plane" whose top face is the navigation mesh.
// At creation it builds the scene's navigation world from that box; when it goes, the world goes with
// it, unless another ground (the next scene's) has replaced it meanwhile. How the units steer on it is set on the unit templates (HeroTemplates::UNIT_AVOIDANCE).

#include <glm/vec3.hpp>

#include "engine/nav/NavTypes.h"

namespace engine {
class NavWorld;
}
#include "foundation/singleton/BremForDebug.h"

class BattleArena : public BremForDebug {
public:
    glm::vec3 groundMin{-60.f, -1.f, -40.f};
    glm::vec3 groundMax{60.f, 0.f, 40.f};
    float cellSize = BuildSettings().cellSize;  // a coarser ground builds faster (the idle field's)

    static engine::NavMeshBuildSettings BuildSettings();

    void Awake() override;
    void OnDestroy() override;

private:
    const engine::NavWorld* built = nullptr;  // compared only, never used
};
