#pragma once
// [SECTION] TreasureHandler
// The home scene's box area: refreshes both box buttons from the treasure record when created and on
// every GameEventsCenter::TreasureRefresh while enabled, and announces whether boxes are held
// (IsHas2Treasure: both kinds; IsHasTreasure: either). Hands out the offline-reward button's transform.

#include <optional>

#include "data/records/TreasureManager.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/BremSingleton.h"
#include "meta/treasure/TreasureCanvas.h"

#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class TreasureHandler : public BremSingleton<TreasureHandler> {
public:
    engine::Ref<TreasureCanvas> treasureCanvas;
    engine::Ref<engine::SceneObject> root;            // the box area
    engine::Ref<engine::Transform> offlineRewardTrans;  // the offline-reward button


    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshTreasure();
    void HomeOrBattle(bool home);
    glm::vec3 GetTipPosition(TreasureType type) const;
    engine::Transform* GetOfflineRewardTrans() const { return offlineRewardTrans.Get(); }

private:
    std::optional<TreasureRewardModel> GetCurrentTreasure(TreasureType type);
};
