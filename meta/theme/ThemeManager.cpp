/*
 * Holds the known themes, the selected one and the unlocked ones, and keeps the last two in local
 * storage. The constructor loads the config first, because Init turns stored ids into themes
 * through the dictionary. Selecting a theme, loading the stored state and taking over cloud data
 * all end in Announce, which tells the displays through CHANGE_THEME. Lookups by id fall back to
 * the default theme, so LoadConfig makes sure that one exists.
 */
#include "meta/theme/ThemeManager.h"

#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/settings/KVStorage.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/resources/Resources.h"
#include "foundation/Reg.h"
#include "foundation/events/EventDispatcherExtension.h"

std::string_view SceneThemeTypeName(SceneThemeType type) {
    switch (type) {
        case SceneThemeType::GrassArena: return "GrassArena";
        case SceneThemeType::SnowArena: return "SnowArena";
    }
    return "";
}

namespace {

// A member given as a number or as one of the names; anything else reads as 0.
int EnumValue(const nlohmann::json& theme, const char* member, std::initializer_list<std::pair<const char*, int>> names) {
    // The 0 has its own meaning for each member: as a source it is Free, as a theme type it
    // matches no arena and SceneThemeTypeName gives "".
    if (!theme.contains(member)) return 0;
    const nlohmann::json& v = theme[member];
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_string()) {
        const std::string text = v.get<std::string>();
        for (const auto& [name, value] : names) {
            if (text == name) return value;
        }
        // Text that is no name may still be a number: "2" gives 2, while "2x" stops after one
        // character and falls through to 0. std::stoi throws on text without a number or out of
        // range, which also ends at 0.
        try {
            std::size_t used = 0;
            const int n = std::stoi(text, &used);
            if (used == text.size()) return n;
        } catch (const std::exception&) {
        }
    }
    return 0;
}

}  // namespace

ThemeManager& ThemeManager::Instance() {
    static engine::ProcessLocal<std::unique_ptr<ThemeManager>> instance("meta.ThemeManager",
                                                                        [] { return std::unique_ptr<ThemeManager>(); });
    // The manager is built on first use, so that first call also reads the config and announces
    // the stored theme.
    if (!instance.Get()) instance.Get() = std::make_unique<ThemeManager>();
    return *instance.Get();
}

ThemeManager::ThemeManager() {
    LoadConfig();
    Init();
}

void ThemeManager::LoadConfig() {
    const std::optional<std::string> text = engine::Resources::LoadText(CONFIG);
    // With exceptions switched off, broken JSON gives a discarded value that is not an object, so
    // it takes the same error branch as a missing file.
    const nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (doc.is_object() && doc.contains("context") && doc["context"].is_array()) {
        for (const nlohmann::json& entry : doc["context"]) {
            if (!entry.is_object()) continue;
            ThemeInfo theme;
            if (entry.contains("id") && entry["id"].is_number_integer()) theme.id = entry["id"].get<int>();
            if (entry.contains("price") && entry["price"].is_number()) theme.price = entry["price"].get<float>();
            if (entry.contains("sku") && entry["sku"].is_string()) theme.sku = entry["sku"].get<std::string>();
            theme.themeType = static_cast<SceneThemeType>(EnumValue(entry, "themeType", {{"GrassArena", 1}, {"SnowArena", 2}}));
            theme.sourceType = static_cast<ThemeSourceType>(EnumValue(entry, "source", {{"Free", 0}, {"Iap", 1}, {"Activity", 2}}));
            // emplace leaves an existing entry alone, so the first theme with an id wins.
            if (!themeInfoDict.emplace(theme.id, theme).second) {
                LOG_ERROR(CONFIG, ": theme ", theme.id, " is listed twice; the first entry is kept");
            }
        }
    } else {
        LOG_ERROR(CONFIG, ": missing or not a theme list; only the built-in grass arena is known");
    }
    // GetThemeInfoById uses at() on this id as its last resort and would throw if the entry were
    // absent.
    if (themeInfoDict.count(defaultThemeId) == 0) {
        LOG_ERROR(CONFIG, ": no theme ", defaultThemeId, "; a grass arena stands in");
        ThemeInfo grass;
        grass.id = defaultThemeId;
        grass.themeType = SceneThemeType::GrassArena;
        themeInfoDict.emplace(grass.id, grass);
    }
}

