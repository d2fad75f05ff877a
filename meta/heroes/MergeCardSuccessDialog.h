#pragma once
// [SECTION] MergeCardSuccessDialog
// The result of an ascension: the card of the hero after it, its health, defence and attack after
// ("HP:{0}") and the gains over before. When it is destroyed its close action runs (the merge dialog
// clears its slots and reloads). A second open while one shows does nothing.
#include <functional>
#include <memory>

#include "battle/unit/BattleHero.h"
#include "engine/core/Ref.h"
#include "ui/dialog/Dialog.h"

namespace engine {
class Text;
}
class CardInfo;

class MergeCardSuccessDialogContext : public DialogContext {
public:
    std::shared_ptr<const BattleHero> battleHeroA;  // before
    std::shared_ptr<const BattleHero> battleHeroB;  // after
    std::function<void()> closeAction;
};

class MergeCardSuccessDialog : public Dialog<MergeCardSuccessDialogContext> {
public:
    static constexpr const char* NAME = "MergeCardSuccessDialog";

    // [SECTION] Template fields
    engine::Ref<CardInfo> cardInfo;
    engine::Ref<engine::Text> oldHp, oldDef, oldAtk, newHp, newDef, newAtk;

    static MergeCardSuccessDialog* ShowDialog(const BattleHero& battleHeroA, const BattleHero& battleHeroB,
                                              std::function<void()> action);

    using Dialog<>::Show;
    using Dialog<>::ShowAppearance;
    void Show() override;
    void ShowAppearance() override { FadeAppearance(); }
    void OnDestroy() override;

private:
    bool closeActionRun_ = false;
};
