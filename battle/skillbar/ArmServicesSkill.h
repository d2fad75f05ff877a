#pragma once
// [SECTION] A soldier kind's group skill
// One per soldier kind for the whole program run (the process reset forgets them, and with them the
// cool-down they carry from one battle to the next). Its shared skill-bar entry lists the soldiers of
// that kind on the board; a release casts the group's skill object with the first living soldier, and
// with none left casts nothing.

#include <memory>
#include <optional>
#include <string>

#include "battle/aim/MoInformation.h"
#include "data/tables/Skill.h"

class HeroBase;

class ArmServicesSkill {
public:
    // Looks the row up in the game database; without it the group has no entry.
    ArmServicesSkill(int skillId, std::string skillType);
    // With a row at hand (tests).
    ArmServicesSkill(std::optional<Skill> row, std::string skillType);

    std::optional<Skill> skill;
    std::string skillType;  // the skill-object class cast on release
    std::shared_ptr<MoInformation> moInformation;  // null when the row is missing

    void AddHero(HeroBase* heroBase);
    void Clear();
    // Casts through IGroupSkillCaster with the first living soldier; false when none is left.
    bool ReleaseSkill(const ReleaseSkillParameter* parameter);

private:
    // Alive as long as this group: the shared entry may outlive it (a cell still holding it).
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
