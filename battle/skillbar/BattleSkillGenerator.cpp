/*
 * Turns units into skill-bar entries along two paths. A hero gets a new entry whose handler casts
 * through that unit, while a soldier joins the entry its group already owns in a table that
 * outlives the battle. The list overload empties the groups first and then walks the units in
 * order, so the members of a group entry are the soldiers of the latest list.
 */
#include "battle/skillbar/BattleSkillGenerator.h"

#include <algorithm>

#include "battle/unit/HeroBase.h"
#include "data/records/HeroData.h"
#include "data/tables/Hero.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"

namespace {

using Dict = std::map<int, std::unique_ptr<ArmServicesSkill>>;

Dict MakeDict() {
    Dict dict;
    dict.emplace(11, std::make_unique<ArmServicesSkill>(61, "BurningFlame"));
    dict.emplace(12, std::make_unique<ArmServicesSkill>(67, "OdeToDeath"));
    return dict;
}

}  // namespace

std::map<int, std::unique_ptr<ArmServicesSkill>>& BattleSkillGenerator::armServicesSkillDict() {
    // Made on first use; the process reset forgets it, so the next run draws and counts afresh.
    static std::optional<Dict> dict;
    // Being a static local, this registers the reset once, however often the table is asked for.
    static const bool registered = engine::ProcessState::Register("battle.armServicesSkillDict", [] { dict.reset(); });
    (void)registered;
    if (!dict) dict = MakeDict();
    return *dict;
}

float BattleSkillGenerator::DrawCoolDown() { return engine::Random::Battle().RangeF(MIN_COOL_DOWN, MAX_COOL_DOWN); }

std::vector<std::shared_ptr<MoInformation>> BattleSkillGenerator::GenerationMoInformation(const HeroList& heroBases) {
    // Without this, soldiers of the previous battle would stay listed. On first use it also builds
    // the table, so the groups' cool-downs are drawn before those of the heroes.
    for (auto& [heroId, group] : armServicesSkillDict()) group->Clear();
    std::vector<std::shared_ptr<MoInformation>> result;
    for (const engine::Ref<HeroBase>& ref : heroBases) {
        HeroBase* unit = ref.Get();
        if (unit == nullptr) continue;
        std::shared_ptr<MoInformation> info = GenerationMoInformation(*unit);
        // Compares pointers, so soldiers sharing an entry add it once: soldier 11, a hero, soldier
        // 11 give two entries, the group's and then the hero's.
        if (info && std::find(result.begin(), result.end(), info) == result.end()) result.push_back(std::move(info));
    }
    return result;
}

std::shared_ptr<MoInformation> BattleSkillGenerator::GenerationMoInformation(HeroBase& heroBase) {
    // A soldier never falls through to the hero path: with no group for its id it gets no entry,
    // even if it has a skill row.
    if (heroBase.heroData && heroBase.heroData->Hero && heroBase.heroData->Hero->HeroType == HeroType::Solider) {
        return GenerationMoInformationBySolider(heroBase);
    }
    const Skill* row = heroBase.GetHeroSkillByIndex(0);
    if (row == nullptr) return nullptr;
    auto info = std::make_shared<MoInformation>();
    info->heroBases.emplace_back(&heroBase);
    info->skill = *row;
    info->range = row->Range;
    info->radius = row->Radius;
    info->releaseRange = row->ReleaseRange;
    info->operationType = row->OperationType;
    const engine::Ref<HeroBase> caster(&heroBase);
    // Never a gone or dead caster.
    info->casterRelease = [caster](ReleaseSkillParameter* parameter) {
        HeroBase* unit = caster.Get();
        if (unit != nullptr && unit->HP() > 0.f) unit->ReleaseMainSkill(parameter);
    };
    info->cd = DrawCoolDown();
    info->cdTimer = 0.f;
    return info;
}

std::shared_ptr<MoInformation> BattleSkillGenerator::GenerationMoInformationBySolider(HeroBase& heroBase) {
    if (!heroBase.heroData) return nullptr;
    auto& dict = armServicesSkillDict();
    auto it = dict.find(heroBase.heroData->HeroId);
    if (it == dict.end() || !it->second->moInformation) return nullptr;
    // Appends without looking for duplicates; passing the same soldier twice with no clearing
    // between lists it twice.
    it->second->AddHero(&heroBase);
    return it->second->moInformation;
}
