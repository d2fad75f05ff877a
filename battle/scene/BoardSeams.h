#pragma once
// [SECTION] Seams of the formation screen
// What the board, its lists and its quick entries need of the layers above the battle core: the battle
// HUD, the ascension (card merge) screen, recruiting and the first-time guides. The composition root
// (content/GameServices) installs them; the bodies here are what happens with none installed: nothing
// is shown and nothing is stored.

#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Services.h"

struct HeroData;

// The battle HUD as the formation phase calls it.
class IFormationHud {
public:
    static constexpr const char* kSeamName = "battle.FormationHud";
    virtual ~IFormationHud() = default;
    virtual void ChangeBattlePanel() {}           // the HUD switches to its battle layout
    virtual void OnUpdate() {}                    // every frame while the battle runs
    virtual void ReloadBattleHeroSelection() {}   // the hero selection list shows the new state
    // The ascension button as a world point of the UI camera; none when the HUD has no such button.
    virtual std::optional<glm::vec3> AscensionPosition() { return std::nullopt; }
    virtual void GuideToChangeHero() {}           // the first-time guide to swap a hero in
};

// The ascension (card merge) screen of the meta game. `onClose` runs when it closes; with none installed
// nothing opens and `onClose` never runs.
class IAscensionScreen {
public:
    static constexpr const char* kSeamName = "battle.AscensionScreen";
    virtual ~IAscensionScreen() = default;
    virtual void Show(std::function<void()> /*onClose*/) {}
};

// The tavern as the formation screen reaches it.
class IBattleRecruit {
public:
    static constexpr const char* kSeamName = "battle.Recruit";
    virtual ~IBattleRecruit() = default;
    virtual bool SuperRecruitUnlocked() { return false; }        // the big recruit screen is open
    virtual void CommonDraw() {}                                 // one common draw of the common pool
    virtual void ShowRecruitScreen(std::function<void()> /*onClose*/) {}  // the big recruit screen
    virtual bool HasFreeDraw() { return false; }                 // some pool has a free draw now
    virtual int CommonDrawPrice() { return 0; }
    virtual bool CanDrawCommon() { return false; }               // free, scrolls or currency enough
};

// The first-time guides of the formation phase.
class IBoardGuides {
public:
    static constexpr const char* kSeamName = "battle.BoardGuides";
    virtual ~IBoardGuides() = default;
    virtual void MergeGuide() {}
    virtual bool IsGuideForChangingHero() { return false; }
    virtual void TryGuideRecruit() {}
};

// What the quick-entry pop-up shows of a hero's next level-up: the meta layer's level cap and cost
// (the level-up itself goes through IHeroUpgrade). With none installed nothing can be upgraded.
class IHeroUpgradeQuote {
public:
    static constexpr const char* kSeamName = "battle.HeroUpgradeQuote";
    virtual ~IHeroUpgradeQuote() = default;
    virtual bool CanUpgradeHero(const HeroData& /*heroData*/) { return false; }  // below its level cap
    virtual int UpgradeCoins(const HeroData& /*heroData*/) { return 0; }         // coins of the next level
};
