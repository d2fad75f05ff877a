#pragma once
// [SECTION] SettingsFlush
// The one place that writes both settings stores to disk: the sealed settings file (KVStorage) and
// the preferences (CPlayerPrefs). The SettingsFlusher, on an object kept for the whole run, calls it
// when the application quits or loses the focus (a desktop window is never paused), and when it is
// paused with no scene controller on screen; a scene controller calls it on a pause itself, before its
// scene's own hook. So each event writes the stores once.

#include "engine/core/Component.h"

class SettingsFlush {
public:
    // Writes both; false (each failure logged with `why`) when either could not be written.
    static bool Both(const char* why);
};

class SettingsFlusher : public engine::Component {
public:
    void OnApplicationQuit() override { SettingsFlush::Both("quit"); }
    void OnApplicationFocus(bool focused) override {
        if (!focused) SettingsFlush::Both("focus loss");
    }
    void OnApplicationPause(bool paused) override;
};
