/*
 * Operates a battle's dialogs and buttons from code: it starts the fight, reads the result and
 * moves on from it. StartFight makes at most one press per call and reports whether the battle has
 * left its ready state, so a caller repeats it until it returns true. Read and Continue both go
 * through Showing, which ignores a result dialog already continued, so one result is not handled
 * twice.
 */
#include "content/RoadResultView.h"

#include "battle/manager/BattleManager.h"
#include "battle/result/GameEndDialog.h"
#include "battle/unit/HeroBase.h"
#include "skills/hud/GameHUD.h"
#include "ui/dialog/ConfirmDialog.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace {

// The button named `name` in the tree of a dialog.
engine::Button* ButtonIn(Dialog<>& dialog, const std::string& name) {
    for (engine::Button* button : dialog.GetSceneObject()->GetComponentsInChildren<engine::Button>()) {
        if (button->GetSceneObject()->Name() == name) return button;
    }
    return nullptr;
}

}  // namespace

bool RoadResultView::StartFight(BattleManager& manager) {
    if (manager.Status() != GameStatus::Ready) return true;
    // An open confirmation comes first: it is answered instead of pressing the battle button again
    // underneath it.
    if (Dialog<>* question = Dialog<>::GetShowingDialog(ConfirmDialog::NAME)) {
        if (engine::Button* ok = ButtonIn(*question, CONFIRM_BUTTON)) ok->Press();
        return manager.Status() != GameStatus::Ready;
    }
    const GameHUD* hud = GameHUD::Instance.Get();
    engine::Button* battle = hud != nullptr ? hud->battleButton.Get() : nullptr;
    if (battle != nullptr && battle->GetSceneObject()->ActiveInHierarchy()) battle->Press();
    // The status is read again because the press may just have opened the confirmation; the next
    // call then answers it.
    return manager.Status() != GameStatus::Ready;
}

GameEndDialog* RoadResultView::Showing() {
    auto* dialog = dynamic_cast<GameEndDialog*>(Dialog<>::GetShowingDialog(GameEndDialog::NAME));
    return dialog != nullptr && !dialog->Continued() ? dialog : nullptr;
}

std::optional<RoadResultView::Outcome> RoadResultView::Read() {
    const GameEndDialog* dialog = Showing();
    if (dialog == nullptr || !dialog->dialogContext) return std::nullopt;
    Outcome outcome;
    outcome.win = dialog->dialogContext->IsWin;
    for (const RewardContext& reward : dialog->dialogContext->rewardContexts) {
        // Coin rewards are summed, so entries of 50 and 30 give 80; other rewards are left out.
        if (reward.storeType == StoreType::Currency && reward.rewardItemId == StoreItemKeys::Coins) {
            outcome.coins += reward.rewardItemNum;
        }
    }
    return outcome;
}

bool RoadResultView::Continue() {
    GameEndDialog* dialog = Showing();
    if (dialog == nullptr) return false;
    // Pressing the button may destroy the dialog, so it is looked up again through this reference
    // before further use.
    const engine::Ref<GameEndDialog> live(dialog);
    if (engine::Button* button = dialog->continueBtn.Get()) button->Press();
    // A button not yet interactable (its dialog still fading in) leaves the press to the dialog itself.
    if (GameEndDialog* still = live.Get(); still != nullptr && !still->Continued()) still->OnContinueClick();
    return true;
}
