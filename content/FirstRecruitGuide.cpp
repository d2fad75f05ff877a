#include "content/FirstRecruitGuide.h"

#include "data/settings/CPlayerPrefs.h"

bool FirstRecruitGuide::GuideForRecruitHero(int& heroId) {
    heroId = 0;
    const int index = CPlayerPrefs::GetInt(PREF_KEY, 0);
    constexpr int count = static_cast<int>(sizeof(TABLE) / sizeof(TABLE[0]));
    if (index < 0 || index >= count) return false;
    heroId = TABLE[index];
    CPlayerPrefs::SetInt(PREF_KEY, index + 1);
    CPlayerPrefs::Save();
    return true;
}
