#pragma once
// [SECTION] GameOptions
// The player's options (music, sound effects, vibration, notifications), read once on first use and
// written through when changed. Music and sound effects live in the preferences (ints 1/0, not saved
// at once), vibration in the settings file (flushed at once), notifications on the platform.
// Note the key pairing: the music switch is "game_bgm_on", the sound-effects switch "game_music_on".

class GameOptions {
public:
    static constexpr const char* MusicOptionKey = "game_bgm_on";
    static constexpr const char* SfxOptionKey = "game_music_on";
    static constexpr const char* VibrationOptionKey = "vibrate_switch";

    static GameOptions& Instance();  // created and loaded on first use
    static void ResetInstance();     // tests: the next Instance() loads again

    bool IsMusicOn() const { return isMusicOn; }
    bool IsSoundEffectsOn() const { return isSoundEffectsOn; }
    bool IsVibrateOn() const { return _isVibrateOn; }
    bool IsNotificationOn() const { return _isNotificationOn; }
    // Each does nothing when the value is unchanged.
    void SetIsMusicOn(bool on);
    void SetIsSoundEffectsOn(bool on);
    void SetIsVibrateOn(bool on);
    void SetIsNotificationOn(bool on);

private:
    GameOptions();

    bool isMusicOn = true;
    bool isSoundEffectsOn = true;
    bool _isVibrateOn = true;
    bool _isNotificationOn = true;
};
