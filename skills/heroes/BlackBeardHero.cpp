/*
 * Casts QueenRevenge from the main skill event and defers Terrorize to the end of the frame in
 * which the secondary skill is set up.
 */
#include "skills/heroes/BlackBeardHero.h"

#include "foundation/timer/Timer.h"
#include "skills/skill/QueenRevenge.h"
#include "skills/skill/Terrorize.h"

void BlackBeardHero::SkillAttack(int index) {
    AnimHeroBase::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        if (enemy.Get() == nullptr) return;
        HeroSkill::BlackBeard::QueenRevenge(this, row).Do(Aim());
    }
}

void BlackBeardHero::HandleOtherSkill() {
    AnimHeroBase::HandleOtherSkill();
    auto terrorize = std::make_shared<HeroSkill::BlackBeard::Terrorize>(this, GetHeroSkillByIndex(1));
    // Copied by value, since the hero's own record may change before the callback runs; the
    // captured shared_ptr likewise keeps the skill alive until then.
    std::optional<ReleaseSkillParameter> aim = releaseSkillParameter;
    Timer::ScheduleEndOfFrame([terrorize, aim] { terrorize->Do(aim ? &*aim : nullptr); }, this);
}
