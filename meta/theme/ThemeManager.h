#pragma once
// [SECTION] ThemeManager
// The registry of arena themes: the list of "Config/tme_actcfg" ({"context": [{"id", "price", "sku",
// "themeType", "source"}]}, types and sources by name or number, a value that does not parse reads as
// 0), the selected theme ("selected_theme") and the unlocked ones ("unlock_themes", ids joined by ",")
// in the settings file. Created on first use of Instance(); announces the selected theme with
// CHANGE_THEME.
//
// Checked at load: a repeated id keeps its first entry (logged); a list without theme 1 gets a
// built-in grass arena as theme 1, so "else theme 1" always has a theme to give.
//
// ChangeTheme, UnlockTheme, TryUnlockTheme and ConvertCloudDataToLocal check no purchase and nothing
// in the game calls them; they are kept for a theme shop and a cloud save, which do not exist.

#include <map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "meta/theme/ThemeInfo.h"

class ThemeManager {
public:
    static constexpr const char* selectedThemeSaveKey = "selected_theme";
    static constexpr const char* unlockThemesSaveKey = "unlock_themes";
    static constexpr int defaultThemeId = 1;
    static constexpr const char* CONFIG = "Config/tme_actcfg";

    static ThemeManager& Instance();
    ThemeManager();  // reads the list, then Init

    const ThemeInfo& SelectedTheme() const { return selectedTheme; }
    const std::map<int, ThemeInfo>& ThemeInfoDict() const { return themeInfoDict; }
    const std::vector<ThemeInfo>& UnlockThemes() const { return unlockThemes; }

    // The theme with that id, else theme 1.
    const ThemeInfo& GetThemeInfoById(int id) const;
    void ChangeTheme(const ThemeInfo& themeInfo);
    void UnlockTheme(const ThemeInfo& themeInfo);
    void TryUnlockTheme(int themeId);
    bool IsSelectedTheme(const ThemeInfo& themeInfo) const { return themeInfo.id == selectedTheme.id; }
    bool IsUnlockTheme(int themeId) const;
    // {"selected_theme": id, "theme_list": "1,2"}.
    nlohmann::json ConvertToJSON() const;
    void ConvertCloudDataToLocal(const nlohmann::json& root);

private:
    void LoadConfig();
    void Init();
    void SaveUnlocked(const std::vector<int>& ids);
    static void Announce(const ThemeInfo& theme);

    ThemeInfo selectedTheme;
    std::map<int, ThemeInfo> themeInfoDict;
    std::vector<ThemeInfo> unlockThemes;
};
