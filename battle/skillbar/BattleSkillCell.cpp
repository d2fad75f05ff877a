/*
 * Runs one cell through cooling, ready and frozen, keeping its images and effects in step. SetData
 * binds an entry and its release handler, and OnUpdate then advances the entry's own timer. A
 * manual use only hands the entry to the aiming centre: the cell stays ready until the entry's
 * handler calls ReleaseSkill, which sets the timer back to zero. Timer and cool-down live in the
 * entry rather than in the cell, so they outlast it.
 */
#include "battle/skillbar/BattleSkillCell.h"

#include "battle/aim/ManualOperationCenter.h"
#include "battle/manager/BattleManager.h"
#include "battle/skillbar/SkillBarSeams.h"
#include "battle/unit/HeroBase.h"
#include "data/records/HeroData.h"
#include "engine/core/Time.h"
#include "foundation/game/GameHelper.h"

// The status restarts at Cooling but cdTimer is left alone, so an entry that already has progress
// goes on from there. The fill set to 0 below is replaced by the real value at the next cooling
// update.
void BattleSkillCell::SetData(std::shared_ptr<MoInformation> info) {
    moInformation = std::move(info);
    if (moInformation) moInformation->AppendHandler(this, [this] { ReleaseSkill(); });
    skillStatus = SkillStatus::Cooling;
    if (moInformation) {
        if (HeroBase* caster = moInformation->heroBase(); caster != nullptr && caster->heroData) {
            const int heroId = caster->heroData->HeroId;
            if (engine::Image* icon = skillIconImage.Get(); icon != nullptr && moInformation->skill) {
                if (auto sprite = engine::Services::Get<ISkillIconSource>().GetSkillIcon(heroId, *moInformation->skill)) {
                    icon->SetSprite(sprite->path);
                }
                icon->SetColor(glm::vec4(1.f));
            }
            if (engine::Image* portrait = sourceHero.Get()) {
                if (auto sprite = engine::Services::Get<IHeroSpriteSource>().GetHeroCardHeadById(heroId)) {
                    portrait->SetSprite(sprite->path);
                }
                portrait->SetColor(glm::vec4(1.f));
            }
        }
    }
    if (engine::Image* fill = cdImage.Get()) fill->SetFillAmount(0.f);
    if (engine::ParticleSystem* fx = readyEffect.Get()) fx->Stop();
    if (engine::ParticleSystem* fx = releaseEffect.Get()) fx->Stop();
}

void BattleSkillCell::OnUpdate() {
    // A cell without an entry freezes at its first update; from then on the status alone ends the
    // method here.
    if (skillStatus == SkillStatus::Freeze || !moInformation) {
        if (!moInformation && skillStatus != SkillStatus::Freeze) Freeze();
        return;
    }
    MoInformation& info = *moInformation;
    if (skillStatus == SkillStatus::Cooling) {
        info.cdTimer += engine::Time::DeltaTime();
        // The fill shows what is left: at a progress of 0.25 it covers 0.75 of the icon.
        if (engine::Image* fill = cdImage.Get()) fill->SetFillAmount(1.f - info.readyProgress());
        if (info.readyProgress() >= 1.f) {
            if (engine::ParticleSystem* fx = readyEffect.Get()) fx->Play();
            skillStatus = SkillStatus::ReadyOn;
            const BattleManager* manager = BattleManager::CachedInstance();
            // Looked at just once per cool-down, on the step from Cooling to ReadyOn. Switching
            // autoSkill on while a cell is already ready casts nothing; that cell waits for a tap.
            if (manager != nullptr && manager->autoSkill) {
                // An automatic cast: no aim and no check of the caster's state. The chain ends with
                // this cell's own handler, which restarts the cool-down.
                const engine::Ref<BattleSkillCell> self(this);
                // The callback may lead to this cell getting another entry, so the local copy
                // keeps the current one alive while its handlers run.
                const std::shared_ptr<MoInformation> keep = moInformation;
                keep->releaseCallback(nullptr);
                // Any status but Cooling means the cell's own handler did not restart it. Without
                // this call a ready cell would stay ready and never cast automatically again.
                if (BattleSkillCell* live = self.Get(); live != nullptr && live->skillStatus != SkillStatus::Cooling) {
                    live->ReleaseSkill();
                }
            }
        }
    }
    if (!info.AnyLivingCaster()) Freeze();
}

void BattleSkillCell::Freeze() {
    if (engine::ParticleSystem* fx = readyEffect.Get()) fx->Stop();
    if (engine::ParticleSystem* fx = releaseEffect.Get()) fx->Stop();
    if (engine::Image* fill = cdImage.Get()) fill->SetFillAmount(1.f);
    if (engine::Image* portrait = sourceHero.Get()) portrait->SetColor(GREY);
    skillStatus = SkillStatus::Freeze;
}

void BattleSkillCell::ReleaseSkill() {
    if (engine::ParticleSystem* fx = releaseEffect.Get()) fx->Play();
    if (engine::ParticleSystem* fx = readyEffect.Get()) fx->Stop();
    if (moInformation) moInformation->cdTimer = 0.f;
    // A release reaching a frozen cell resets the timer but does not revive the cell.
    if (skillStatus != SkillStatus::Freeze) skillStatus = SkillStatus::Cooling;
}

void BattleSkillCell::DoUseSkill() {
    if (skillStatus != SkillStatus::ReadyOn || !moInformation) return;
    bool canRelease = false;
    // One able unit is enough: with three soldiers listed and two of them dead, the third still
    // opens the aiming mode.
    for (const engine::Ref<HeroBase>& ref : moInformation->heroBases) {
        const HeroBase* unit = ref.Get();
        if (unit != nullptr && unit->HP() > 0.f && unit->CanReleaseSkill(false)) canRelease = true;
    }
    if (!canRelease) return;
    ManualOperationCenter* centre = ManualOperationCenter::Instance.Get();
    if (centre == nullptr) return;
    centre->Setup(moInformation);
    centre->EnterMode();
}

void BattleSkillCell::OnPointerClick(engine::PointerEventData& /*eventData*/) { DoUseSkill(); }

void BattleSkillCell::OnBeginDrag(engine::PointerEventData& /*eventData*/) { DoUseSkill(); }
