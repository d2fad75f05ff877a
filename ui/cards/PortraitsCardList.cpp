/*
 * Sorts hero models by quality and cuts the sorted run into one group per quality. The sort has to
 * come first: CalculateGroupContentCap only counts models, and a count describes a consecutive run
 * only when equal qualities are adjacent.
 */
#include "ui/cards/PortraitsCardList.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "foundation/util/CollectionHelper.h"

void PortraitsCardList::SetupModels(std::vector<Model> list) {
    CollectionHelper::mOrderByDescending(list, [](const Model& model) {
        return model ? static_cast<float>(static_cast<int>(model->Quality)) : 0.f;
    });
    HeroCardList::SetupModels(std::move(list));
}

void PortraitsCardList::CalculateGroupContentCap() {
    HeroCardList::CalculateGroupContentCap();
    // Qualities 5, 5, 3, 3, 3, 1 give the sizes 2, 3, 1; a null model counts as quality 0.
    std::vector<int> qualities;  // in order of first occurrence
    std::vector<int> sizes;
    for (const Model& model : models) {
        const int quality = model ? static_cast<int>(model->Quality) : 0;
        auto at = std::find(qualities.begin(), qualities.end(), quality);
        if (at == qualities.end()) {
            qualities.push_back(quality);
            sizes.push_back(1);
        } else {
            ++sizes[std::size_t(at - qualities.begin())];
        }
    }
    groupContentCap = sizes;
    // Switches contents on as well as off, so a group hidden for an earlier, shorter list comes
    // back when needed.
    for (std::size_t g = 0; g < scrollContents.size(); ++g) {
        if (engine::RectTransform* content = scrollContents[g].Get()) content->GetSceneObject()->SetActive(g < sizes.size());
    }
}
