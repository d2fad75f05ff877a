/*
 * Draws one unit's card from that unit's live sheet. InitData binds the unit and fills the
 * widgets, and must come first, because the bar updates return early without a bound unit. A full
 * energy bar opens the card to touches and, with auto skill on, asks the battle manager for the
 * skill at once. The manager's callback leads to AfterReleaseSkill, which empties the bar and
 * closes the card again. Widget references are tested before use, so a card may lack some of them.
 */
#include "skills/hud/BattleHeroCard.h"

#include <algorithm>

#include "battle/manager/BattleManager.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/HeroBase.h"
#include "data/records/HeroData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/Reg.h"
#include "foundation/game/GameHelper.h"

namespace {

// Gives false when no battle manager exists, so the card then behaves as under manual control.
bool AutoSkillOn() {
    const BattleManager* manager = BattleManager::CachedInstance();
    return manager != nullptr && manager->autoSkill;
}

// An empty sprite leaves the image as it was.
void SetSprite(const engine::Ref<engine::Image>& image, const IHeroSpriteSource::Sprite& sprite) {
    if (engine::Image* i = image.Get(); i != nullptr && sprite) i->SetSprite(sprite->path);
}

}  // namespace

BattleHero* BattleHeroCard::battleHero() const {
    HeroBase* live = unit.Get();
    return live != nullptr ? live->battleHero.get() : nullptr;
}

// The shade object doubles as the dead state. No separate flag is kept, so a card with no
// dieShadow never counts as dead.
bool BattleHeroCard::IsDead() const {
    const engine::SceneObject* shade = dieShadow.Get();
    return shade != nullptr && shade->ActiveSelf();
}

void BattleHeroCard::SetTouches(bool on) {
    if (engine::CanvasGroup* group = clickCanvas.Get()) {
        group->SetBlocksRaycasts(on);
        group->SetInteractable(on);
    }
}

void BattleHeroCard::StopRootAnimations() {
    // Both kills are needed: the grow tween started in AddEnergy is not part of mainTween and
    // would go on scaling the root.
    mainTween.Kill();
    if (engine::RectTransform* r = root.Get()) engine::TransformTweens::Kill(*r);
}

void BattleHeroCard::InitData(HeroBase& heroBase) {
    unit = engine::Ref<HeroBase>(&heroBase);
    heroData = heroBase.heroData;
    const BattleHero* sheet = battleHero();
    if (engine::Text* label = name.Get(); label != nullptr && sheet != nullptr) label->SetText(sheet->Name);
    IHeroSpriteSource& sprites = engine::Services::Get<IHeroSpriteSource>();
    if (heroData) {
        SetSprite(hero, sprites.GetHeroCardHeadById(heroData->HeroId));
        SetSprite(bgImage, sprites.GetCardBgSprite(heroData->Quality));
        SetSprite(containerBg, sprites.GetCardFrameBgSprite(heroData->Quality));
    }
    // The bar starts full whatever the sheet's Hp is; the first ReduceHp brings it to the real
    // ratio.
    if (engine::Slider* hp = hpSlider.Get()) hp->SetValueWithoutNotify(1.f);
    if (engine::Slider* energy = energySlider.Get(); energy != nullptr && sheet != nullptr && sheet->EnergyMax() > 0) {
        energy->SetValueWithoutNotify(static_cast<float>(sheet->Energy) / static_cast<float>(sheet->EnergyMax()));
    }
    if (engine::SceneObject* shade = dieShadow.Get()) shade->SetActive(false);
    if (engine::Image* frame = bgFrame.Get()) frame->SetEnabled(false);
}

void BattleHeroCard::AddEnergy(float /*energy*/) {
    if (IsDead()) return;
    const BattleHero* sheet = battleHero();
    if (sheet == nullptr || sheet->EnergyMax() <= 0) return;
    const float a = static_cast<float>(sheet->Energy) / static_cast<float>(sheet->EnergyMax());
    if (engine::Slider* energy = energySlider.Get()) energy->SetValueWithoutNotify(std::clamp(a, 0.f, 1.f));
    // The unclamped ratio decides. Energy 30 of 120 gives 0.25 and only moves the bar, while 120
    // of 120 or more goes on to the ready state.
    if (a < 1.f) return;
    // Touches open in auto mode too, so a request that DoUseSkill turns down leaves the card
    // tappable.
    SetTouches(true);
    if (engine::SceneObject* flag = skillReadyFlag.Get()) flag->SetActive(true);
    const bool autoSkill = AutoSkillOn();
    if (!autoSkill) {
        if (engine::RectTransform* r = root.Get()) {
            engine::TransformTweens::Scale(*r, READY_SCALE, READY_SCALE_SECONDS).SetUpdate(true);
        }
        return;
    }
    DoUseSkill(true);
}

