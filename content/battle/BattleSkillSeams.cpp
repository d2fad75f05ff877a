/*
 * Turns a skill type name into a skill object and runs it, and looks up skill icons by hero and
 * skill number.
 */
#include "content/battle/BattleSkillSeams.h"

#include <memory>

#include "meta/heroes/HeroSpriteManager.h"
#include "skills/skill/BurningFlame.h"
#include "skills/skill/OdeToDeath.h"

// An unknown type returns false with nothing done. The skill object lives only until Cast returns,
// so nothing may keep a pointer to it.
bool GroupSkillCaster::Cast(const std::string& skillType, HeroBase& caster, const Skill& row,
                            const ReleaseSkillParameter* parameter) {
    std::unique_ptr<HeroSkill::SkillBase> skill;
    if (skillType == "BurningFlame") {
        skill = std::make_unique<HeroSkill::FireMagic::BurningFlame>(&caster, &row);
    } else if (skillType == "OdeToDeath") {
        skill = std::make_unique<HeroSkill::Necromancer::OdeToDeath>(&caster, &row);
    }
    if (!skill) return false;
    skill->Do(parameter);
    return true;
}

// Gives null when there is no sprite manager.
std::shared_ptr<const SharedSprite> HeroSkillIconSource::GetSkillIcon(int heroId, const Skill& row) {
    const HeroSpriteManager* sprites = HeroSpriteManager::Instance();
    return sprites != nullptr ? sprites->GetSkillIcon(heroId, row.SkillNum) : nullptr;
}
