/*
 * Builds the shared entry of a group skill from its row and casts the skill through the installed
 * IGroupSkillCaster. The entry's release handler leads back to ReleaseSkill, which picks the
 * caster at the moment of the cast, so members can come and go without rebinding it. With no row
 * there is no entry, and adding, clearing and releasing have no effect.
 */
#include "battle/skillbar/ArmServicesSkill.h"

#include <utility>

#include "battle/skillbar/BattleSkillGenerator.h"
#include "battle/skillbar/SkillBarSeams.h"
#include "battle/unit/HeroBase.h"
#include "data/DatabaseHelper.h"

ArmServicesSkill::ArmServicesSkill(int skillId, std::string type)
    : ArmServicesSkill(DatabaseHelper::Instance().GetHeroSkillBySkillId(skillId), std::move(type)) {}

ArmServicesSkill::ArmServicesSkill(std::optional<Skill> row, std::string type) : skill(std::move(row)), skillType(std::move(type)) {
    if (!skill) return;
    moInformation = std::make_shared<MoInformation>();
    MoInformation& info = *moInformation;
    info.skill = skill;
    info.range = skill->Range;
    info.radius = skill->Radius;
    info.releaseRange = skill->ReleaseRange;
    info.operationType = skill->OperationType;
    info.cd = BattleSkillGenerator::DrawCoolDown();
    info.cdTimer = 0.f;
    // An entry that outlives its group (forgotten by the process reset) casts nothing.
    const std::weak_ptr<int> group = alive;
    // The capture must stay weak: a shared copy of the token held by the entry would never expire,
    // and the check before using `this` would always pass.
    info.casterRelease = [this, group](ReleaseSkillParameter* parameter) {
        if (!group.expired()) ReleaseSkill(parameter);
    };
}

void ArmServicesSkill::AddHero(HeroBase* heroBase) {
    if (moInformation && heroBase != nullptr) moInformation->heroBases.emplace_back(heroBase);
}

// Empties the members only; cd and cdTimer keep their values.
void ArmServicesSkill::Clear() {
    if (moInformation) moInformation->heroBases.clear();
}

bool ArmServicesSkill::ReleaseSkill(const ReleaseSkillParameter* parameter) {
    if (!moInformation || !skill) return false;
    HeroBase* caster = moInformation->LivingHeroBase();
    if (caster == nullptr) return false;
    return engine::Services::Get<IGroupSkillCaster>().Cast(skillType, *caster, *skill, parameter);
}
