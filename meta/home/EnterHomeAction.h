#pragma once
// [SECTION] EnterHomeAction
// Requests carried from the battle scene and dialogs to the next arrival at home: a tab page to open and
// the tavern to open. Each is consumed once, by Do() on the home page's arrival. Both live for the
// process (ProcessState: -1 and false at start).
#include <functional>

#include "meta/home/TabPosition.h"

class EnterHomeAction {
public:
    static void EnterSpecifiedPage(TabPosition tabPosition);
    static void OpenTavern();
    static int EnterHomePageIndex();  // -1: none
    static bool IsOpenTavern();

    // Runs the pending requests: the page through `gotoPage`, the tavern through `openTavern` (either
    // may be empty: the request is consumed all the same). True when any ran.
    static bool Do(const std::function<void(int)>& gotoPage, const std::function<void()>& openTavern);
};
