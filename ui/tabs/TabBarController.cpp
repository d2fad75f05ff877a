/*
 * Keeps one page selected and brings the page objects, the pager, the tab bar and the idle camera
 * into line with it. A press enters at OnTabButtonClicked and has to slide the pager; a swipe
 * enters at OnSwipedTo, where the pager is already moving itself. Both then go through
 * SetSelectedPage, which loads and shows pages, and ScrollTabBarSelection, which moves the
 * highlight and starts the isSwitching_ lock. AutoSelect makes the first selection by the same two
 * steps. Start must size tabPages_ before any of this, since loading and hiding go by its length.
 */
#include "ui/tabs/TabBarController.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Reg.h"
#include "foundation/events/AppEvent.h"
#include "foundation/timer/Timer.h"
#include "ui/dialog/Dialog.h"
#include "ui/tabs/IdleCamera.h"

namespace {

struct HomeRefs {
    engine::Ref<TabBarController> instance;
    engine::Ref<engine::RectTransform> coin, gem, heroBar;
};

// The holder is made on the first call, so the static accessors work before a controller awakes
// and then return null.
HomeRefs& Home() {
    static engine::ProcessLocal<HomeRefs> refs("ui.TabBarController.statics");
    return *refs;
}

std::optional<glm::vec3> PositionOf(engine::RectTransform* rect) {
    if (rect == nullptr) return std::nullopt;
    return rect->Position();
}

}  // namespace

TabBarController* TabBarController::Instance() { return Home().instance.Get(); }
engine::RectTransform* TabBarController::CoinTarget() { return Home().coin.Get(); }
engine::RectTransform* TabBarController::GemTarget() { return Home().gem.Get(); }
engine::RectTransform* TabBarController::HeroBarTarget() { return Home().heroBar.Get(); }
std::optional<glm::vec3> TabBarController::CoinTargetPosition() { return PositionOf(CoinTarget()); }
std::optional<glm::vec3> TabBarController::GemTargetPosition() { return PositionOf(GemTarget()); }
std::optional<glm::vec3> TabBarController::HeroBarTargetPosition() { return PositionOf(HeroBarTarget()); }

// The instance can be found from here on, but the three targets are filled only in Start. A
// controller that awakes later replaces the earlier one.
void TabBarController::Awake() { Home().instance = this; }

void TabBarController::Start() {
    Home().coin = coinTarget;
    Home().gem = gemTarget;
    Home().heroBar = heroBarTarget;
    // One empty slot per container; a slot is filled by LoadPageIfNecessary, and Page returns null
    // until then.
    tabPages_.assign(tabPageContainers.size(), engine::Ref<TabPage>());
    const float height = float(engine::Screen::Height());
    // Width over height decides: 1536 x 2048 gives 0.75 and is widened, 1080 x 1920 gives about
    // 0.56 and keeps the template's width. The height test prevents a division by zero.
    if (height > 0.f && float(engine::Screen::Width()) / height >= 0.7f) {
        // A tablet-like shape: wider pages.
        for (const auto& ref : tabPageContainers) {
            if (engine::RectTransform* container = ref.Get()) {
                container->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, 1440.f);
            }
        }
    }
    StartRoutine(AutoSelect(HomePageIndex, false), "TabBarController.autoSelect");
    tabListener_ = EventListener::Bind(this, &TabBarController::OnTabButtonClickedEvent);
    pageListener_ = EventListener::Bind(this, &TabBarController::OnPageChanged);
    Reg::EventDispatcher.AddEventListener(AppEventType::TAB_BUTTON_CLICKED, tabListener_, 0);
    Reg::EventDispatcher.AddEventListener(AppEventType::PAGE_INDEX_CHANGED, pageListener_, 0);
}

void TabBarController::OnDestroy() {
    if (!tabListener_.IsEmpty()) Reg::EventDispatcher.RemoveEventListener(AppEventType::TAB_BUTTON_CLICKED, tabListener_);
    if (!pageListener_.IsEmpty()) Reg::EventDispatcher.RemoveEventListener(AppEventType::PAGE_INDEX_CHANGED, pageListener_);
}

engine::Routine TabBarController::AutoSelect(int pageIndex, bool animated) {
    // At start selectedIndex_ is -1, so this extra frame is skipped and the selection happens at
    // the end of the current frame.
    if (selectedIndex_ == pageIndex) co_await engine::WaitNextFrame{};
    co_await engine::WaitEndOfFrame{};
    // The page must be loaded before the pager moves: an unanimated ScrollToPage runs the
    // completion before it returns, and PageAnimationComplete would be missed if Page still gave
    // null.
    SetSelectedPage(pageIndex);
    if (PagedScrollRect* pager = pagedScrollRect.Get()) pager->ScrollToPage(pageIndex, animated, AnimationCompleteOf(pageIndex));
    ScrollTabBarSelection(pageIndex, animated);
}

std::function<void()> TabBarController::AnimationCompleteOf(int pageIndex) {
    engine::Ref<TabBarController> self(this);
    return [self, pageIndex] {
        if (TabBarController* controller = self.Get()) {
            if (TabPage* page = controller->Page(pageIndex)) page->PageAnimationComplete();
        }
    };
}

bool TabBarController::InRange(int pageIndex, const char* what) const {
    // A page needs both a container and a prefab: with five containers and four prefabs, index 4
    // is refused.
    if (pageIndex >= 0 && pageIndex < int(tabPageContainers.size()) && pageIndex < int(tabPagePrefabs.size())) return true;
    LOG_ERROR("TabBarController: ", what, " to page ", pageIndex, ", which does not exist (", tabPageContainers.size(),
              " pages); ignored");
    return false;
}

