#include "content/GameServices.h"

#include <memory>

#include "battle/camera/GameCamera.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "ui/UiSeams.h"

namespace {

// [SECTION] Stand-ins
// Seams whose real implementation is not built yet, by seam name. Keep sorted.
const std::vector<std::string> kStandIns = {
};

// [SECTION] Installation, one function per layer that owns seams
void InstallEngineSeams() {}
void InstallFoundationSeams() {}
void InstallDataSeams() {}
// The dialogs draw through the UI camera of the scene template on screen.
class SceneUiCamera final : public IUiCamera {
public:
    engine::Camera* UiCamera() override { return GameCamera::uiCam.Get(); }
};

void InstallUiSeams() { engine::Services::Install<IUiCamera>(std::make_unique<SceneUiCamera>()); }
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
