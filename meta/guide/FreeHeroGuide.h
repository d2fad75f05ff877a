#pragma once
// [SECTION] The free-hero guide over the home layer
// FreeHeroRecord (one row, table FreeHeroRecord) keeps the last overall level a free hero was given
// at; the hero's row and this one are written in one transaction, so the game database never holds
// the one without the other. FreeHeroGuideService answers the guide's seam: the common card pool's
// single draw (a guided recruit among them moves that guide on once stored), the hero detail dialog
// in its new-hero mode.

#include <memory>

#include "battle/guide/GuideSeams.h"
#include "data/records/SingleTableEntity.h"

class FreeHeroRecord : public SingleTableEntity<FreeHeroRecord> {
public:
    int LastFreeHeroLevel = 0;

    static const TableDescriptor<FreeHeroRecord>& Describe();

protected:
    void OnInit() override {}
};

class FreeHeroGuideService final : public IFreeHeroGuide {
public:
    int GivenLevel() override;
    std::shared_ptr<HeroData> GiveFreeHero(int level) override;
    void ShowNewHero(std::shared_ptr<HeroData> hero) override;
};
