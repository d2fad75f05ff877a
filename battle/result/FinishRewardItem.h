#pragma once
// [SECTION] One reward row of the result panel
// "+<amount>" beside the reward's icon. A reward of 0 or less hides the row; a hero reward of exactly
// one hero shows the icon alone.

#include <memory>

#include "data/records/RewardContext.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/game/SharedSprite.h"

class FinishRewardItem : public engine::Cloneable<FinishRewardItem, engine::Component> {
public:
    engine::Ref<engine::Text> rewardNumTxt;
    engine::Ref<engine::Image> rewardIconImg;

    // The icon may be null (the icon image is then hidden).
    void Setup(const RewardContext& reward, const std::shared_ptr<const SharedSprite>& icon);
};
