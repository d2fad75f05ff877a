#pragma once
// [SECTION] RewardContext
// One reward: an item id, an amount and its kind (currency, bag item, equipment or hero).

#include "foundation/game/GameEnums.h"

struct RewardContext {
    int rewardItemId = 0;
    int rewardItemNum = 0;
    StoreType storeType = StoreType::All;

    RewardContext() = default;
    RewardContext(int itemId, int itemNum, StoreType type) : rewardItemId(itemId), rewardItemNum(itemNum), storeType(type) {}

    bool operator==(const RewardContext& other) const {
        return rewardItemId == other.rewardItemId && rewardItemNum == other.rewardItemNum && storeType == other.storeType;
    }
};
