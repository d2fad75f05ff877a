#include "content/GameServices.h"

#include "content/FirstRecruitGuide.h"
#include "data/db/DatabaseServices.h"
#include "data/db/SaveWrites.h"
#include "data/records/ChapterConfig.h"
#include "data/records/GameDataServices.h"
#include "data/records/HeroStore.h"
#include "data/records/OfflineRewardsManager.h"
#include "data/settings/KVStorage.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Services.h"

namespace {

// [SECTION] Stand-ins
// Seams whose real implementation is not built yet, by seam name. Keep sorted.
const std::vector<std::string> kStandIns = {
    "data.ChapterConfig",        // the chapters of the resource file until the home layer's chapter service
    "data.OfflineRewardsSetup",  // no earning rules until the home layer's offline rewards
    "data.RecruitGuide",         // FirstRecruitGuide until the home layer's recruit guide
    "data.ServerTime",           // the wall clock until the platform layer's server time
};

// [SECTION] Installation, one function per layer that owns seams
void InstallEngineSeams() {}
void InstallFoundationSeams() {}
// The data layer's own services for the database start-up.
class GameDatabaseServices : public IDatabaseServices {
public:
    DatabaseServices Services() override { return GameDataServices::Default(); }
};

void InstallDataSeams() {
    using engine::Services;
    Services::Install<IDatabaseServices>(std::make_unique<GameDatabaseServices>());
    Services::Install<ISaveWriteWatch>(std::make_unique<ISaveWriteWatch>());  // every write goes ahead
    Services::Install<IChapterConfig>(ChapterConfig::FromResource(), Services::Kind::StandIn);
    Services::Install<IOfflineRewardsSetup>(std::make_unique<IOfflineRewardsSetup>(), Services::Kind::StandIn);
    Services::Install<IRecruitGuide>(std::make_unique<FirstRecruitGuide>(), Services::Kind::StandIn);
    Services::Install<IServerTime>(std::make_unique<IServerTime>(), Services::Kind::StandIn);
}
void InstallUiSeams() {}
void InstallBattleSeams() {}
void InstallSkillsSeams() {}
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
