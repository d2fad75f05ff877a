/*
 * Runs PageInit on the page's first selection and keeps a reference to the controller, set by
 * Init.
 */
#include "ui/tabs/TabPage.h"

#include "ui/tabs/TabBarController.h"

void TabPage::PageDidSelect() {
    if (!isInited) {
        PageInit();
        isInited = true;
    }
    isSelected = true;
}

void TabPage::Init(TabBarController* controller) { tabCtrl_ = controller; }

TabBarController* TabPage::TabCtrl() const { return tabCtrl_.Get(); }
