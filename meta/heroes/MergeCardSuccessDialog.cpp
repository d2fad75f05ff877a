/*
 * Shows the outcome of a merge from two hero snapshots. ShowDialog copies them into the context,
 * Show writes the texts and announces the new card, and OnDestroy runs the caller's action.
 */
#include "meta/heroes/MergeCardSuccessDialog.h"

#include <string>

#include "engine/ui/Text.h"
#include "foundation/Reg.h"
#include "foundation/events/EventDispatcherExtension.h"
#include "foundation/util/CorvaUtil.h"
#include "meta/heroes/CardInfo.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/lang/LanguageManager.h"

namespace {

// Drops the fraction and replaces only the first "{0}": "HP:{0}" with 120.9 gives "HP:120". A text
// without the placeholder is returned unchanged.
std::string Fill(const char* key, float value) {
    std::string text = LanguageManager::Instance().Get(key);
    const std::size_t at = text.find("{0}");
    const std::string number = std::to_string(static_cast<int>(value));
    if (at != std::string::npos) text.replace(at, 3, number);
    return text;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

MergeCardSuccessDialog* MergeCardSuccessDialog::ShowDialog(const BattleHero& battleHeroA, const BattleHero& battleHeroB,
                                                           std::function<void()> action) {
    if (Dialog<>::CheckDialogShowing(NAME)) return nullptr;
    auto context = std::make_shared<MergeCardSuccessDialogContext>();
    // Copied because the caller's heroes may be locals that end before the dialog does.
    context->battleHeroA = std::make_shared<const BattleHero>(battleHeroA);
    context->battleHeroB = std::make_shared<const BattleHero>(battleHeroB);
    context->closeAction = std::move(action);
    return dynamic_cast<MergeCardSuccessDialog*>(DialogUtil::ShowDialogWithContext(NAME, std::move(context), false));
}

void MergeCardSuccessDialog::Show() {
    Dialog<>::Show();
    if (!dialogContext || !dialogContext->battleHeroA || !dialogContext->battleHeroB) return;
    const BattleHero& a = *dialogContext->battleHeroA;
    const BattleHero& b = *dialogContext->battleHeroB;
    SetText(oldHp, Fill("merge_success_hp", b.MaxHp));
    SetText(oldDef, Fill("merge_success_def", b.Def));
    SetText(oldAtk, Fill("merge_success_atk", b.Atk));
    // The difference is taken before the fraction is cut: 150.6 after 120.9 shows 29, although the
    // whole parts differ by 30.
    SetText(newHp, std::to_string(static_cast<int>(b.MaxHp - a.MaxHp)));
    SetText(newDef, std::to_string(static_cast<int>(b.Def - a.Def)));
    SetText(newAtk, std::to_string(static_cast<int>(b.Atk - a.Atk)));
    if (cardInfo) cardInfo->Init(b);
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::GET_NEW_CARD);
}

void MergeCardSuccessDialog::OnDestroy() {
    // The flag is set before the call, so a nested or repeated OnDestroy cannot run the action
    // again. It runs before the base OnDestroy, while the context is still in use here.
    if (!closeActionRun_ && dialogContext && dialogContext->closeAction) {
        closeActionRun_ = true;
        dialogContext->closeAction();
    }
    Dialog<MergeCardSuccessDialogContext>::OnDestroy();
}
