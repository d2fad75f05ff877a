/*
 * Shuffles a list of the caster's own units, cuts it to two at most, and launches one shield
 * effect per unit left.
 */
#include "skills/skill/FrostShield.h"

#include "battle/effects/GameEffectManager.h"
#include "engine/core/Random.h"
#include "foundation/util/CollectionHelper.h"
#include "skills/effects/FrostBaronShieldEffect.h"
#include "skills/skill/SkillLists.h"

namespace HeroSkill::Poseidon {

void FrostShield::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    HeroList picks = SkillLists::Own(*caster);
    CollectionHelper::Shuffle(picks, 0, caster->Dice());
    // Guarded because resize also grows a list: a single pick would otherwise gain an empty second
    // entry.
    if (picks.size() > 2) picks.resize(2);
    for (const engine::Ref<HeroBase>& ref : picks) {
        HeroBase* unit = ref.Get();
        if (unit == nullptr) continue;
        BaseEffect* shown = GameEffectManager::Instance().ShowEffect("FrostShieldLauncherPoint", caster->Center(), 1.f);
        // A null from ShowEffect stays null through the cast, so that unit gets no shield.
        if (auto* shield = dynamic_cast<FrostBaronShieldEffect*>(shown)) shield->Play(caster, unit, *skill);
    }
}

}  // namespace HeroSkill::Poseidon
