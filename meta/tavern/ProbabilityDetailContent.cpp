/*
 * Fills the probability panel from a pool's weights and hides it again once its timer runs out;
 * SetupContext has to run before each showing because it is what restarts that timer.
 */
#include "meta/tavern/ProbabilityDetailContent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "meta/tavern/TavernCardPool.h"
#include "meta/tavern/TavernDraws.h"

void ProbabilityDetailCell::SetupProbability(float weight) {
    if (engine::Text* text = probabilityText.Get()) text->SetText(TavernCardPool::ProbabilityText(weight));
}

void ProbabilityDetailContent::SetupContext(const TavernCardPool& pool) {
    timer = 0.f;
    if (engine::Text* title = cardPoolTitle.Get()) title->SetText(TavernDraws::ProducesTitle(pool));
    const HeroProbabilities& weights = pool.heroProbabilities();
    for (std::size_t i = 0; i < probabilityCells.size(); ++i) {
        ProbabilityDetailCell* cell = probabilityCells[i].Get();
        if (cell == nullptr) continue;
        // Cell positions map to enum values from 1 up, so cell 0 shows quality 1; reordering the
        // cells would put shares beside the wrong names.
        const auto quality = static_cast<HeroQuality>(static_cast<int>(i) + 1);
        const auto found = weights.find(quality);
        const float weight = found != weights.end() ? found->second : 0.f;
        cell->SetupProbability(weight);
        if (engine::Text* name = cell->qualityText.Get()) name->SetText(TavernDraws::QualityName(quality));
        cell->GetSceneObject()->SetActive(weight > 0.f);
    }
}

void ProbabilityDetailContent::Update() {
    timer += engine::Time::DeltaTime();
    // The timer is not reset here, so a panel shown again without SetupContext would hide at its
    // next Update.
    if (timer >= SHOW_SECONDS) GetSceneObject()->SetActive(false);
}
