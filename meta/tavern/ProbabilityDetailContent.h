#pragma once
// [SECTION] ProbabilityDetailContent
// The probability panel of a pool: its title and one cell per quality (Common, Rare, Elite, Legend,
// Mythic in this order) with the pool's raw weight as "70.00%", hidden for a weight of 0. While shown
// it counts scaled time from its last set-up and hides itself at 3 s; its opener shows it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TavernCardPool;
namespace engine {
class Text;
}

class ProbabilityDetailCell : public engine::Component {
public:
    engine::Ref<engine::Text> probabilityText;
    engine::Ref<engine::Text> qualityText;  // the quality's name beside the share
    void SetupProbability(float weight);
};

class ProbabilityDetailContent : public engine::Component {
public:
    static constexpr float SHOW_SECONDS = 3.f;

    engine::Ref<engine::Text> cardPoolTitle;
    std::vector<engine::Ref<ProbabilityDetailCell>> probabilityCells;
    float timer = 0.f;

    void SetupContext(const TavernCardPool& pool);
    void Update() override;
};
