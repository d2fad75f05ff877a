#pragma once
// [SECTION] Analytics
// The words of every event the game sends (category, action, label), so that all senders use the same
// ones, the level tag several events carry, and the hero-upgrade report. Events go to the host through
// IPlatformAPI::ReportEvent as three texts.

#include <string>

struct HeroData;

class AnalyticHelper {
public:
    // [SECTION] Categories
    static constexpr const char* HOME = "home";
    static constexpr const char* LEVEL_ENTER = "level_enter";
    static constexpr const char* LEVEL_FINISH = "level_finish";
    static constexpr const char* LEVEL_FAIL = "level_fail";
    static constexpr const char* BATTLE = "battle";
    static constexpr const char* DRAW_CARD = "draw_card";
    static constexpr const char* MERGE = "merge";
    static constexpr const char* UPGRADE_HERO = "upgrade_hero";
    static constexpr const char* SKU_CLICK = "sku_click";
    static constexpr const char* BUY_GEMS = "buy_gems";
    static constexpr const char* API = "api";

    // [SECTION] Actions and labels
    static constexpr const char* ACTION_BATTLE = "battle";              // "home"
    static constexpr const char* ACTION_SKILL = "skill";                // "battle"
    static constexpr const char* DRAW_COMMON_FORMAT = "{0}_common_common";    // pool type name
    static constexpr const char* DRAW_CONNECT_FORMAT = "{0}_common_connect";  // pool type name
    static constexpr const char* ACTION_SHOW_CONTENT = "show_content";  // "draw_card"
    static constexpr const char* SUCCESS = "success";
    static constexpr const char* FAILURE = "failure";
    static constexpr const char* ACTION_PARSE_ERROR = "parse error";    // "api"
    static constexpr const char* SOURCE_DETAIL_PAGE = "detail_page";    // "upgrade_hero" labels
    static constexpr const char* SOURCE_GAME_QUICK_ENTRY = "game_quick_entry";
    static constexpr const char* SOURCE_GAME_DRAG_MERGE = "game_drag_merge";

    // "L{chapter:0000}_{level:0000}" of the account's current chapter and overall level; numbers with
    // more than four digits keep them all (chapter 2, level 15: "L0002_0015").
    static std::string GetAnalyticLevel();
    static std::string FormatLevelTag(int chapter, int level);

    // "upgrade_hero", "{name}@{level}", additional (where the upgrade came from). A record without its
    // hero row is named by its hero id.
    static void UpgradeHeroLog(const HeroData& heroData, const std::string& additional);

    // One event to the host.
    static void Report(const std::string& category, const std::string& action, const std::string& label);
    // A price as the host gets it: locale-free and as short as reads back the same float (0.99f: "0.99").
    static std::string PriceText(float price);
    // "{0}_common_common" and the like filled with `value`.
    static std::string Fill(const char* format, const std::string& value);
};
