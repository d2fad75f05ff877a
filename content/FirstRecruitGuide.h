#pragma once
// [SECTION] Guided recruits
// Which heroes the first recruits give (the first of them is the hero a fresh collection starts
// with): the eight entries of the guided recruit table, in order, counted by the preference
// "common_recruit_guide". The home layer's guide takes this over when it exists.

#include "data/records/HeroStore.h"

class FirstRecruitGuide : public IRecruitGuide {
public:
    static constexpr const char* PREF_KEY = "common_recruit_guide";
    static constexpr int TABLE[8] = {34, 34, 34, 34, 9, 9, 13, 13};

    bool GuideForRecruitHero(int& heroId) override;
};
