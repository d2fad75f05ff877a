/*
 * Checks the back key on each update and saves the settings when a pause begins.
 */
#include "ui/scene/BaseSceneController.h"

#include "engine/input/Input.h"
#include "ui/dialog/Dialog.h"
#include "ui/scene/SettingsFlush.h"

void BaseSceneController<void>::Update() {
    if (engine::Input::GetKeyDown(engine::BACK_KEY)) OnBackPressed();
}

bool BaseSceneController<void>::OnBackPressed() {
    if (Dialog<>::TryCloseDialog()) return true;
    HandleBackEvent();
    return false;
}

void BaseSceneController<void>::OnApplicationPause(bool paused) {
    if (!paused) return;
    // Settings that the scene's hook changes come after this write and are not part of it.
    SettingsFlush::Both("pause");
    ApplicationPause();
}