void ThemeManager::Init() {
    unlockThemes.clear();
    selectedTheme = GetThemeInfoById(KVStorage::HasKey(selectedThemeSaveKey) ? KVStorage::GetInt(selectedThemeSaveKey) : defaultThemeId);
    Announce(selectedTheme);
    const std::optional<std::vector<int>> stored = KVStorage::GetIntList(unlockThemesSaveKey);
    if (stored && !stored->empty()) {
        for (int id : *stored) {
            const auto it = themeInfoDict.find(id);
            // Stored ids that the config does not list are left out.
            if (it != themeInfoDict.end()) unlockThemes.push_back(it->second);
        }
    } else {
        // A missing list and an empty one both mean that just the default theme is unlocked.
        unlockThemes.push_back(GetThemeInfoById(defaultThemeId));
    }
}

const ThemeInfo& ThemeManager::GetThemeInfoById(int id) const {
    const auto it = themeInfoDict.find(id);
    // The reference points into themeInfoDict, so a caller that needs the theme for longer should
    // copy it, as the displays do.
    return it != themeInfoDict.end() ? it->second : themeInfoDict.at(defaultThemeId);
}

void ThemeManager::Announce(const ThemeInfo& theme) {
    // The payload is a copy of type ThemeInfo, the type the listeners ask the event for.
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::CHANGE_THEME, ThemeInfo(theme));
}

void ThemeManager::ChangeTheme(const ThemeInfo& themeInfo) {
    selectedTheme = themeInfo;
    // The choice is stored and flushed before the announcement, so listeners run when it is
    // already saved.
    KVStorage::SetInt(selectedThemeSaveKey, themeInfo.id);
    KVStorage::Flush();
    Announce(selectedTheme);
}

void ThemeManager::SaveUnlocked(const std::vector<int>& ids) {
    // Init reads a missing key as "default theme only". Flushing is left to the caller.
    if (ids.empty()) KVStorage::DeleteKey(unlockThemesSaveKey);
    else KVStorage::SetIntList(unlockThemesSaveKey, ids);
}

void ThemeManager::UnlockTheme(const ThemeInfo& themeInfo) {
    // Duplicates are not checked here; TryUnlockTheme does that before calling.
    unlockThemes.push_back(themeInfo);
    std::vector<int> ids;
    for (const ThemeInfo& t : unlockThemes) ids.push_back(t.id);
    // The whole list is written each time: with theme 1 unlocked, adding theme 2 stores 1 and 2.
    SaveUnlocked(ids);
    KVStorage::Flush();
}

void ThemeManager::TryUnlockTheme(int themeId) {
    // Unknown ids are turned away as well, so the at() below cannot throw.
    if (IsUnlockTheme(themeId) || themeInfoDict.count(themeId) == 0) return;
    UnlockTheme(themeInfoDict.at(themeId));
}

bool ThemeManager::IsUnlockTheme(int themeId) const {
    for (const ThemeInfo& t : unlockThemes) {
        if (t.id == themeId) return true;
    }
    return false;
}

nlohmann::json ThemeManager::ConvertToJSON() const {
    std::string list;
    // Themes 1 and 2 become "1,2", the form ConvertCloudDataToLocal splits again.
    for (const ThemeInfo& t : unlockThemes) list += (list.empty() ? "" : ",") + std::to_string(t.id);
    return nlohmann::json{{"selected_theme", selectedTheme.id}, {"theme_list", list}};
}

void ThemeManager::ConvertCloudDataToLocal(const nlohmann::json& root) {
    const int selected = root.is_object() && root.contains("selected_theme") && root["selected_theme"].is_number_integer()
                             ? root["selected_theme"].get<int>()
                             : defaultThemeId;
    selectedTheme = GetThemeInfoById(selected);
    std::vector<int> ids;
    if (root.is_object() && root.contains("theme_list") && root["theme_list"].is_string()) {
        std::stringstream parts(root["theme_list"].get<std::string>());
        std::string part;
        bool malformed = false;
        while (std::getline(parts, part, ',')) {
            try {
                std::size_t used = 0;
                const int id = std::stoi(part, &used);
                // The whole part must be a number. "1, 2" passes because std::stoi skips leading
                // spaces, while "1,2x" and "1,,2" count as malformed.
                if (used != part.size()) malformed = true;
                else ids.push_back(id);
            } catch (const std::exception&) {
                malformed = true;
            }
        }
        // One bad part discards the whole list, so a damaged list cannot replace the local unlocks
        // with only some of its themes.
        if (malformed) ids.clear();
    }
    // An absent, empty or malformed list leaves the local unlocks as they are.
    if (!ids.empty()) {
        unlockThemes.clear();
        for (int id : ids) unlockThemes.push_back(GetThemeInfoById(id));
        SaveUnlocked(ids);
    }
    // Sent even when the theme is the same as before; displays that already show that id ignore
    // it.
    Announce(selectedTheme);
}
