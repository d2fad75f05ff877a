/*
 * Fills one reward tile from a reward and its icon, hiding the parts that have nothing to show.
 */
#include "battle/result/FinishRewardItem.h"

#include <string>

#include "engine/core/SceneObject.h"

void FinishRewardItem::Setup(const RewardContext& reward, const std::shared_ptr<const SharedSprite>& icon) {
    if (reward.rewardItemNum <= 0) {
        GetSceneObject()->SetActive(false);
        return;
    }
    GetSceneObject()->SetActive(true);
    if (engine::Text* text = rewardNumTxt.Get()) {
        text->SetText("+" + std::to_string(reward.rewardItemNum));
        // A single hero is shown without its number: one hero hides "+1", while three heroes show
        // "+3".
        const bool oneHero = reward.storeType == StoreType::Heroes && reward.rewardItemNum == 1;
        text->GetSceneObject()->SetActive(!oneHero);
    }
    if (engine::Image* image = rewardIconImg.Get()) {
        image->GetSceneObject()->SetActive(icon != nullptr);
        if (icon != nullptr) image->SetSprite(icon->path);
    }
}
