#pragma once
// [SECTION] TabPage
// One full-screen page of the home screen, made from its template the first time the tab controller
// needs it and never destroyed while the home screen lives (only shown and hidden). Hooks as the
// controller calls them:
//   PageInit               every time the page is loaded or reloaded into view (every selection and
//                          neighbour preload; twice on the first selection)
//   PageDidSelect          the page became the selected one (runs PageInit once, the first time)
//   PageDidUnselect        another page was selected
//   PageAnimationComplete  the pager arrived at the page after a tab press or at start
#include "engine/core/Ref.h"
#include "foundation/singleton/BremForDebug.h"

class TabBarController;

class TabPage : public BremForDebug {
public:
    virtual void PageInit() {}
    virtual void PageDidSelect();
    virtual void PageDidUnselect() { isSelected = false; }
    virtual void PageAnimationComplete() {}
    void Init(TabBarController* controller);

    TabBarController* TabCtrl() const;
    bool isSelected = false;
    bool isInited = false;

private:
    engine::Ref<TabBarController> tabCtrl_;
};
