#pragma once
// [SECTION] IdleBattleController
// The idle battle behind the home page. This side of it keeps the treasure chest: when enabled the
// chest shows how full the offline earnings are (OfflineRewardsManager's countdown at the present
// moment), and a claim of the offline rewards empties it (PickTreasure). Instance() is the last
// controller created while it lives. The chest's look reads the record and never writes it.

#include "engine/core/Ref.h"
#include "foundation/singleton/BremForDebug.h"
#include "meta/offline/IdleTreasure.h"

class IdleBattleController : public engine::Cloneable<IdleBattleController, BremForDebug> {
public:
    engine::Ref<IdleTreasure> idleTreasure;

    // The last created controller; null when none lives.
    static IdleBattleController* Instance();

    void Awake() override;
    void OnEnable() override;

    void PickTreasure();
    void ForceSetTreasureState(int value);
    int GetIdleTreasureState() const;
    // The chest's state from the offline earnings now.
    void RefreshTreasureState();
};
