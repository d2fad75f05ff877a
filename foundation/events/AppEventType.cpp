/*
 * Turns an event type into readable text, which AppEvent puts into its payload error messages. The
 * results are string literals, so they stay valid for the whole run and no caller frees them.
 */
#include "foundation/events/AppEventType.h"

const char* AppEventTypeName(AppEventType type) {
    // There is no default label, so compilers that warn about unhandled enumerators can report a
    // new type that has no name here.
    switch (type) {
        case AppEventType::None: return "None";
        case AppEventType::RecruitHero: return "RecruitHero";
        case AppEventType::PAYMENT_SUCCEED: return "PAYMENT_SUCCEED";
        case AppEventType::PAYMENT_FAILED: return "PAYMENT_FAILED";
        case AppEventType::HERO_RELEASE_SKILL: return "HERO_RELEASE_SKILL";
        case AppEventType::START_BATTLE: return "START_BATTLE";
        case AppEventType::TAB_BUTTON_CLICKED: return "TAB_BUTTON_CLICKED";
        case AppEventType::TAB_SELECTION_CHANGED: return "TAB_SELECTION_CHANGED";
        case AppEventType::PAGE_INDEX_CHANGED: return "PAGE_INDEX_CHANGED";
        case AppEventType::GET_NEW_CARD: return "GET_NEW_CARD";
        case AppEventType::CHANGE_LANGUAGE: return "CHANGE_LANGUAGE";
        case AppEventType::CHANGE_WIDGET_ORDER: return "CHANGE_WIDGET_ORDER";
        case AppEventType::UPDATE_CURRENCY: return "UPDATE_CURRENCY";
        case AppEventType::LANGUAGE_LOAD_FINISH: return "LANGUAGE_LOAD_FINISH";
        case AppEventType::CHANGE_THEME: return "CHANGE_THEME";
        case AppEventType::UPDATE_HERO_DATA: return "UPDATE_HERO_DATA";
        case AppEventType::FactionFilter: return "FactionFilter";
        case AppEventType::Hero_Ascended: return "Hero_Ascended";
    }
    // Reached by a value cast from a number without an enumerator, such as 18.
    return "AppEventType(?)";
}
