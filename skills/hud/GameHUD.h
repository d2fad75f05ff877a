#pragma once
// [SECTION] GameHUD
// The battle scene's overlay. Before the fight: the level label, the formation's hero list with the
// battle button, the return button and the quick entries for recruiting and ascension. When the fight
// starts (ChangeBattlePanel) it takes the battle layout: pause button, remaining time, the skill bar at
// the bottom and the control strip. The formation layout is the template's state; nothing switches
// back (a new battle loads the scene again).
//
// Reached by the battle core through its seams (the formation phase's IFormationHud, the hits'
// IBattleHud: GameHudSeams) and as GameHUD::Instance, the HUD of the battle scene on screen.
//
// First-time steps when it starts (TryShowGuide, at the end of its first frame): the recruit entry
// unlocks from overall level 3, else the ascension entry from chapter 2 (at most one unlock a scene),
// else 0.5 s later the upgrade step looks for the slot to point at while the failure guide is active.
// The card guides (GuideToChangeHero, then GuideToAddNewHero) run when the formation board asks; the
// first-fight guide (EquipHeroGuide) is started by nothing.
//
// The hero cards (BattleHeroCard) are not placed by the template: nothing fills battleHeroCards or
// id2battleHeroCard in play, so the card hooks find none; the skill bar is the skill control.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/BremForDebug.h"

class BattleHeroCard;
class BattleHeroSelection;
class BattleSkillSelection;
class ControlStrip;
class HeroBase;
class HeroPlaceholder;
class QuickEntry;

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class GameHUD : public BremForDebug {
public:
    static inline engine::Ref<GameHUD> Instance;

    static constexpr const char* recruitEnable = "recruit_enable";
    static constexpr const char* ascensionEnable = "ascension_enable";
    static constexpr const char* firstBattleGuide = "first_battle_guide";
    static constexpr float UPGRADE_GUIDE_DELAY = 0.5f;  // seconds of game time
    static constexpr int CHANGE_HERO_GUIDE_HERO = 13;
    static constexpr int ADD_HERO_GUIDE_HERO = 6;
    static constexpr int MIN_FULL_FORMATION = 5;
    // Text keys.
    static constexpr const char* SELECT_HEROES_KEY = "hud_select_heroes";
    static constexpr const char* FEW_HEROES_KEY = "hud_few_heroes_confirm";
    static constexpr const char* CHANGE_HERO_GUIDE_KEY = "hud_guide_new_hero";
    static constexpr const char* FIRST_CARD_GUIDE_KEY = "hud_guide_first_card";
    static constexpr const char* BATTLE_GUIDE_KEY = "hud_guide_battle";

    // [SECTION] Template fields
    engine::Ref<engine::SceneObject> prepareTopContent;
    engine::Ref<engine::SceneObject> battleTopContent;
    engine::Ref<engine::SceneObject> reduceHpText;       // no step uses it
    engine::Ref<engine::SceneObject> skillReduceHpText;  // no step uses it
    engine::Ref<engine::Button> battleButton;
    engine::Ref<engine::Button> pauseBtn;
    engine::Ref<engine::Button> returnBtn;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::SceneObject> cardsContainer;
    engine::Ref<BattleHeroSelection> battleHeroSelection;
    engine::Ref<engine::SceneObject> bottomContainer;
    engine::Ref<engine::SceneObject> fullShadow;
    engine::Ref<ControlStrip> controlStrip;
    engine::Ref<BattleSkillSelection> battleSkillSelection;
    std::vector<engine::Ref<BattleHeroCard>> battleHeroCards;  // no step reads it
    // The card of each own unit; created empty, nothing in play fills it.
    std::vector<std::pair<engine::Ref<HeroBase>, engine::Ref<BattleHeroCard>>> id2battleHeroCard;
    engine::Ref<QuickEntry> recruitEntry;
    engine::Ref<QuickEntry> ascensionEntry;

    // [SECTION] Life
    void Awake() override;  // Instance, the empty card map, the canvas's UI camera
    void Start() override;  // level label, hero list, quick entries, the guide chain at the end of the frame
    void OnDestroy() override;

    // [SECTION] Buttons
    // The battle button: "Select heroes." with an empty board; a question when 1 to 4 heroes stand on
    // the board from chapter 2 with 5 or more owned; otherwise the fight starts.
    void OnBattleClick();
    void OnPauseClick();
    void OnReturnClick();

    // [SECTION] Battle
    void DoBattleStart();      // the battle layout, then the conductor's start
    void ChangeBattlePanel();  // the switch to the battle layout
    void UpdateBottomCards();  // the skill bar: one cell per own unit able to release a skill
    void OnUpdate();           // every frame of the fight: the skill bar, then the time left
    void ReloadBattleHeroSelection();
    // World position of the ascension entry; none without one.
    std::optional<glm::vec3> AscensionPosition() const;

    // "mm:ss" of the time left cut to whole seconds toward zero: 95.7 -> "01:35".
    static std::string TimeText(float secondsLeft);

    // [SECTION] Hooks of the battle's units
    // Every hit a unit takes; the unit's card, when one is mapped, follows its HP.
    void ReduceHp(HeroBase& hero, float reduceHp, bool crit);
    void AddEnergy(HeroBase& hero, float enery);
    void ShowHeroMergeInfo(HeroPlaceholder& placeholder, bool isShow, bool isShowUpgrade);
    void AfterReleaseSkill(HeroBase& hero);
    BattleHeroCard* CardOf(const HeroBase& hero) const;

    // [SECTION] First-time steps
    void TryShowGuide();
    bool RecruitGuide();
    bool AscensionGuide();
    // While the failure guide is active: the own slot holding a unit whose hero can be upgraded, of the
    // highest quality (first on a tie); true when one was chosen. Nothing is shown.
    bool UpgradeHeroGuide();
    // When "first_battle_guide" is not set: the guide on the first hero card, then on the battle
    // button; the battle button's guided press sets and saves it. True when the guide opened.
    bool EquipHeroGuide();
    void UpgradeGuideByHolder(HeroPlaceholder& placeholder) { (void)placeholder; }
    static void BeginBattleGuide(const std::string& guideContext, std::function<void()> onComplete);
    void GuideToChangeHero();
    void GuideToAddNewHero();

    // The slot UpgradeHeroGuide chose last; null when none.
    HeroPlaceholder* UpgradeGuideSlot() const;

private:
    engine::Transform* HeroCellWith(int heroId) const;
    void FindUiCamera();

    engine::Ref<HeroPlaceholder> upgradeGuideSlot;

    static inline const bool registered = engine::ProcessState::Register("skills.GameHUD", [] { Instance.Reset(); });
};
