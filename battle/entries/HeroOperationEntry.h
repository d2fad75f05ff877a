#pragma once
// [SECTION] Quick-entry pop-up over an own unit
// A small panel under one of the player's units on the formation board: the coin cost of the hero's
// next level, an upgrade button that repeats while held, and a recall button that takes the hero off
// the board. A tap on an own unit opens it (TouchOperationDirector); a release outside it, a recall or
// the loss of its unit closes it.
//
// The panel is placed and hit-tested in the units of its canvas (the reference resolution the canvas
// scaler gives), never in raw screen pixels, so it sits under its unit and takes the pointer where it
// is drawn whatever the window size. The panel is anchored at the canvas centre.
//
// The component stays on an active object; `rectTransform` is the panel that is shown and hidden.

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BattleHero;
class BattleHeroSelection;
class FadeAndScanAnimation;
class HeroBase;
class LongPressButton;
struct HeroData;

namespace engine {
class Canvas;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class HeroOperationEntry : public engine::Component {
public:
    static constexpr const char* UPGRADE_SOURCE = "game_quick_entry";
    static constexpr const char* UPGRADE_EFFECT = "hero_upgrade_effect";
    static constexpr float BELOW_UNIT = 70.f;     // canvas units from the unit's point down to the panel
    static constexpr float EDGE_MARGIN = 10.f;    // canvas units the panel keeps inside the canvas
    static constexpr float PULSE_RESUME_SECONDS = 2.f;
    static constexpr glm::vec4 COST_AFFORDABLE{1.f, 1.f, 1.f, 1.f};
    static constexpr glm::vec4 COST_SHORT{1.f, 0.2f, 0.2f, 1.f};

    // [SECTION] Template settings
    engine::Ref<engine::Canvas> operationCanvas;
    engine::Ref<LongPressButton> upgradeButton;
    engine::Ref<engine::RectTransform> rectTransform;  // the panel
    engine::Ref<engine::RectTransform> bgRect;         // its size is the panel's for placement and hits
    engine::Ref<BattleHeroSelection> battleHeroSelection;
    engine::Ref<engine::Text> upgradeCostText;
    engine::Ref<FadeAndScanAnimation> fadeAndScanAnimation;

    // [SECTION] State
    bool isShowing = false;
    engine::Ref<HeroBase> heroBase;
    std::shared_ptr<HeroData> heroData;
    const BattleHero* battleHero = nullptr;  // the unit's live sheet; valid while heroBase is
    float resumeButtonAnimationTimer = 0.f;
    int upgradeCost = 0;  // coins of the next level; 0 when the table has none

    void ShowView(HeroBase* unit);
    void SetContentPosition(const engine::Transform& target);
    void InitInfo();
    void TryPlayUpgradeAnimation();
    void HideView();
    bool CheckIsInThisView() const;
    void PauseButtonAnimation();
    void OnUpgradeHero();
    void PlayUpgradeEffect();
    void OnRecallHero();
    bool PanelShown() const;

    void Update() override;

private:
    // A screen point as a point of the canvas rect (canvas units, centre at 0).
    bool ToCanvas(glm::vec2 screen, glm::vec2& local) const;
    glm::vec2 CanvasSize() const;
    bool CanUpgrade() const;
};