void BattleHeroCard::DoUseSkill(bool isAuto) {
    const BattleHero* sheet = battleHero();
    // Tap, drag start and auto release all pass this gate, so none of them can ask for the skill
    // below full energy.
    if (sheet == nullptr || !heroData || sheet->Energy < sheet->EnergyMax()) return;
    BattleManager* manager = BattleManager::CachedInstance();
    if (manager == nullptr) return;
    // The callback may run after the card is gone, so it keeps a reference and looks the card up
    // again instead of using this.
    const engine::Ref<BattleHeroCard> self(this);
    manager->UseHeroSkill(heroData->Id, isAuto, [self] {
        BattleHeroCard* card = self.Get();
        if (card == nullptr) return;
        if (engine::ParticleSystem* fx = card->skillClickPar.Get()) fx->Play();
        card->AfterReleaseSkill();
    });
}

void BattleHeroCard::OnUseSkill() { DoUseSkill(false); }

void BattleHeroCard::OnPointerClick(engine::PointerEventData& /*eventData*/) { DoUseSkill(false); }

void BattleHeroCard::OnBeginDrag(engine::PointerEventData& /*eventData*/) { DoUseSkill(false); }

void BattleHeroCard::AfterReleaseSkill() {
    if (engine::Slider* energy = energySlider.Get()) energy->SetValueWithoutNotify(0.f);
    SetTouches(false);
    if (engine::SceneObject* flag = skillReadyFlag.Get()) flag->SetActive(false);
    StopRootAnimations();
    if (engine::RectTransform* r = root.Get()) {
        mainTween = engine::Tweens::NewSequence();
        // With auto skill on, AddEnergy skipped the grow step, so it is played here: 0.25 s grow,
        // 0.75 s hold and 0.2 s shrink, 1.15 s at full scale change plus hold. Otherwise only the
        // shrink runs.
        if (AutoSkillOn()) {
            mainTween.Append(engine::TransformTweens::Scale(*r, READY_SCALE, READY_SCALE_SECONDS));
            mainTween.AppendInterval(HOLD_SECONDS);
        }
        mainTween.Append(engine::TransformTweens::Scale(*r, 1.f, SHRINK_SECONDS));
        mainTween.SetUpdate(true).SetTarget(this);
    }
    const BattleHero* sheet = battleHero();
    Reg::PlatformAPI().ReportEvent("battle", "skill", sheet != nullptr ? sheet->Name : std::string());
}

void BattleHeroCard::ReduceHp(float /*reduce*/) {
    const BattleHero* sheet = battleHero();
    if (sheet == nullptr) return;
    if (engine::Slider* hp = hpSlider.Get(); hp != nullptr && sheet->MaxHp > 0.f) {
        hp->SetValueWithoutNotify(std::clamp(sheet->Hp / sheet->MaxHp, 0.f, 1.f));
    }
    // Tested outside the slider block, so a card with no HP slider still dies at zero. Hp 150 of
    // 600 only sets the bar to 0.25.
    if (sheet->Hp <= 0.f) OnDie();
}

void BattleHeroCard::OnDie() {
    if (engine::SceneObject* shade = dieShadow.Get()) shade->SetActive(true);
    SetTouches(false);
    if (engine::SceneObject* flag = skillReadyFlag.Get()) flag->SetActive(false);
    StopRootAnimations();
    // The killed animation may have stopped at any scale between normal and READY_SCALE, so the
    // normal size is set directly.
    if (engine::RectTransform* r = root.Get()) r->SetLocalScale(glm::vec3(1.f));
}

void BattleHeroCard::OnDestroy() { mainTween.Kill(); }
