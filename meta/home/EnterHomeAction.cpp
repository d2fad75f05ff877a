/*
 * Holds one page request and one tavern request in process-wide state until Do consumes them. A
 * newer page request replaces an older one.
 */
#include "meta/home/EnterHomeAction.h"

#include "engine/core/ProcessState.h"

namespace {

struct Pending {
    int pageIndex = -1;
    bool openTavern = false;
};

Pending& State() {
    static engine::ProcessLocal<Pending> state("EnterHomeAction");
    return state.Get();
}

}  // namespace

void EnterHomeAction::EnterSpecifiedPage(TabPosition tabPosition) { State().pageIndex = static_cast<int>(tabPosition); }
void EnterHomeAction::OpenTavern() { State().openTavern = true; }
int EnterHomeAction::EnterHomePageIndex() { return State().pageIndex; }
bool EnterHomeAction::IsOpenTavern() { return State().openTavern; }

bool EnterHomeAction::Do(const std::function<void(int)>& gotoPage, const std::function<void()>& openTavern) {
    bool ran = false;
    if (State().pageIndex != -1) {
        const int index = State().pageIndex;
        // Cleared before the callback, so a page requested from inside it waits for the next Do
        // instead of being lost.
        State().pageIndex = -1;
        if (gotoPage) gotoPage(index);
        ran = true;
    }
    // Checked after the page callback, so the tavern opens over the new page.
    if (State().openTavern) {
        State().openTavern = false;
        if (openTavern) openTavern();
        return true;
    }
    return ran;
}
