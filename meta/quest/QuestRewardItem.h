#pragma once
// [SECTION] QuestRewardItem
// One reward row of a quest cell: "+" and the amount (shortened: 12000 -> "+12K") beside the item's icon;
// the row shows only for an amount above 0. Equipment, which has no item sprite, shows
// EQUIPMENT_ICON.

#include "data/records/RewardContext.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class QuestRewardItem : public engine::Cloneable<QuestRewardItem> {
public:
    static constexpr const char* EQUIPMENT_ICON = "Sprites/Quest/equipment_reward";

    engine::Ref<engine::Text> rewardNumTxt;
    engine::Ref<engine::Image> rewardIconImg;

    void Setup(const RewardContext& rewardContext);
};
