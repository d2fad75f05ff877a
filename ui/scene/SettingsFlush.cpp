/*
 * Writes both settings stores and leaves the pause to a scene controller where one exists.
 */
#include "ui/scene/SettingsFlush.h"

#include "data/settings/CPlayerPrefs.h"
#include "data/settings/KVStorage.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "ui/scene/BaseSceneController.h"

bool SettingsFlush::Both(const char* why) {
    // Both calls run before their results are combined; joined directly by &&, a failed Flush
    // would skip Save.
    const bool settings = KVStorage::Flush();
    const bool prefs = CPlayerPrefs::Save();
    if (!settings) LOG_ERROR("Settings file not written on ", why);
    if (!prefs) LOG_ERROR("Preferences not written on ", why);
    return settings && prefs;
}

void SettingsFlusher::OnApplicationPause(bool paused) {
    if (!paused) return;
    if (engine::FindFirstObjectOfType<BaseSceneController<>>() != nullptr) return;  // the controller writes them
    SettingsFlush::Both("pause");
}
