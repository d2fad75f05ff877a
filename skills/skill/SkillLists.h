#pragma once
// [SECTION] Side lists of a skill
// The battle's live unit list of the caster's own side and of the other side (the player's side and
// the enemy side chosen by the caster's camp) in the caster's battle. Empty lists without one.

#include "battle/unit/HeroBase.h"
#include "battle/unit/IBattleField.h"

namespace HeroSkill {

class SkillLists {
public:
    static HeroList& Own(const HeroBase& caster) { return Side(caster, caster.IsEnemy()); }
    static HeroList& Opposing(const HeroBase& caster) { return Side(caster, !caster.IsEnemy()); }

private:
    static HeroList& Side(const HeroBase& caster, bool enemySide) {
        static HeroList none;
        none.clear();
        IBattleField* field = caster.Field();  // the caster's own battle
        if (field == nullptr) return none;
        return enemySide ? field->Enemies() : field->Heroes();
    }
};

}  // namespace HeroSkill
