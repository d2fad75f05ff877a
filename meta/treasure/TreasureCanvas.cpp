/*
 * Forwards state, count and countdown to the tip of one box kind, and separately stores each
 * kind's box and count for taps. A tap uses only what SetContent stored last, so tips and content
 * have to be updated together, as TreasureHandler does.
 */
#include "meta/treasure/TreasureCanvas.h"

#include "engine/core/Transform.h"
#include "meta/treasure/HeroBoxDialog.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/lang/LocalizedText.h"

// Null for an unset tip or a value outside the two kinds; callers test for it and then do nothing.
TreasureTip* TreasureCanvas::TipOf(TreasureType type) const {
    switch (type) {
        case TreasureType::Common: return soliderTip.Get();
        case TreasureType::Super: return heroTip.Get();
    }
    return nullptr;
}

void TreasureCanvas::ChangeState(TreasureState state, TreasureType type) {
    if (TreasureTip* tip = TipOf(type)) tip->ChangeState(state);
}

void TreasureCanvas::SetCount(int count, TreasureType type) {
    if (TreasureTip* tip = TipOf(type)) tip->SetCount(count);
}

void TreasureCanvas::SetTimeProcess(int startTime, int duration, TreasureType type) {
    if (TreasureTip* tip = TipOf(type)) tip->SetTimeProcess(startTime, duration);
}

void TreasureCanvas::SetContent(const std::optional<TreasureRewardModel>& model, int count, TreasureType type) {
    switch (type) {
        case TreasureType::Common:
            soliderModel = model;
            soliderCount = count;
            break;
        case TreasureType::Super:
            heroModel = model;
            heroCount = count;
            break;
    }
}

void TreasureCanvas::OnHeroClick() { OnClick(heroModel, heroCount); }
void TreasureCanvas::OnSoliderClick() { OnClick(soliderModel, soliderCount); }

void TreasureCanvas::OnClick(const std::optional<TreasureRewardModel>& model, int count) {
    // No box of this kind is held, so the tap has nothing to open.
    if (!model) return;
    if (model->RewardState == TreasureState::UNLOCK) {
        TipsDialog::ShowDialog(LocalizedText::Text("network_error"));
        return;
    }
    // Passes a copy of the box and no close action.
    HeroBoxDialog::ShowDialog(*model, count, nullptr);
}

glm::vec3 TreasureCanvas::GetTipPosition(TreasureType type) const {
    TreasureTip* tip = TipOf(type);
    // A missing tip gives (0, 0, 0), which callers cannot tell from a tip standing there.
    return tip != nullptr ? tip->GetTransform().Position() : glm::vec3(0.f);
}
