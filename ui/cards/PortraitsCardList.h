#pragma once
// [SECTION] PortraitsCardList
// A hero card grid grouped by quality: SetupModels orders the models by quality, highest first (an
// exchange sort, not stable), and the groups are the qualities in the order they first occur, each as
// large as its number of models, 150 units apart. Group g sits in scrollContents[g]; the group contents
// beyond the groups there are hidden so they take no room.
#include <vector>

#include "ui/cards/HeroCardList.h"

class PortraitsCardList : public engine::Cloneable<PortraitsCardList, HeroCardList> {
public:
    static constexpr float GROUP_SPACING = 150.f;

    void GetModels() override {}
    float GroupSpacing() override { return GROUP_SPACING; }
    void SetupModels(std::vector<Model> models) override;
    void CalculateGroupContentCap() override;

    const std::vector<int>& GroupSizes() const { return groupContentCap; }
};
