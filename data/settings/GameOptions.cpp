/*
 * Keeps the four option switches in memory and passes each change on to where that option is kept.
 * The constructor reads them once, so a change made elsewhere stays unseen until ResetInstance is
 * followed by Instance.
 */
#include "data/settings/GameOptions.h"

#include <memory>

#include "data/settings/CPlayerPrefs.h"
#include "data/settings/KVStorage.h"
#include "engine/core/ProcessState.h"
#include "foundation/Reg.h"

namespace {
std::unique_ptr<GameOptions>& Slot() {
    static engine::ProcessLocal<std::unique_ptr<GameOptions>> instance("data.GameOptions");
    return *instance;
}
}  // namespace

GameOptions& GameOptions::Instance() {
    auto& slot = Slot();
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    if (!slot) slot.reset(new GameOptions());
    return *slot;
}

// References obtained from Instance() before this call dangle afterwards.
void GameOptions::ResetInstance() { Slot().reset(); }

GameOptions::GameOptions()
    : isMusicOn(CPlayerPrefs::GetInt(MusicOptionKey, 1) == 1),
      isSoundEffectsOn(CPlayerPrefs::GetInt(SfxOptionKey, 1) == 1),
      _isVibrateOn(KVStorage::GetBool(VibrationOptionKey, true)),
      _isNotificationOn(Reg::PlatformAPI().IsNotificationOn()) {}

void GameOptions::SetIsMusicOn(bool on) {
    if (on == isMusicOn) return;
    isMusicOn = on;
    CPlayerPrefs::SetInt(MusicOptionKey, on ? 1 : 0);
}

void GameOptions::SetIsSoundEffectsOn(bool on) {
    if (on == isSoundEffectsOn) return;
    isSoundEffectsOn = on;
    CPlayerPrefs::SetInt(SfxOptionKey, on ? 1 : 0);
}

void GameOptions::SetIsVibrateOn(bool on) {
    // Returning early here also spares a write of the settings file when nothing changed.
    if (on == _isVibrateOn) return;
    _isVibrateOn = on;
    KVStorage::SetBool(VibrationOptionKey, on);
    KVStorage::Flush();
}

void GameOptions::SetIsNotificationOn(bool on) {
    if (on == _isNotificationOn) return;
    _isNotificationOn = on;
    Reg::PlatformAPI().SetIsNotificationOn(on);
}
