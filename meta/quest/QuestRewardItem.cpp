/*
 * Fills one reward row from its context.
 */
#include "meta/quest/QuestRewardItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/game/GameHelper.h"
#include "foundation/game/SharedSprite.h"
#include "foundation/util/CorvaUtil.h"

void QuestRewardItem::Setup(const RewardContext& rewardContext) {
    if (rewardNumTxt) rewardNumTxt->SetText("+" + CorvaUtil::FormatString(rewardContext.rewardItemNum));
    // Set on every call, so a row hidden by an amount of 0 returns with the next positive one.
    GetSceneObject()->SetActive(rewardContext.rewardItemNum > 0);
    if (!rewardIconImg) return;
    if (rewardContext.storeType == StoreType::Equipment) {
        rewardIconImg->SetSprite(EQUIPMENT_ICON);
    } else if (auto sprite = GameHelper::GetItemSprite(rewardContext.rewardItemId)) {
        // With no sprite for the id, the image keeps what it showed before.
        rewardIconImg->SetSprite(sprite->path);
    }
}
