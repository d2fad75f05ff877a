/*
 * Builds one catalogue of setting keys and answers lookups in it. All creates the list on its
 * first call and returns that same object afterwards; Find scans it, so a pointer from Find points
 * into the shared list and stays valid while that list lives. The rows only describe: nothing here
 * opens a store or applies a default, so editing a row leaves saved values as they are.
 */
#include "data/settings/SettingsKeys.h"

namespace {
constexpr SettingStore SF = SettingStore::SettingsFile;
constexpr SettingStore P = SettingStore::Preferences;
using F = SettingForm;
using S = SettingsKeys;
// The monostate alternative, so that a key without a default can be told from one whose default is
// 0 or false. It is separate from F::None, which concerns the form: DB_PASSWORD has form Text and
// still no default.
const std::monostate NONE{};
}  // namespace

const std::vector<SettingKeyInfo>& SettingsKeys::All() {
    // Rows are filled by position: key, store, form, default, meaning. The literal's type picks
    // the variant alternative, so a Bool row needs true or false; a 0 there would be held as an
    // int.
    static const std::vector<SettingKeyInfo> keys = {
        {S::DB_PASSWORD, SF, F::Text, NONE, "per-install password of the game database (absent: a new one is made)"},
        {S::DB_VERSION, SF, F::Int, 0, "data version of the imported static tables"},
        {S::OLD_DB_SYNC, SF, F::Bool, false, "true once the legacy database rows were copied"},
        {S::VIBRATE_SWITCH, SF, F::Bool, true, "vibration option"},
        {S::SELECTED_THEME, SF, F::Int, 1, "id of the chosen arena theme (absent: theme 1)"},
        {S::UNLOCK_THEMES, SF, F::IntList, NONE, "ids of the unlocked arena themes (absent: only theme 1)"},
        {S::GAME_BGM_ON, P, F::Bool, true, "music option"},
        {S::GAME_MUSIC_ON, P, F::Bool, true, "sound-effects option"},
        {S::LANGUAGE_OPTION, P, F::Text, std::string("en"), "chosen language (absent: the device language if supported, else en)"},
        {S::LAUNCHER_KEYWORD, P, F::Text, NONE, "keyword reported by the ad bridge"},
        {S::RECRUIT_ENABLE, P, F::Bool, false, "battle screen recruit shortcut unlocked"},
        {S::ASCENSION_ENABLE, P, F::Bool, false, "battle screen ascension shortcut unlocked"},
        {S::FIRST_BATTLE_GUIDE, P, F::Bool, false, "first-battle guide done"},
        {S::AUTO_ON, P, F::Bool, false, "automatic skill release"},
        {S::SPEED_UP_ON, P, F::Bool, false, "battle speed-up"},
        {S::FIRST_UPGRADE_GUIDE, P, F::Bool, NONE, "guided hero upgrade done"},
        {S::RATEUS_GUIDE_COUNT, P, F::Int, 0, "times the rate-us prompt was offered"},
        {S::FIRST_MERGE, P, F::Bool, true, "merge guide still to be shown"},
        {S::FIRST_6_HEROES, P, F::Bool, true, "line-up change guide still to be shown"},
        {S::FAIL_GUIDE, P, F::Bool, NONE, "failure guide shown"},
        {S::DRAG_DROP_GUIDE, P, F::Bool, false, "drag-and-drop guide done"},
        {S::COMMON_RECRUIT_GUIDE, P, F::Int, 0, "index of the next guide hero"},
        {S::FIRST_RECRUIT_GUIDE, P, F::Bool, false, "recruit-button guide done"},
        {S::FREE_HERO_LEVEL, P, F::Int, 0, "last level with a free hero"},
        {S::SUPER_FIRST_RECRUIT, P, F::Bool, false, "first super-pool draw happened"},
        {S::CHAPTER_UNLOCK_GUIDE, P, F::Int, 0, "1 once the chapter-map guide was shown"},
        {S::CURRENT_MAX_LEVEL, P, F::Int, NONE, "legacy progress"},
        {S::LEGACY_COINS, P, F::Int, NONE, "legacy coins"},
        {S::LEGACY_DIAMOND, P, F::Int, NONE, "legacy gems"},
        {S::FIRST_LOSE_GUIDE_SUMMON, P, F::None, NONE, "name only; never read or written"},
    };
    return keys;
}

const SettingKeyInfo* SettingsKeys::Find(const std::string& key) {
    for (const SettingKeyInfo& info : All()) {
        // Compares characters, not addresses, and case counts: "Coins" is found, "coins" is not.
        if (key == info.key) return &info;
    }
    // An unlisted key gives null, so callers must check before they dereference.
    return nullptr;
}
