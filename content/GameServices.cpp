#include "content/GameServices.h"

#include <memory>

#include "battle/services/IBattleAnalytics.h"
#include "content/platform/PlatformObjects.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Services.h"
#include "foundation/Reg.h"
#include "foundation/util/TimeUtil.h"
#include "platform/analytics/BattleAnalytics.h"
#include "platform/host/DesktopPlatformAPI.h"
#include "platform/time/SyncData.h"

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
void InstallSkillsSeams() {}
void InstallPlatformSeams() {
    // The desktop answers for the host application: analytics to a file, purchases declined, the
    // device clock as server time.
    Reg::SetPlatformAPI(std::make_unique<DesktopPlatformAPI>());
    TimeUtil::SetServerTimestampSource([] { return SyncData::Instance()->GetServerTimestamp(); });
    engine::Services::Install<IBattleAnalytics>(std::make_unique<BattleAnalytics>());
}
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

    // [SECTION] Start objects
    PlatformObjects::RegisterTemplates();
    PlatformObjects::MakeStartObjects();
    return true;
}

void GameServices::Shutdown() { engine::ProcessState::ResetAll(); }

const std::vector<std::string>& GameServices::StandIns() { return kStandIns; }
