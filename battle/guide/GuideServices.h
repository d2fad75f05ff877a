#pragma once
// [SECTION] The guides as the lower layers reach them
// GuideRecruitTable answers the hero store's guided recruits from GuideManager's table; BoardGuides
// answers the formation screen's one-time guides. Installed by the composition root.

#include "battle/scene/BoardSeams.h"
#include "data/records/HeroStore.h"

class GuideRecruitTable final : public IRecruitGuide {
public:
    bool NextGuideHero(int& heroId) override;
    bool MarkGuideHeroGiven() override;
};

class BoardGuides final : public IBoardGuides {
public:
    void MergeGuide() override {}  // the drag guide between the first two slots is not built yet
    bool IsGuideForChangingHero() override;
    // The hand on the recruit entry's button of the scene shown now, once.
    void TryGuideRecruit() override;
};
