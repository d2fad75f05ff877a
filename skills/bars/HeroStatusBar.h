#pragma once
// [SECTION] Unit status bar
// The bar over a battle unit: an HP slider, an energy slider, an optional shield slider (only faded out
// at death), the faction icon and the level label. After set-up the level label shows and both bars
// are hidden; each HP change shows them for SHOW_SECONDS of game time after the last change (so a
// pause or an aimed skill holds them, and the speed-up shortens the wait). The level label goes at the
// approach; at death the sliders fade out. Every frame the bar turns to the battle camera.
//
// The HP bar follows the unit's ceiling: when the unit's maximum HP changes (a buff, a skill raising
// it) the bar takes the new maximum and the unit's HP as it stands, without showing the bars.

#include <array>
#include <string>

#include "battle/services/HeroStatusBar.h"
#include "engine/core/Ref.h"

class HeroBase;

namespace engine {
class SceneObject;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace Bars {

class HeroStateSlider;

class HeroStatusBar : public engine::Cloneable<Bars::HeroStatusBar, ::HeroStatusBar> {
public:
    static constexpr float SHOW_SECONDS = 5.f;       // game time
    static constexpr const char* LEVEL_KEY = "bars_level";  // "Lv.{0}"

    // [SECTION] Template settings
    engine::Ref<HeroStateSlider> hpSlider;
    engine::Ref<HeroStateSlider> energySlider;
    engine::Ref<HeroStateSlider> shieldSlider;            // may be missing
    engine::Ref<engine::SpriteRenderer> factionRenderer;  // may be missing
    engine::Ref<engine::SceneObject> levelContainer;      // around the level label
    engine::Ref<engine::Text> lvText;                      // may be missing
    std::array<std::string, 2> bloodStrandSprite;          // HP fill: [0] own units, [1] enemies

    // [SECTION] State
    double hpChangedTime = 0.0;  // game seconds of the last HP change

    // [SECTION] Seam
    void Init(const HeroData* heroData, const BattleHero* battleHero, bool isEnemy, float heroLv) override;
    void AddHp(float addValue) override;
    void ReduceHp(float reduceValue) override;
    void AddEnergy(float addValue) override;
    void ReduceEnergy(float reduceValue) override;
    void HideLevelInfo() override;
    void Hide() override;

    // Stamps the change, shows both bars and checks SHOW_SECONDS later whether to hide them. Nothing
    // while the bar is not active and enabled.
    void OnHpChanged();

    void LateUpdate() override;

    // "Lv.{0}" in the player's language with the level (whole levels without decimals).
    static std::string LevelText(float level);

private:
    void SetBarsShown(bool shown);
    void CheckHide();
    void FaceCamera();
    void FollowMaxHp();

    engine::Ref<HeroBase> unit;  // the unit above the bar, found after Init
    bool inited = false;
};

}  // namespace Bars
