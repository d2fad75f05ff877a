#pragma once
// [SECTION] GuideKeys
// The preference keys of the one-time guides (CPlayerPrefs; a boolean is stored as 1 or 0).

struct GuideKeys {
    static constexpr const char* FirstRecruit = "first_recruit_guide";
    static constexpr const char* CommonRecruit = "common_recruit_guide";
    static constexpr const char* FirstBattle = "first_battle_guide";
    static constexpr const char* DragAndDrop = "drag_drop_guide";
    static constexpr const char* FailGuide = "fail_guide";
    static constexpr const char* First6Heroes = "First6Heroes";
    static constexpr const char* FreeHeroLevel = "free_hero_level";
    static constexpr const char* FirstMerge = "first_merge";
};
