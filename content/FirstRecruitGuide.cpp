/*
 * Hands out the heroes of TABLE in order, with the preference under PREF_KEY holding the index of
 * the next one.
 */
#include "content/FirstRecruitGuide.h"

#include "data/settings/CPlayerPrefs.h"

namespace {
constexpr int COUNT = static_cast<int>(sizeof(FirstRecruitGuide::TABLE) / sizeof(FirstRecruitGuide::TABLE[0]));
}  // namespace

bool FirstRecruitGuide::NextGuideHero(int& heroId) {
    heroId = 0;
    const int index = CPlayerPrefs::GetInt(PREF_KEY, 0);
    if (index < 0 || index >= COUNT) return false;
    heroId = TABLE[index];
    return true;
}

bool FirstRecruitGuide::MarkGuideHeroGiven() {
    const int index = CPlayerPrefs::GetInt(PREF_KEY, 0);
    if (index < 0 || index >= COUNT) return true;
    CPlayerPrefs::SetInt(PREF_KEY, index + 1);
    return CPlayerPrefs::Save();
}

// False when the table is used up or saving fails; in the second case heroId is still set.
bool FirstRecruitGuide::GuideForRecruitHero(int& heroId) { return NextGuideHero(heroId) && MarkGuideHeroGiven(); }
