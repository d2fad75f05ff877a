#include "content/RoadResultView.h"

#include "engine/core/Services.h"
#include "ui/scene/SceneMag.h"

RoadResultView* RoadResultView::Installed() {
    return dynamic_cast<RoadResultView*>(engine::Services::Find<IBattleResultView>());
}

void RoadResultView::ShowResult(bool win, const std::vector<RewardContext>& rewards) {
    Outcome outcome;
    outcome.win = win;
    for (const RewardContext& reward : rewards) {
        if (reward.storeType == StoreType::Currency && reward.rewardItemId == StoreItemKeys::Coins) {
            outcome.coins += reward.rewardItemNum;
        }
    }
    shown = outcome;
}

void RoadResultView::Continue() { SceneMag::Instance()->LoadScene(Scenes::Home); }
