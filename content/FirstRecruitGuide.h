#pragma once
// [SECTION] Guided recruits
// Which heroes the first recruits give (the first of them is the hero a fresh collection starts
// with): the eight entries of the guided recruit table, in order, counted by the preference
// "common_recruit_guide". The home layer's guide takes this over when it exists.
//
// The preference moves on only once the hero it counts is stored (MarkGuideHeroGiven after the
// hero's commit): a run killed between the two gives the same guide hero again, never none.

#include "data/records/HeroStore.h"

class FirstRecruitGuide : public IRecruitGuide {
public:
    static constexpr const char* PREF_KEY = "common_recruit_guide";
    static constexpr int TABLE[8] = {34, 34, 34, 34, 9, 9, 13, 13};

    bool NextGuideHero(int& heroId) override;
    bool MarkGuideHeroGiven() override;  // saves the preferences; false when they cannot be written
    // Both at once, for a recruit whose hero the caller stores afterwards.
    bool GuideForRecruitHero(int& heroId);
};
