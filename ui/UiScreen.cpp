/*
 * Passes the component on to ScreenHelper, which applies the scaling rule.
 */
#include "ui/UiScreen.h"

#include "foundation/util/ScreenHelper.h"

void UiScreen::HighlyAdapted(engine::Component& component) { ScreenHelper::HighlyAdapted(&component); }
