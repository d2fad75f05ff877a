/*
 * Rains single hits on the candidates near the effect, wave after wave. Play only starts Rain,
 * which does all the waiting, range checks and hits.
 */
#include "skills/effects/ApolloSunRainEffect.h"

#include <glm/geometric.hpp>

#include "battle/unit/HeroBase.h"
#include "data/tables/Skill.h"
#include "engine/core/Transform.h"

void ApolloSunRainEffect::Play() {
    AttackEffect::Play();
    StartRoutine(Rain(), "sun_rain");
}

engine::Routine ApolloSunRainEffect::Rain() {
    co_await engine::WaitSeconds{time};
    const Skill* row = MainSkill();
    if (row == nullptr) co_return;
    const float range = row->Range;
    curCount = 0;
    while (curCount < damageCount) {
        const HeroList snapshot = enemies;
        // With 4 waves and a snapshot of 8, the gap is 4 x 0.2 / 8 = 0.1 s.
        const float gap = snapshot.empty() ? 0.f : damageCount * 0.2f / static_cast<float>(snapshot.size());
        for (const engine::Ref<HeroBase>& ref : snapshot) {
            HeroBase* unit = ref.Get();
            if (unit == nullptr) continue;
            if (glm::distance(unit->GetTransform().Position(), GetTransform().Position()) > range) continue;
            co_await engine::WaitSeconds{gap};
            // Resolved again, since the unit can vanish during the gap.
            Hit(ref.Get());
        }
        curCount += 1;
    }
}
