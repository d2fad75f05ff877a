#pragma once
// [SECTION] SettingsKeys
// Every key of the two key-value stores, with its store, value form and the default a reader assumes
// while it is absent. Code reads and writes keys through these constants; All() lists them for tools
// and tests.

#include <string>
#include <variant>
#include <vector>

enum class SettingStore { SettingsFile, Preferences };
// Bool in the settings file is the store's own boolean; in the preferences an int 1/0 (CPlayerPrefs
// SetBool/GetBool). IntList is the comma-joined text form. None: the key is a name only.
enum class SettingForm { Text, Int, Bool, IntList, None };

struct SettingKeyInfo {
    const char* key;
    SettingStore store;
    SettingForm form;
    std::variant<std::monostate, int, bool, std::string> defaultValue;  // monostate: no default (absent)
    const char* meaning;
};

class SettingsKeys {
public:
    // Settings file (KVStorage)
    static constexpr const char* DB_PASSWORD = "dbencp";
    static constexpr const char* DB_VERSION = "db_version";
    static constexpr const char* OLD_DB_SYNC = "old_db_sync";
    static constexpr const char* VIBRATE_SWITCH = "vibrate_switch";
    static constexpr const char* SELECTED_THEME = "selected_theme";
    static constexpr const char* UNLOCK_THEMES = "unlock_themes";
    // Preferences (CPlayerPrefs)
    static constexpr const char* GAME_BGM_ON = "game_bgm_on";      // the music switch
    static constexpr const char* GAME_MUSIC_ON = "game_music_on";  // the sound-effects switch
    static constexpr const char* LANGUAGE_OPTION = "language_option";
    static constexpr const char* LAUNCHER_KEYWORD = "LAUNCHER_KEYWORD";
    static constexpr const char* RECRUIT_ENABLE = "recruit_enable";
    static constexpr const char* ASCENSION_ENABLE = "ascension_enable";
    static constexpr const char* FIRST_BATTLE_GUIDE = "first_battle_guide";
    static constexpr const char* AUTO_ON = "auto_on";
    static constexpr const char* SPEED_UP_ON = "speed_up_on";
    static constexpr const char* FIRST_UPGRADE_GUIDE = "first_upgrade_guide";
    static constexpr const char* RATEUS_GUIDE_COUNT = "rateus_guide_count";
    static constexpr const char* FIRST_MERGE = "first_merge";
    static constexpr const char* FIRST_6_HEROES = "First6Heroes";
    static constexpr const char* FAIL_GUIDE = "fail_guide";
    static constexpr const char* DRAG_DROP_GUIDE = "drag_drop_guide";
    static constexpr const char* COMMON_RECRUIT_GUIDE = "common_recruit_guide";
    static constexpr const char* FIRST_RECRUIT_GUIDE = "first_recruit_guide";
    static constexpr const char* FREE_HERO_LEVEL = "free_hero_level";
    static constexpr const char* SUPER_FIRST_RECRUIT = "super_first_recruit";
    static constexpr const char* CHAPTER_UNLOCK_GUIDE = "chapter_unlock_guide";
    static constexpr const char* CURRENT_MAX_LEVEL = "current_max_level";  // legacy, read once and deleted
    static constexpr const char* LEGACY_COINS = "Coins";                   // legacy, read once and deleted
    static constexpr const char* LEGACY_DIAMOND = "Diamond";               // legacy, read once and deleted
    static constexpr const char* FIRST_LOSE_GUIDE_SUMMON = "First_Lose_Guide_Summon";

    static const std::vector<SettingKeyInfo>& All();
    static const SettingKeyInfo* Find(const std::string& key);
};
