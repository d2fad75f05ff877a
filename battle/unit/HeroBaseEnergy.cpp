// HeroBase: energy, main-skill release, secondary skills and the release reaction.

#include <glm/geometric.hpp>

#include "battle/anim/HeroAnimBase.h"
#include "battle/camera/GameCamera.h"
#include "battle/effects/GameEffectManager.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/BattleProgress.h"
#include "battle/unit/HeroBase.h"
#include "data/records/HeroData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSettings.h"
#include "foundation/Reg.h"
#include "foundation/events/AppEvent.h"
#include "foundation/events/EventDispatcherExtension.h"
#include "battle/services/HeroStatusBar.h"
#include "battle/services/SkillPerformer.h"

namespace {

constexpr float SKILL_DIM = 0.4f;  // ambient and camera background while an own hero releases

// Dims by SKILL_DIM, or undoes it (divides) when `dim` is false.
void DimSceneLight(bool dim) {
    // Works on the current colour and stores no original, so each dimming needs exactly one undo:
    // 0.5 becomes 0.2 and then 0.5 again, but two dimmings in a row leave 0.08.
    const auto apply = [dim](glm::vec4 colour) { return dim ? colour * SKILL_DIM : colour / SKILL_DIM; };
    engine::RenderSettings::SetAmbientSkyColor(apply(engine::RenderSettings::AmbientSkyColor()));
    // The battle camera, not whichever camera is tagged main (a UI camera may be).
    if (engine::Camera* camera = GameCamera::main.Get()) camera->SetBackgroundColor(apply(camera->BackgroundColor()));
}

}  // namespace

// [SECTION] Energy

void HeroBase::AddEnergy(int powAug) {
    if (!battleHero) return;
    BattleHero& sheet = *battleHero;
    // Only the sheet is capped. At 95 of 100, adding 10 gives 100 while the bar is still told 10.
    sheet.Energy = std::min(sheet.EnergyMax(), sheet.Energy + powAug);
    UpdateEnergyUI(static_cast<float>(powAug));
    // Enemies cast by themselves; a unit that can no longer act (dead, or the battle is over) does not.
    if (!IsSoldier() && IsEnemy() && sheet.Energy >= sheet.EnergyMax() && CanAttack() && CanReleaseSkill(true)) {
        // A full unit held back earlier, by `rigid` for instance, gets another try through
        // AddEnergy(0), which adds nothing but runs this check again.
        ReleaseMainSkill(nullptr);
    }
}

// The float argument selects the overload below, which moves just the bar. An int here would
// select the one above and recurse without end.
void HeroBase::UpdateEnergyUI(float energy) { AddEnergy(energy); }

void HeroBase::AddEnergy(float addValue) {
    if (HeroStatusBar* bar = heroStatusBar.Get()) bar->AddEnergy(addValue);
}

// Touches the bar only; the caller sets the sheet's Energy itself, as ReleaseMainSkill does.
void HeroBase::ReduceEnergy(float reduceValue) {
    if (HeroStatusBar* bar = heroStatusBar.Get()) bar->ReduceEnergy(reduceValue);
}

int HeroBase::StartingEnergy(int chapter, int levelByChapter, int energyMax) {
    float factor = 0.f;
    if (chapter == 1) {
        factor = levelByChapter <= 3 ? 0.7f : 0.6f;
    } else if (chapter == 2) {
        factor = 0.3f;
    }
    // The fraction is cut off. With a maximum of 100, chapter 1 starts at 70 up to level 3 and at
    // 60 after it, chapter 2 at 30, other chapters at 0; a maximum of 55 in chapter 2 gives 16.
    return static_cast<int>(factor * static_cast<float>(energyMax));
}

void HeroBase::InitEnergy() {
    if (!battleHero) return;
    const AccountProgress progress = BattleProgress::Current();
    battleHero->Energy =
        StartingEnergy(progress.currentChapter, progress.currentLevelByChapter, battleHero->EnergyMax());
}

// [SECTION] Main skill

bool HeroBase::CanReleaseSkill(bool isAuto) const {
    // Energy is not looked at here; AddEnergy checks it before asking.
    if (rigid) return false;
    if (isAuto) {
        const HeroAnimBase* wrapper = anim.Get();
        // A halted animator blocks automatic releases only; an aimed one is still allowed.
        if (wrapper != nullptr && wrapper->AnimatorSpeed() <= 0.f) return false;
    }
    return battleHeroType != BattleHeroType::Soldier && battleHeroType != BattleHeroType::CloneMan;
}

