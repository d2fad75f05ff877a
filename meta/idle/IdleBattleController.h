#pragma once
// [SECTION] IdleBattleController
// The small endless battle behind the home page, on its own camera: the player's fight heroes
// (invincible level-40 copies) walk in and fight weak enemies that keep arriving, at most
// `maxEnemyCount` alive or loading at once. Each defeated enemy drops five gold icons; every
// `collectGoldInterval` seconds they are swept into the idle chest (IdleTreasure), whose look shows how
// full the offline earnings are. Switching to another home tab slides the camera away with the home
// page and freezes the fight (CameraMove, reached through the UI toolkit's seam IIdleCamera).
//
// It is decoration: it pays nothing, advances nothing and writes no row (the chest's look reads the
// offline record). Its units join the idle field's own conductor (`battleManager`, IsBattleState
// false), so their deaths and enemies never touch another battle; its random draws come from the
// presentation stream, never the battle stream.
//
// Enabling again starts afresh: the units and gold icons of the last run are destroyed, the counts
// reset. Instance() is the last controller created while it lives.
//
// [SECTION] Index: Template settings / State / Life / Interfaces / Parts (tests)

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "battle/unit/BattleTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/singleton/BremForDebug.h"
#include "meta/offline/IdleTreasure.h"

class BattleManager;
class HeroBase;
struct HeroData;

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class IdleBattleController : public engine::Cloneable<IdleBattleController, BremForDebug> {
public:
    static constexpr const char* HERO_TEMPLATE_PREFIX = "Prefabs/Hero/";
    static constexpr int GOLDS_PER_ENEMY = 5;
    static constexpr int OWN_HERO_LEVEL = 40;
    static constexpr float APPROACH_DELAY = 0.5f;  // own heroes start walking this long after they appear
    static constexpr float UNIT_SCALE_DIVISOR = 1.8f;
    static constexpr float SPAWN_INSET = 50.f;     // spawn points lie this far inside the view's edge
    static constexpr float DRIFT_LIMIT = 20.f;     // an own hero farther past the centre is sent back...
    static constexpr float DRIFT_RETURN = 15.f;    // ...to this far on its own side
    static constexpr float GOLD_JUMP_POWER = 6.f;
    static constexpr float GOLD_JUMP_SECONDS = 0.5f;
    static constexpr float GOLD_FLIGHT_SECONDS = 1.f;
    static constexpr float GOLD_REST_HEIGHT = 0.2f;

    // [SECTION] Template settings
    engine::Ref<IdleTreasure> idleTreasure;
    std::string goldIconPrefab;                // template path of a gold icon
    engine::Ref<engine::Transform> container;  // parent of every spawned unit and gold icon
    engine::Ref<engine::Camera> idleCamera;
    engine::Ref<BattleManager> battleManager;  // the idle field's conductor (IsBattleState false)
    float viewDepth = 100.f;  // viewport depth of the camera's points: the distance to the fight's lane

    // [SECTION] State
    std::vector<engine::Ref<HeroBase>> EnemyList;
    std::vector<engine::Ref<HeroBase>> selfHeroes;
    std::vector<engine::Ref<engine::Transform>> golds;
    float collectGoldInterval = 10.f;
    float currentGoldTime = 0.f;
    int curEnemyCount = 0;  // enemies alive or loading
    int maxEnemyCount = 0;
    bool isBattleFreeze = false;
    glm::vec3 screenCenterPosition{0.f};
    std::vector<int> idleEnemiesIds{31, 32, 10, 29};
    std::vector<int> enemyPool;  // derived from idleEnemiesIds and the chapter when enabled

    // The last created controller; null when none lives.
    static IdleBattleController* Instance();

    // [SECTION] Life
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // [SECTION] Interfaces
    // The home tab bar selected `pageIndex`: the camera slides with the home page, the fight runs only
    // on the home page.
    void CameraMove(int pageIndex);
    void PickTreasure();
    void ForceSetTreasureState(int value);
    int GetIdleTreasureState() const;
    // The chest's state from the offline earnings now.
    void RefreshTreasureState();

    // [SECTION] Parts (public for tests)
    // The enemies at once for a fight list of `fightHeroes` entries: 1 to 3.
    static int MaxEnemyCountFor(int fightHeroes);
    // The enemy hero ids for a chapter: the last two of `ids` after chapter 1, else the first two.
    static std::vector<int> EnemyPoolFor(const std::vector<int>& ids, int chapter);
    // The camera's viewport x for a page: -1 right of home, +1 left of it, 0 on it.
    static float CameraXFor(int pageIndex);
    // Where a unit of side `dir` appears (1: the enemies, -1: the own heroes).
    glm::vec3 GetGenPosition(int dir) const;
    void CollectGolds();

private:
    engine::Routine MakeOwnHeroesAtEndOfFrame();
    engine::Routine EnemyRoutine();
    void GenerationHero(const std::shared_ptr<HeroData>& heroData);
    void KilledEnemy(const engine::Ref<HeroBase>& enemy);
    void DropGolds(glm::vec3 at);
    void DestroyRun();
    void SendBackDrifters();
    void SetFrozen(bool frozen);
};
