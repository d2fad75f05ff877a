#include "content/GameServices.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Services.h"
#include "battle/services/IBuffService.h"
#include "battle/services/SkillPerformer.h"
#include "skills/buffs/BuffEngine.h"
#include "skills/skill/SkillPerformer.h"

namespace {

// [SECTION] Stand-ins
// Seams whose real implementation is not built yet, by seam name. Keep sorted.
const std::vector<std::string> kStandIns = {
};

// [SECTION] Installation, one function per layer that owns seams
void InstallEngineSeams() {}
void InstallFoundationSeams() {}
void InstallDataSeams() {}
void InstallUiSeams() {}
void InstallBattleSeams() {}
void InstallSkillsSeams() {
    engine::Services::Install<IBuffService>(std::make_unique<BuffEngine>());
    engine::Services::Install<ISkillPerformerFactory>(std::make_unique<HeroSkill::SkillPerformerFactory>());
}
void InstallPlatformSeams() {}
void InstallMetaSeams() {}

}  // namespace

bool GameServices::Boot(const BootOptions& options, std::string* error) {
    (void)options;
    (void)error;
    engine::ProcessState::ResetAll();
    InstallEngineSeams();
    InstallFoundationSeams();
    InstallDataSeams();
    InstallUiSeams();
    InstallBattleSeams();
    InstallSkillsSeams();
    InstallPlatformSeams();
    InstallMetaSeams();
    return true;
}

void GameServices::Shutdown() { engine::ProcessState::ResetAll(); }

const std::vector<std::string>& GameServices::StandIns() { return kStandIns; }
