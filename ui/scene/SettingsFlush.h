#pragma once
// [SECTION] SettingsFlush
// The one place that writes both settings stores to disk: the sealed settings file (KVStorage) and
// the preferences (CPlayerPrefs). Scene controllers call it when the application is paused; the
// SettingsFlusher, on an object kept for the whole run, when it quits or loses the focus (a desktop
// window is never paused).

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
};
