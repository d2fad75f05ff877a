/*
 * Ties the time freeze to the dialog's own life: Show takes the pause hold and OnDestroy gives it
 * back, so Resume has nothing to do but close. Home resets time itself before closing, and
 * OnDestroy then finds no hold and leaves the clock alone.
 */
#include "skills/hud/GamePauseDialog.h"

#include <memory>

#include "battle/camera/TimeManager.h"
#include "battle/manager/BattleManager.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/scene/SceneMag.h"

GamePauseDialog* GamePauseDialog::ShowDialog(std::function<void()> resume) {
    if (Dialog<>::GetShowingDialog(NAME) != nullptr) return nullptr;
    if (SceneMag* scenes = SceneMag::CachedInstance()) scenes->PreLoadScene();
    auto context = std::make_shared<GamePauseDialogContext>();
    context->resumeAction = std::move(resume);
    // Null here means that the shown dialog is of another type, besides the early null for one
    // already open.
    return dynamic_cast<GamePauseDialog*>(DialogUtil::ShowDialogWithContext<GamePauseDialogContext>(NAME, context, true));
}

void GamePauseDialog::Show() {
    Dialog<>::Show();
    TimeManager::Instance().Hold(TimeManager::Freeze::Pause);
}

void GamePauseDialog::OnDestroy() {
    TimeManager& time = TimeManager::Instance();
    if (!time.IsHeld(TimeManager::Freeze::Pause)) return;  // Home let go already
    const BattleManager* manager = BattleManager::CachedInstance();
    // Release drops the pause hold alone, so a freeze for skill aiming stays in force.
    if (manager != nullptr && manager->Status() == GameStatus::Playing) {
        time.Release(TimeManager::Freeze::Pause);
    } else {
        time.ResetTime();  // no battle runs: normal speed
    }
}

void GamePauseDialog::OnHomeClick() {
    // Must come before Close: with the hold still there, OnDestroy could see a running battle and
    // bring back its 1.5 speed for the home scene.
    TimeManager::Instance().ResetTime();
    if (SceneMag* scenes = SceneMag::CachedInstance()) scenes->LoadScene(Scenes::Home);
    Close();
}

void GamePauseDialog::OnResumeClick() { Close(); }
