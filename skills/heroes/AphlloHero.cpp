/*
 * Gives Apollo a rain of hits and a single-bullet skill. SkillAttack picks between them by index
 * after the base handling.
 */
#include "skills/heroes/AphlloHero.h"

#include "skills/bullets/Bullet.h"
#include "skills/skill/SunRain.h"

void AphlloHero::SkillAttack(int index) {
    ShooterAnimHero::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        HeroSkill::Apollo::SunRain(this, row).Do(Aim());
    } else if (index == 1) {
        const Skill* row = GetHeroSkillByIndex(1);
        if (row == nullptr) return;
        FireSkill2Bullet(*row);
    }
}

void AphlloHero::HandleOtherSkill() {
    ShooterAnimHero::HandleOtherSkill();
    CreateSkillPerformerBySkillId(2);
}

void AphlloHero::FireSkill2Bullet(const Skill& row) {
    const AttackInfo info = GetSkillAttackInfo(row, false);
    // The emitter reads the template's name once, so skill2Bullet must be set before the first
    // shot.
    if (!skill2BulletEmitter) skill2BulletEmitter = std::make_unique<BulletEmitter>(skill2Bullet.Get());
    HeroBase* target = enemy.Get();
    if (target == nullptr) return;
    const engine::Ref<HeroBase> self(this);
    skill2BulletEmitter->CreateBall(GetBulletPoint(), target, &GetTransform(), 0.2f, [self, info] {
        HeroBase* unit = self.Get();
        // The hit goes to the hero's enemy at arrival, yet CreateBall runs this action only if the
        // unit first aimed at still exists and is active.
        HeroBase* struck = unit != nullptr ? unit->enemy.Get() : nullptr;
        if (struck != nullptr) unit->AttackForTarget(struck, info);
    }, 1.f);
}
