/*
 * Carries the state of the offline earnings over to the treasure chest: enabling the controller
 * reads the countdown, turns it into a chest state and sets it. Calls to the chest are skipped
 * when none is linked.
 */
#include "meta/offline/IdleBattleController.h"

#include "data/records/OfflineRewardsManager.h"
#include "engine/core/ProcessState.h"

namespace {
engine::Ref<IdleBattleController>& Last() {
    static engine::Ref<IdleBattleController> last;
    // The reference outlives any one controller, so a reset hook is registered once, on first use.
    static const bool registered = engine::ProcessState::Register("meta.IdleBattleController.Instance", [] { last.Reset(); });
    (void)registered;
    return last;
}
}  // namespace

IdleBattleController* IdleBattleController::Instance() { return Last().Get(); }

void IdleBattleController::Awake() { Last() = engine::Ref<IdleBattleController>(this); }

void IdleBattleController::OnEnable() { RefreshTreasureState(); }

void IdleBattleController::RefreshTreasureState() {
    // Read only: a look never writes the save.
    ForceSetTreasureState(IdleTreasure::StateForCountDown(OfflineRewardsManager::Instance().PeekCountDown(-1)));
}

void IdleBattleController::PickTreasure() {
    if (idleTreasure) idleTreasure->Pick();
}

void IdleBattleController::ForceSetTreasureState(int value) {
    if (idleTreasure) idleTreasure->ForceSetState(value);
}

// Without a chest the answer is 0, the same as for a chest in state 0.
int IdleBattleController::GetIdleTreasureState() const { return idleTreasure ? idleTreasure->GetState() : 0; }
