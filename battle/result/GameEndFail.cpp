/*
 * Matches advice entries to the loss panel's rows by index, passing each shown row a callback that
 * reports its own entry.
 */
#include "battle/result/GameEndFail.h"

#include "engine/core/SceneObject.h"

void GameEndFail::Do(const std::function<void(const FailureGuideModel&)>& onClickFailureGuide) {
    const std::vector<FailureGuideModel> models =
        engine::Services::Get<IFailureAdvice>().GetGuideModels(static_cast<int>(failGuideCells.size()));
    for (std::size_t i = 0; i < failGuideCells.size(); ++i) {
        FailGuideCell* cell = failGuideCells[i].Get();
        // A missing cell still uses up its index, so the entry at that position is skipped, not
        // moved to the next row.
        if (cell == nullptr) continue;
        if (i >= models.size()) {
            cell->GetSceneObject()->SetActive(false);
            continue;
        }
        cell->GetSceneObject()->SetActive(true);
        // Copied into the callback because the list dies when Do returns.
        const FailureGuideModel model = models[i];
        cell->Setup(model, [onClickFailureGuide, model] {
            if (onClickFailureGuide) onClickFailureGuide(model);
        });
    }
}
