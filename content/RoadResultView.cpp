#include "content/RoadResultView.h"

#include "battle/manager/BattleManager.h"
#include "battle/result/GameEndDialog.h"
#include "battle/unit/HeroBase.h"
#include "content/AutoSkillDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

bool RoadResultView::StartFight(BattleManager& manager) {
    if (manager.GetSceneObject()->GetComponent<AutoSkillDriver>() != nullptr) return false;
    if (manager.Status() != GameStatus::Ready) return false;
    manager.GetSceneObject()->AddComponent<AutoSkillDriver>();
    bool hasHero = false;
    for (const engine::Ref<HeroBase>& ref : manager.heroes) {
        if (ref.Get() != nullptr && ref.Get()->IsHero()) hasHero = true;
    }
    manager.autoSkill = hasHero;
    manager.DoBattleStart();
    return true;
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
        if (reward.storeType == StoreType::Currency && reward.rewardItemId == StoreItemKeys::Coins) {
            outcome.coins += reward.rewardItemNum;
        }
    }
    return outcome;
}

bool RoadResultView::Continue() {
    GameEndDialog* dialog = Showing();
    if (dialog == nullptr) return false;
    const engine::Ref<GameEndDialog> live(dialog);
    if (engine::Button* button = dialog->continueBtn.Get()) button->Press();
    // A button not yet interactable (its dialog still fading in) leaves the press to the dialog itself.
    if (GameEndDialog* still = live.Get(); still != nullptr && !still->Continued()) still->OnContinueClick();
    return true;
}
