/*
 * Fires the laser from the main skill event and, once the secondary skill is set up, answers hits
 * with SelfHealing. Set-up fills `renders` and creates `selfHealing`; each injury then asks
 * Overlay whether to change the look, and SelfHealing() swaps the materials.
 */
#include "skills/heroes/MachinistHero.h"

#include "battle/anim/HeroAnimBase.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "skills/skill/LaserCutting.h"
#include "skills/skill/SelfHealing.h"

void MachinistHero::SkillAttack(int index) {
    ShooterAnimHero::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        if (row == nullptr) return;
        HeroSkill::Machinist::LaserCutting(this, row).Do(Aim());
    }
}

void MachinistHero::HandleOtherSkill() {
    ShooterAnimHero::HandleOtherSkill();
    CollectRenders();
    selfHealing = std::make_unique<HeroSkill::Machinist::SelfHealing>(this, GetHeroSkillByIndex(1), addDefensePar.Get());
}

void MachinistHero::OnInjuredHandleOther(const DamageResult& result) {
    ShooterAnimHero::OnInjuredHandleOther(result);
    // `selfHealing` is null until set-up, so earlier hits stop at the base handling.
    if (selfHealing && selfHealing->Overlay()) SelfHealing();
}

void MachinistHero::SelfHealing() {
    for (const engine::Ref<engine::Renderer>& ref : renders) {
        engine::Renderer* renderer = ref.Get();
        // A renderer already given `rollEffect` has two materials and is skipped, so repeated
        // calls do not stack it.
        if (renderer == nullptr || renderer->SharedMaterials().size() != 1) continue;
        renderer->SetSharedMaterials({renderer->SharedMaterials().front(), rollEffect});
    }
}

void MachinistHero::CollectRenders() {
    // Emptied first so that a second set-up does not list a renderer twice; without a wrapper the
    // list stays empty.
    renders.clear();
    HeroAnimBase* wrapper = anim.Get();
    if (wrapper == nullptr) return;
    for (engine::Renderer* renderer : wrapper->GetComponentsInChildren<engine::Renderer>(true)) renders.emplace_back(renderer);
}
