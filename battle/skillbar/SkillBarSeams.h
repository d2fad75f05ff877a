#pragma once
// [SECTION] Seams of the skill bar
// What the skill bar needs of the skills layer and the meta game: the group skills' skill objects (the
// soldier kinds' shared casts) and the cells' skill icons. Installed by the composition root; the
// bodies cast nothing and show no icon.

#include <memory>
#include <string>

#include "battle/services/ReleaseSkillParameter.h"
#include "data/tables/Skill.h"
#include "engine/core/Services.h"
#include "foundation/game/SharedSprite.h"

class HeroBase;

class IGroupSkillCaster {
public:
    static constexpr const char* kSeamName = "battle.GroupSkillCaster";
    virtual ~IGroupSkillCaster() = default;
    // Makes a skill object of class `skillType` with the caster and the row and runs it once with the
    // aim (null: an automatic cast). False when no such class is known. The caster is valid for the
    // call only.
    virtual bool Cast(const std::string& /*skillType*/, HeroBase& /*caster*/, const Skill& /*row*/,
                      const ReleaseSkillParameter* /*parameter*/) {
        return false;
    }
};

class ISkillIconSource {
public:
    static constexpr const char* kSeamName = "battle.SkillIconSource";
    virtual ~ISkillIconSource() = default;
    // The icon of a hero's skill row; null when there is none.
    virtual std::shared_ptr<const SharedSprite> GetSkillIcon(int /*heroId*/, const Skill& /*row*/) { return nullptr; }
};
