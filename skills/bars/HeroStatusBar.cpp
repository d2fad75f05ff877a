/*
 * Feeds a unit's HP and energy into two sliders and decides when they are visible. Init sets the
 * sliders up, hides them and looks up the unit; after that, HP changes go through OnHpChanged,
 * which shows the bars and schedules CheckHide. LateUpdate turns the bar to the camera and
 * compares the unit's maximum HP with the slider's. Visibility and value are separate: a hidden
 * slider still takes new values.
 */
#include "skills/bars/HeroStatusBar.h"

#include <cmath>
#include <cstdio>

#include "battle/camera/GameCamera.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/HeroBase.h"
#include "data/records/HeroData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/game/GameHelper.h"
#include "foundation/timer/Timer.h"
#include "skills/bars/HeroStateSlider.h"
#include "ui/lang/LocalizedText.h"

namespace Bars {

std::string HeroStatusBar::LevelText(float level) {
    std::string number;
    // Only a finite whole number may be cast, since an infinity or NaN has no integer value. 12
    // gives "12", while 12.5 goes through %g and gives "12.5".
    if (std::isfinite(level) && std::floor(level) == level) {
        number = std::to_string(static_cast<long long>(level));
    } else {
        char buffer[32];
        std::snprintf(buffer, sizeof(buffer), "%g", static_cast<double>(level));
        number = buffer;
    }
    std::string text = LocalizedText::Format(LEVEL_KEY, {number});
    return text.empty() ? "Lv." + number : text;
}

void HeroStatusBar::Init(const HeroData* heroData, const BattleHero* battleHero, bool isEnemy, float heroLv) {
    // Without a battleHero the sliders are not set up here, and a slider that was never set up
    // ignores every later change.
    if (battleHero != nullptr) {
        if (HeroStateSlider* hp = hpSlider.Get()) {
            hp->Setup(battleHero->Hp, battleHero->MaxHp);
            hp->SetFillRendererSprite(bloodStrandSprite[isEnemy ? 1 : 0]);
        }
        if (HeroStateSlider* energy = energySlider.Get()) {
            energy->Setup(static_cast<float>(battleHero->Energy), static_cast<float>(battleHero->EnergyMax()));
        }
    }
    if (engine::SpriteRenderer* faction = factionRenderer.Get()) {
        std::string sprite;
        if (heroData != nullptr && heroData->Hero) {
            if (auto found = engine::Services::Get<IHeroSpriteSource>().GetFactionSprite(static_cast<int>(heroData->Hero->Faction))) {
                sprite = found->path;
            }
        }
        faction->SetSprite(sprite);
    }
    if (engine::Text* text = lvText.Get()) text->SetText(LevelText(heroLv));
    if (engine::SceneObject* container = levelContainer.Get()) container->SetActive(true);
    GetSceneObject()->SetActive(true);
    SetBarsShown(false);
    unit = engine::Ref<HeroBase>(GetComponentInParent<HeroBase>(true));
    inited = true;
    // Turned now as well, so the bar does not wait for its next LateUpdate to face the camera.
    FaceCamera();
}

void HeroStatusBar::AddHp(float addValue) {
    HeroStateSlider* hp = hpSlider.Get();
    if (hp == nullptr) return;
    // On an inactive bar this returns without showing anything, but the value below is still
    // applied, so the slider is up to date when it next appears.
    OnHpChanged();
    hp->Add(addValue);
}

void HeroStatusBar::ReduceHp(float reduceValue) {
    HeroStateSlider* hp = hpSlider.Get();
    if (hp == nullptr) return;
    OnHpChanged();
    hp->Reduce(reduceValue);
}

void HeroStatusBar::AddEnergy(float addValue) {
    // Energy changes neither show the bars nor extend their time on screen; only HP changes do
    // that.
    if (HeroStateSlider* energy = energySlider.Get()) energy->Add(addValue);
}

void HeroStatusBar::ReduceEnergy(float reduceValue) {
    if (HeroStateSlider* energy = energySlider.Get()) energy->Reduce(reduceValue);
}

void HeroStatusBar::HideLevelInfo() {
    if (engine::SceneObject* container = levelContainer.Get()) container->SetActive(false);
}

void HeroStatusBar::Hide() {
    for (const engine::Ref<HeroStateSlider>& ref : {hpSlider, energySlider, shieldSlider}) {
        if (HeroStateSlider* slider = ref.Get()) slider->Hide();
    }
}

void HeroStatusBar::OnHpChanged() {
    if (!IsActiveAndEnabled()) return;
    hpChangedTime = engine::Time::ScaledTime();
    SetBarsShown(true);
    const engine::Ref<HeroStatusBar> self(this);
    // Each change schedules its own check and none is cancelled; an early check finds a newer
    // hpChangedTime and leaves the bars up. With changes at 10 and 12, the check at 15 sees 3
    // seconds and does nothing, and the one at 17 hides them.
    Timer::Schedule(SHOW_SECONDS, [self] {
        if (HeroStatusBar* bar = self.Get()) bar->CheckHide();
    }, this);
}

void HeroStatusBar::CheckHide() {
    if (!IsActiveAndEnabled()) return;
    // A small allowance for the sum of frame steps: the check of the last change must hide.
    if (engine::Time::ScaledTime() - hpChangedTime >= SHOW_SECONDS - 1e-4) SetBarsShown(false);
}

void HeroStatusBar::SetBarsShown(bool shown) {
    // Switches the sliders' objects, not the bar's own, which has to stay active for LateUpdate
    // and CheckHide to work. The shield slider is left out.
    for (const engine::Ref<HeroStateSlider>& ref : {hpSlider, energySlider}) {
        if (HeroStateSlider* slider = ref.Get()) slider->GetSceneObject()->SetActive(shown);
    }
}

void HeroStatusBar::LateUpdate() {
    FaceCamera();
    FollowMaxHp();
}

void HeroStatusBar::FaceCamera() {
    engine::Camera* camera = GameCamera::main.Get();
    if (camera == nullptr) return;
    // Copies the camera's rotation rather than aiming at its position, so bars across the whole
    // view stay parallel to the screen.
    GetTransform().SetRotation(camera->GetTransform().Rotation());
    if (engine::Text* text = lvText.Get()) {
        if (auto* canvas = text->GetComponentInParent<engine::Canvas>(true)) canvas->SetWorldCamera(camera);
    }
}

void HeroStatusBar::FollowMaxHp() {
    if (!inited) return;
    HeroBase* owner = unit.Get();
    HeroStateSlider* hp = hpSlider.Get();
    if (owner == nullptr || hp == nullptr) return;
    const float maximum = owner->MaxHP();
    // SetMaxValue stores this same float, so the exact comparison holds again on the next frame
    // and the trail is not restarted each time. If the maximum goes from 1000 to 1200 with 600 HP
    // left, the fill drops from 0.6 to 0.5.
    if (maximum != hp->maxValue) hp->SetMaxValue(maximum, owner->HP());
}

}  // namespace Bars
