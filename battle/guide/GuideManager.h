#pragma once
// [SECTION] GuideManager
// The rules and one-time guides of a new player's first steps. Each one-time guide is remembered by a
// preference (GuideKeys) saved as soon as it is set, so a finished guide stays done after a kill and one
// cut short starts over.
//
// First-levels handicap: enemies of the account's first two levels fight with 40 % of their hit
// points, attack and defence.

#include "battle/unit/BattleTypes.h"
#include "engine/core/ProcessState.h"

class AnimatedButton;
class BattleHero;

namespace engine {
class BindableEvent;
class Transform;
}  // namespace engine

class GuideManager {
public:
    static constexpr int RecruitUnlockLevel = 3;        // overall level from which the recruit entry shows
    static constexpr int AscensionUnlockChapter = 2;
    static constexpr int SuperRecruitUnlockChapter = 2;
    static constexpr int RecruitHeroes[8] = {34, 34, 34, 34, 9, 9, 13, 13};  // the guided recruits, in order
    static constexpr int FreeHeroLevels[4] = {2, 4, 5, 10};
    static constexpr const char* RECRUIT_TEXT_KEY = "guide_recruit_more";
    static constexpr float SCENE_DIM = 0.4f;  // the scene's light under the drag-and-drop guide

    // Whether a guide battle's new hero is being shown (kept for the guides; nothing sets it yet).
    static inline bool IsGuideBattleNewHero = false;
    static inline const bool stateRegistered =
        engine::ProcessState::Register("battle.GuideManager", [] { IsGuideBattleNewHero = false; });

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
    // the button's own action has run after the guided press. Not while a dialog shows.
    static void TryGuideRecruit(AnimatedButton& recruitButton);
    // The same on any button: its transform and its click event (an engine Button's or an animated one's).
    static void TryGuideRecruit(engine::Transform& target, engine::BindableEvent& clickEvent);
    // Once: the dragging hand from the player's board slot 0 to slot 1. Marked done (saved) when the
    // player presses the guide; a guide closed another way starts over.
    static void MergeGuide();
    // True once: the collection holds exactly six heroes, the fight list exactly five, and the guide was
    // not given yet (it is then marked given, saved).
    static bool IsGuideForChangingHero();
    // The big recruit screen is open from the account's chapter 2.
    static bool EnableSuperRecruit();

    // While "drag_drop_guide" is not set (nothing sets it): the board's drag guide from the last own
    // slot holding a hero to the second-to-last slot, with the scene darkened (ambient and battle
    // camera background x 0.4) and the dragged hero's units left bright. However the guide closes,
    // the light comes back once (divided by 0.4, the units' ambient handling on again) while the
    // battle that dimmed it still lives. False, the scene unchanged, when no slot holds a hero or the
    // last one has no unit (or no battle shows).
    static bool DragAndDropGuide();
    // At the overall levels 2, 4, 5 and 10, once each: one hero drawn from the common pool is added
    // at level 1 with its quality and shown in the hero detail dialog's new-hero mode. The level is
    // kept with the hero in the game database (one transaction) and in "free_hero_level" after it,
    // so a run killed in between neither loses the hero nor gives it twice. True when a hero was given.
    static bool GuideFreeHeroes();
    // The same at a given overall level.
    static bool GuideFreeHeroes(int currentLevel);
};