void TabBarController::OnTabButtonClickedEvent(AppEvent& evt) { OnTabButtonClicked(evt.GetValue<int>()); }

void TabBarController::OnPageChanged(AppEvent& evt) { OnSwipedTo(evt.GetValue<int>()); }

void TabBarController::OnTabButtonClicked(int pageIndex) {
    if (!InRange(pageIndex, "a tab press")) return;
    // Tested before the dialogs are closed, so a press that is ignored leaves them open.
    if (isSwitching_ || pageIndex == selectedIndex_) return;
    Dialog<>::CloseAllDialogs(true);
    SetSelectedPage(pageIndex);
    if (PagedScrollRect* pager = pagedScrollRect.Get()) pager->ScrollToPage(pageIndex, true, AnimationCompleteOf(pageIndex));
    ScrollTabBarSelection(pageIndex, true);
}

void TabBarController::OnSwipedTo(int pageIndex) {
    if (!InRange(pageIndex, "a swipe")) return;
    // The lock is not consulted here, so a swipe during a slide still counts. When a flick
    // announces its page a second time, SetSelectedPage returns at once, but the call below starts
    // the lock time afresh.
    SetSelectedPage(pageIndex);
    ScrollTabBarSelection(pageIndex, true);
}

void TabBarController::SetSelectedPage(int pageIndex) {
    if (pageIndex == selectedIndex_) return;
    // Order matters: the old page is told while selectedIndex_ still names it, the index changes
    // before loading because HideNotShow works from it, and PageDidSelect comes last because the
    // page may not exist earlier.
    if (TabPage* old = Page(selectedIndex_)) old->PageDidUnselect();
    selectedIndex_ = pageIndex;
    LoadPageIfNecessary(pageIndex);
    if (TabPage* page = Page(pageIndex)) page->PageDidSelect();
    // From page 2 this loads page 1 after 0.2 s and page 3 after 0.3 s, so the two are not made in
    // the same step. Neighbours beyond either end are dropped by SchedulePreload.
    SchedulePreload(selectedIndex_ - 1, 0.2f);
    SchedulePreload(selectedIndex_ + 1, 0.3f);
    engine::Services::Get<IIdleCamera>().CameraMove(pageIndex);
}

void TabBarController::LoadPageIfNecessary(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= int(tabPages_.size())) return;
    if (!tabPages_[std::size_t(pageIndex)]) {
        engine::RectTransform* container = tabPageContainers[std::size_t(pageIndex)].Get();
        TabPage* page = pageIndex < int(tabPagePrefabs.size())
                            ? tabPagePrefabs[std::size_t(pageIndex)].Instantiate(container != nullptr ? container->GetSceneObject() : nullptr)
                            : nullptr;
        // Init comes before PageInit so that the page can already reach its controller through
        // TabCtrl there.
        if (page != nullptr) page->Init(this);
        tabPages_[std::size_t(pageIndex)] = page;
    }
    // Visibility follows the selection, not the page just loaded. If a preload of page 3 comes due
    // after the user has moved to page 0, page 3 is made but hidden at once.
    HideNotShow(selectedIndex_);
    if (TabPage* page = Page(pageIndex)) page->PageInit();
}

void TabBarController::SchedulePreload(int pageIndex, float delay) {
    if (pageIndex < 0 || pageIndex >= int(tabPages_.size()) || tabPages_[std::size_t(pageIndex)]) return;
    engine::Ref<TabBarController> self(this);
    // The timer is not cancelled when the selection changes. If the page has been loaded in the
    // meantime, no second one is made, but its PageInit runs again.
    Timer::Schedule(delay, [self, pageIndex] {
        if (TabBarController* controller = self.Get()) controller->LoadPageIfNecessary(pageIndex);
    }, this);
}

void TabBarController::HideNotShow(int selectIndex) {
    for (int i = 0; i < int(tabPages_.size()); ++i) {
        TabPage* page = tabPages_[std::size_t(i)].Get();
        if (page == nullptr) continue;
        // With five pages and page 4 selected, pages 3 and 4 are shown, and page 2 as the home
        // page; 0 and 1 are hidden.
        const bool shown = (i >= selectIndex - 1 && i <= selectIndex + 1) || i == HomePageIndex;
        page->GetSceneObject()->SetActive(shown);
    }
}

void TabBarController::ScrollTabBarSelection(int pageIndex, bool animated) {
    if (TabBar* bar = tabBar.Get()) bar->SetSelection(pageIndex, animated);
    isSwitching_ = true;
    // The earlier timer has to go, or it would end the new lock too soon: switches at 0 s and 0.2
    // s would unlock at 0.25 s instead of 0.45 s.
    if (switching_.IsRunning()) StopRoutine(switching_);
    engine::Ref<TabBarController> self(this);
    switching_ = Timer::Schedule(PageSwitchAnimationDuration, [self] {
        if (TabBarController* controller = self.Get()) controller->isSwitching_ = false;
    }, this);
}

// Without the null test, a null page would count as current whenever the selected page is not
// loaded.
bool TabBarController::IsCurrentPage(const TabPage* page) const { return page != nullptr && Page(selectedIndex_) == page; }

TabPage* TabBarController::Page(int index) const {
    return index >= 0 && index < int(tabPages_.size()) ? tabPages_[std::size_t(index)].Get() : nullptr;
}
