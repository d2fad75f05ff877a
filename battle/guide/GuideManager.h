#pragma once
// [SECTION] GuideManager
// The rules and one-time guides of a new player's first steps. Each one-time guide is remembered by a
// preference (GuideKeys) saved as soon as it is set, so a finished guide stays done after a kill and one
// cut short starts over.
//
// First-levels handicap: enemies of the account's first two levels fight with 40 % of their hit
// points, attack and defence.

#include "battle/unit/BattleTypes.h"

class AnimatedButton;
class BattleHero;

class GuideManager {
public:
    static constexpr int RecruitUnlockLevel = 3;        // overall level from which the recruit entry shows
    static constexpr int AscensionUnlockChapter = 2;
    static constexpr int SuperRecruitUnlockChapter = 2;
    static constexpr int RecruitHeroes[8] = {34, 34, 34, 34, 9, 9, 13, 13};  // the guided recruits, in order
    static constexpr int FreeHeroLevels[4] = {2, 4, 5, 10};
    static constexpr const char* RECRUIT_TEXT_KEY = "guide_recruit_more";

    // For an Enemy while the account's CurrentLevel is 1 or 2: MaxHp and Hp = trunc(Hp x 0.4),
    // Atk = trunc(Atk x 0.4), Def = trunc(Def x 0.4); true. Otherwise nothing changes; false.
    static bool ChangeBattleHeroAttr(BattleHero& battleHero, BattleHeroCamp battleHeroCamp);
    // The same with the level given.
    static bool ChangeBattleHeroAttr(BattleHero& battleHero, BattleHeroCamp battleHeroCamp, int currentLevel);

    // The next guided recruit: true with its hero id, and the count moves on (saved). After the eighth,
    // or with a stored count outside 0..7, false with hero id 0.
    static bool GuideForRecruitHero(int& heroId);
    // The guided recruit the count points at, the count unchanged (false, 0 when none).
    static bool PeekGuideRecruitHero(int& heroId);
    // Moves the count on by one and saves; false when the preferences cannot be written.
    static bool AdvanceGuideRecruit();

    // Once: a hand on the recruit button with "Click to get more heroes". The guide counts as done once
    // the button's own action has run after the guided press.
    static void TryGuideRecruit(AnimatedButton& recruitButton);
    // True once: the collection holds exactly six heroes, the fight list exactly five, and the guide was
    // not given yet (it is then marked given, saved).
    static bool IsGuideForChangingHero();
    // The big recruit screen is open from the account's chapter 2.
    static bool EnableSuperRecruit();
};
