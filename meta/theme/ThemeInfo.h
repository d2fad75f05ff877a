#pragma once
// [SECTION] ThemeInfo
// One arena theme of "Config/tme_actcfg": its id, price and store sku, its scenery type and where it
// comes from.

#include <string>
#include <string_view>

enum class SceneThemeType : int { GrassArena = 1, SnowArena = 2 };
enum class ThemeSourceType : int { Free = 0, Iap = 1, Activity = 2 };
enum class ThemeState : int { Selected = 0, UnSelected = 1, Unlock = 2 };

struct ThemeInfo {
    int id = 0;
    float price = 0.f;
    std::string sku;
    SceneThemeType themeType{};
    ThemeSourceType sourceType{};
};

// "GrassArena", "SnowArena"; "" for any other value (which has no scenery).
std::string_view SceneThemeTypeName(SceneThemeType type);
