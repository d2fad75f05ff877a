#pragma once
// [SECTION] AnimationCollector
// Flights of granted rewards to their counters (it animates only: the rewards must have been granted
// already). Currency entries fly from the origin: item 1 coins to the coin counter, 2 gems to the gem
// counter, 4 hero experience to the hero bar; every other entry (account experience, items, equipment,
// heroes) shows nothing. Coins and gems fly as CoinCollectionAnim flocks; hero experience is one
// "Prefabs/UI/HeroExpCollection" object jumping to the target (power 3, one jump, 1 s) while it
// shrinks to 0.6 of its scale, then onComplete runs and the object goes. A count of 0 or less flies
// nothing.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "data/records/RewardContext.h"
#include "foundation/game/GameEnums.h"

class AnimationCollector {
public:
    static constexpr const char* HERO_EXP_TEMPLATE = "Prefabs/UI/HeroExpCollection";
    static constexpr float HERO_EXP_SECONDS = 1.f;

    static void Collect(const std::vector<RewardContext>& contexts, const std::function<void()>& onComplete);
    static void Collect(const RewardContext& context, const std::function<void()>& onComplete);
    static void CollectCurrency(CurrencyType currencyType, int count, glm::vec3 from, glm::vec3 to,
                                std::function<void()> onComplete);
};
