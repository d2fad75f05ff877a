#pragma once
// [SECTION] Application event types
// Every event of the application channel. Payloads (read with AppEvent::GetValue<T>()):
//   RecruitHero, START_BATTLE, TAB_SELECTION_CHANGED, GET_NEW_CARD, CHANGE_LANGUAGE, CHANGE_WIDGET_ORDER,
//   UPDATE_CURRENCY, LANGUAGE_LOAD_FINISH, Hero_Ascended, None: no payload.
//   PAYMENT_SUCCEED, PAYMENT_FAILED: MultiValue<PayableUnit, std::string> (unit being bought, product id).
//   HERO_RELEASE_SKILL: MultiValue<HeroBase*, int> (releasing unit, skill number; 1 = main skill).
//   TAB_BUTTON_CLICKED: int page index.  PAGE_INDEX_CHANGED: int new current page index.
//   CHANGE_THEME: ThemeInfo (the selected arena theme).  UPDATE_HERO_DATA: HeroData* (the changed hero).
//   FactionFilter: FactionFilterButton* (the button that was clicked).
// Numbers are fixed: red-dot badges store them on their templates.

#include <cstdint>

enum class AppEventType : int32_t {
    None = 0,
    RecruitHero = 1,
    PAYMENT_SUCCEED = 2,
    PAYMENT_FAILED = 3,
    HERO_RELEASE_SKILL = 4,
    START_BATTLE = 5,
    TAB_BUTTON_CLICKED = 6,
    TAB_SELECTION_CHANGED = 7,
    PAGE_INDEX_CHANGED = 8,
    GET_NEW_CARD = 9,
    CHANGE_LANGUAGE = 10,
    CHANGE_WIDGET_ORDER = 11,
    UPDATE_CURRENCY = 12,
    LANGUAGE_LOAD_FINISH = 13,
    CHANGE_THEME = 14,
    UPDATE_HERO_DATA = 15,
    FactionFilter = 16,
    Hero_Ascended = 17,
};

// The name of a type as written above ("START_BATTLE"); "AppEventType(?)" for a number without a name.
const char* AppEventTypeName(AppEventType type);
