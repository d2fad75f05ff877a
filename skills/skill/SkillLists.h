#pragma once
// [SECTION] Side lists of a skill
// The battle's live unit list of the caster's own side and of the other side (the player's side and
// the enemy side chosen by the caster's camp). Empty lists when no battle is running.

#include "battle/unit/HeroBase.h"
#include "battle/unit/IBattleField.h"

namespace HeroSkill {

class SkillLists {
public:
    static HeroList& Own(const HeroBase& caster) { return Side(caster.IsEnemy()); }
    static HeroList& Opposing(const HeroBase& caster) { return Side(!caster.IsEnemy()); }

private:
    static HeroList& Side(bool enemySide) {
        static HeroList none;
        none.clear();
        IBattleField* field = IBattleField::Current();
        if (field == nullptr) return none;
        return enemySide ? field->Enemies() : field->Heroes();
    }
};

}  // namespace HeroSkill
