#pragma once
// [SECTION] Skill-bar entries
// Builds the skill bar's entries from the player's units: one per hero with a skill-1 row (made anew
// each battle), and one shared entry per soldier kind that has a group skill (soldier hero 11: skill
// 61, BurningFlame; 12: skill 67, OdeToDeath), standing once in the list at the place of its first
// soldier. Cool-downs are drawn uniformly from 6 to 10 s on the battle random stream.

#include <map>
#include <memory>
#include <vector>

#include "battle/aim/MoInformation.h"
#include "battle/skillbar/ArmServicesSkill.h"
#include "battle/unit/BattleTypes.h"

class HeroBase;

class BattleSkillGenerator {
public:
    static constexpr float MIN_COOL_DOWN = 6.f;
    static constexpr float MAX_COOL_DOWN = 10.f;

    // The entries for these units, in order; every group's member list is emptied first.
    static std::vector<std::shared_ptr<MoInformation>> GenerationMoInformation(const HeroList& heroBases);
    // The entry of one unit: a soldier's group entry (the unit joins it), a hero's own; null for none.
    static std::shared_ptr<MoInformation> GenerationMoInformation(HeroBase& heroBase);
    static std::shared_ptr<MoInformation> GenerationMoInformationBySolider(HeroBase& heroBase);

    // The group skills by soldier hero id, made on first use for the program run.
    static std::map<int, std::unique_ptr<ArmServicesSkill>>& armServicesSkillDict();
    static float DrawCoolDown();
};
