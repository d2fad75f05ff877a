#pragma once
// [SECTION] BattleHeroCard
// The HUD card of one own unit: portrait, quality background and frame, HP and energy bars, a
// skill-ready mark, a tap or a drag start to release the main skill, and an analytics report after each
// release. States: initialised -> charging (energy below full) -> ready (mark shown, takes touches)
// -> released (charging again) ... -> dead (shade; nothing changes any more).
//
// The bars read the unit's live sheet, not the amounts passed in. The grow and shrink animations run
// on unscaled time, so they also play while the battle is frozen. The template places no card in the
// battle scene; the owner that places one drives it with InitData, AddEnergy, ReduceHp and
// AfterReleaseSkill.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventInterfaces.h"
#include "foundation/singleton/BremForDebug.h"

class BattleHero;
class HeroBase;
struct HeroData;

namespace engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class RectTransform;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

class BattleHeroCard : public BremForDebug,
                       public engine::IPointerClickHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler {
public:
    static constexpr float READY_SCALE_SECONDS = 0.25f;
    static constexpr float HOLD_SECONDS = 0.75f;
    static constexpr float SHRINK_SECONDS = 0.2f;
    static constexpr glm::vec3 READY_SCALE{1.1f, 1.2f, 1.1f};

    // [SECTION] Template fields
    engine::Ref<engine::RectTransform> root;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> bgFrame;
    engine::Ref<engine::Image> hero;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Slider> hpSlider;
    engine::Ref<engine::Slider> energySlider;
    engine::Ref<engine::CanvasGroup> clickCanvas;
    engine::Ref<engine::SceneObject> skillReadyFlag;
    engine::Ref<engine::ParticleSystem> skillClickPar;
    engine::Ref<engine::Image> containerBg;
    engine::Ref<engine::SceneObject> dieShadow;

    std::shared_ptr<HeroData> heroData;
    // The unit's live sheet (owned by the unit); null once the unit is gone.
    BattleHero* battleHero() const;

    void InitData(HeroBase& heroBase);
    void AddEnergy(float energy);  // the argument is not used
    void ReduceHp(float reduce);   // the argument is not used
    void OnDie();
    void AfterReleaseSkill();
    void OnUseSkill();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& /*eventData*/) override {}

    void OnDestroy() override;

    bool IsDead() const;
    engine::Sequence& RootTween() { return mainTween; }

private:
    void DoUseSkill(bool isAuto);
    void SetTouches(bool on);
    void StopRootAnimations();

    engine::Ref<HeroBase> unit;
    engine::Sequence mainTween;
};