void HeroBase::ReleaseMainSkill(ReleaseSkillParameter* result) {
    // Leaves before anything changes, so energy, aim and target stay as they were.
    if (heroData && heroData->Hero && heroData->Hero->HeroType == HeroType::Solider) return;
    engine::Transform& transform = GetTransform();
    if (result != nullptr) {
        // A zero direction would mean looking at the unit's own position, so the facing is then
        // kept.
        if (glm::length(result->operationDirection) > 0.f) {
            transform.LookAt(transform.Position() + result->operationDirection);
        }
        if (result->selectedItems) {
            // Pruned in the caller's own selection: the aim it keeps lists only living units.
            auto& items = *result->selectedItems;
            std::erase_if(items, [](const engine::Ref<HeroBase>& unit) { return !unit; });
            HeroBase* nearest = nullptr;
            float best = 0.f;
            // Needs no null check because the pruning above removed the gone units. On equal
            // distance the earlier entry stays.
            for (const auto& ref : items) {
                HeroBase* unit = ref.Get();
                const float d = Dis_Pow2(*unit);
                if (nearest == nullptr || d < best) {
                    nearest = unit;
                    best = d;
                }
            }
            // With nobody left in the selection the previous enemy remains the target.
            if (nearest != nullptr) enemy = nearest;
        }
        // Copied after the pruning, and set before the animation starts, so that a skill reading
        // it finds the aim of this release.
        releaseSkillParameter = *result;
    } else {
        ReleaseSkillParameter parameter;
        const HeroBase* target = enemy.Get();
        // Without an aim the point is the enemy's position, or the unit's own if there is none.
        // The direction is the current facing, not the line to that enemy.
        parameter.operationPoint = target != nullptr ? target->GetTransform().Position() : transform.Position();
        parameter.operationDirection = transform.Forward();
        releaseSkillParameter = std::move(parameter);
    }
    if (HeroAnimBase* wrapper = Anim()) wrapper->ReleaseSkill(1);
    if (battleHero) {
        battleHero->Energy = 0;
        // Takes a full bar off whatever the sheet held, matching the 0 just set.
        ReduceEnergy(static_cast<float>(battleHero->EnergyMax()));
    }
    if (battleHeroCamp == BattleHeroCamp::Self) {
        // Sent last, when energy and aim are already updated. The unit and number must keep these
        // types, since OnOtherHeroReleaseSkill reads exactly that pair.
        EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::HERO_RELEASE_SKILL, this, 1);
    }
}

bool HeroBase::ReleaseSkillById(int skillId, bool isAuto, std::function<void()> /*onRelease*/) {
    if (!CanReleaseSkill(isAuto)) return false;
    if (skillId == 1) {
        if (isAuto) ReleaseMainSkill(nullptr);  // an aimed release goes through the aiming path
    } else if (HeroAnimBase* wrapper = Anim()) {
        wrapper->ReleaseSkill(skillId);
    }
    // True means the release was permitted, not that a skill started: skill 1 without `isAuto`
    // also ends here.
    return true;
}

// The index counts from 0 while skill numbers count from 1. The pointer leads into the sheet's own
// list and holds only until that list changes.
const Skill* HeroBase::GetHeroSkillByIndex(int index) const {
    if (!battleHero || index < 0 || index >= static_cast<int>(battleHero->skills.size())) return nullptr;
    return &battleHero->skills[static_cast<std::size_t>(index)];
}

// [SECTION] Secondary skills

void HeroBase::HandleOtherSkillOnce() {
    if (otherSkillHandled) return;
    // Set before the call, so a nested call from within HandleOtherSkill returns at once.
    otherSkillHandled = true;
    HandleOtherSkill();
}

void HeroBase::CreateSkillPerformerBySkillId(int skillId) {
    const Skill* skill = GetHeroSkillByIndex(skillId - 1);
    if (skill == nullptr) return;
    // The callback may run after the unit is gone, so it checks a reference rather than capturing
    // `this`.
    const engine::Ref<HeroBase> self(this);
    skillPerformerQueue.push_back(engine::Services::Get<ISkillPerformerFactory>().Create(*skill, [self, skillId] {
        if (HeroBase* unit = self.Get()) unit->ReleaseSkillById(skillId, true, nullptr);
    }));
}

void HeroBase::UpdateSkills() {
    // Goes by index and reads the size anew each round, because a performer that leads to another
    // being queued would invalidate iterators. HandleSkills does the same.
    for (std::size_t i = 0; i < skillPerformerQueue.size(); ++i) skillPerformerQueue[i]->Update();
}

void HeroBase::HandleSkills() {
    for (std::size_t i = 0; i < skillPerformerQueue.size(); ++i) skillPerformerQueue[i]->Do();
}

// [SECTION] Release reaction

void HeroBase::OnOtherHeroReleaseSkill(AppEvent& evt) {
    const auto* payload = evt.TryGetValue<MultiValue<HeroBase*, int>>();
    if (payload == nullptr) {
        LOG_ERROR("HERO_RELEASE_SKILL without its (unit, skill number) payload");
        return;
    }
    // Only the main skill, number 1, gets a reaction; TestRelease can announce other numbers.
    if (payload->v2 != 1) return;
    OnHeroReleaseSkill(payload->v1 == this);
}

void HeroBase::OnHeroReleaseSkill(bool self) {
    if (self) {
        GameEffectManager::Instance().ShowEffect("SkillXuLi", Center(), 1.f);
        DimSceneLight(true);
        HandleAmbient(false);
    }
    ReleaseSkillEnd(self);
}

void HeroBase::ReleaseSkillEnd(bool self) {
    if (self) {
        // Divides the colours, so it must follow a dimming; on its own it would brighten 0.5 to
        // 1.25.
        DimSceneLight(false);
        HandleAmbient(true);
    }
    // Adds nothing, but the int overload runs its release check, so an enemy unit with full energy
    // may cast now.
    AddEnergy(0);
}

void HeroBase::HandleAmbient(bool b) {
    if (!IsAlive()) return;
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
        // The test reads the shared material, so GetMaterial is called just for renderers with the
        // matching shader.
        if (!renderer->SharedMaterial() || renderer->SharedMaterial()->ShaderName() != "Unlit/TextureForLight") continue;
        std::shared_ptr<engine::Material> material = renderer->GetMaterial();
        if (b) {
            material->EnableKeyword("_Handle_Ambient");
        } else {
            material->DisableKeyword("_Handle_Ambient");
        }
    }
}

void HeroBase::ReleaseSkill_EB() { TestRelease(1); }

// Skips CanReleaseSkill and leaves energy alone, and it announces the release for either camp.
void HeroBase::TestRelease(int skillId) {
    if (HeroAnimBase* wrapper = Anim()) wrapper->ReleaseSkill(skillId);
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::HERO_RELEASE_SKILL, this, skillId);
}
