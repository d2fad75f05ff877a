/*
 * Carries the first box of each kind from TreasureManager to the canvas and then announces which
 * kinds are held. RefreshTreasure is the single path for this: Awake, the TreasureRefresh event
 * and the return to the home screen all run it.
 */
#include "meta/treasure/TreasureHandler.h"

#include "engine/core/SceneObject.h"
#include "foundation/events/GameEventsCenter.h"

void TreasureHandler::Awake() {
    m_ins = engine::Ref<TreasureHandler>(this);
    RefreshTreasure();
}

void TreasureHandler::OnEnable() {
    GameEventsCenter::TreasureRefresh.AddListener(engine::Delegate<void()>::Bind(this, &TreasureHandler::RefreshTreasure));
}

void TreasureHandler::OnDisable() {
    GameEventsCenter::TreasureRefresh.RemoveListener(engine::Delegate<void()>::Bind(this, &TreasureHandler::RefreshTreasure));
}

void TreasureHandler::RefreshTreasure() {
    // Both calls are made before the results are combined, because each also redraws its button.
    // Written inside the ||, the common box would be skipped whenever a super box is held.
    const bool super = GetCurrentTreasure(TreasureType::Super).has_value();
    const bool common = GetCurrentTreasure(TreasureType::Common).has_value();
    GameEventsCenter::IsHas2Treasure.Invoke(super && common);
    GameEventsCenter::IsHasTreasure.Invoke(super || common);
}

std::optional<TreasureRewardModel> TreasureHandler::GetCurrentTreasure(TreasureType type) {
    TreasureManager& record = TreasureManager::Instance();
    const TreasureRewardModel* first = record.GetFirstTreasure(type);
    std::optional<TreasureRewardModel> box;
    if (first != nullptr) box = *first;
    TreasureCanvas* canvas = treasureCanvas.Get();
    if (box) {
        const int count = record.GetTreasureCount(type);
        if (canvas != nullptr) {
            canvas->ChangeState(box->RewardState, type);
            canvas->SetCount(count, type);
            // Comes after ChangeState, because it may itself turn the tip LOCKED when the
            // cool-down has run out; the other order would put the older state back.
            canvas->SetTimeProcess(box->UnlockBeginTime, box->ColdDownTime, type);
            canvas->SetContent(box, count, type);
        }
    } else if (canvas != nullptr) {
        canvas->ChangeState(TreasureState::NONE, type);
        // Clears the stored box too, so a tap cannot open one that is gone.
        canvas->SetContent(std::nullopt, 0, type);
    }
    return box;
}

void TreasureHandler::HomeOrBattle(bool home) {
    if (root) root->SetActive(home);
    if (home) RefreshTreasure();
}

glm::vec3 TreasureHandler::GetTipPosition(TreasureType type) const {
    return treasureCanvas ? treasureCanvas->GetTipPosition(type) : glm::vec3(0.f);
}
