#pragma once
// [SECTION] TabBarController
// The home screen: a row of full-screen pages side by side in a horizontal pager with a tab bar at the
// bottom. Each page is made from its template the first time it is needed (the home page, index 2, at
// the end of the first frame), its neighbours 0.2 s and 0.3 s after a selection; pages more than one
// step from the selection (other than the home page) are hidden. A tab press (TAB_BUTTON_CLICKED)
// closes the open dialogs and slides the pager; a swipe (PAGE_INDEX_CHANGED) keeps them. Presses within
// PageSwitchAnimationDuration of a switch are ignored. Page indices with no page are logged and ignored.
//
// Instance and the three static targets (the coin counter, the gem counter, the hero bar: where the
// currency flights go) are weak: they read as absent once the controller is gone.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "foundation/events/IEventDispatcher.h"
#include "ui/scroll/PagedScrollRect.h"
#include "ui/tabs/TabBar.h"
#include "ui/tabs/TabPage.h"

namespace engine {
class RectTransform;
}

class TabBarController : public engine::Cloneable<TabBarController> {
public:
    static constexpr int HomePageIndex = 2;
    static constexpr float PageSwitchAnimationDuration = PagedScrollRect::PAGE_SWITCH_SECONDS;

    // [SECTION] Set on the template
    engine::Ref<engine::RectTransform> coinTarget, gemTarget, heroBarTarget;
    engine::Ref<PagedScrollRect> pagedScrollRect;
    std::vector<engine::Ref<engine::RectTransform>> tabPageContainers;  // one per page; their number is the tab count
    std::vector<engine::TemplateRef<TabPage>> tabPagePrefabs;
    engine::Ref<TabBar> tabBar;

    // [SECTION] The live home screen (null / nullopt once it is gone)
    static TabBarController* Instance();
    static engine::RectTransform* CoinTarget();
    static engine::RectTransform* GemTarget();
    static engine::RectTransform* HeroBarTarget();
    static std::optional<glm::vec3> CoinTargetPosition();
    static std::optional<glm::vec3> GemTargetPosition();
    static std::optional<glm::vec3> HeroBarTargetPosition();

    // [SECTION] Use
    void JumpToIndex(int index) { OnTabButtonClicked(index); }
    int GetSelectPage() const { return selectedIndex_; }
    bool IsCurrentPage(const TabPage* page) const;
    void SendAnalytics(int) {}
    int TabCount() const { return int(tabPageContainers.size()); }
    TabPage* Page(int index) const;  // null while not loaded
    bool IsSwitching() const { return isSwitching_; }

    void OnTabButtonClickedEvent(AppEvent& evt);
    void OnPageChanged(AppEvent& evt);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine AutoSelect(int pageIndex, bool animated);
    void OnTabButtonClicked(int pageIndex);
    void OnSwipedTo(int pageIndex);
    bool InRange(int pageIndex, const char* what) const;
    void SetSelectedPage(int pageIndex);
    void LoadPageIfNecessary(int pageIndex);
    void SchedulePreload(int pageIndex, float delay);
    void HideNotShow(int selectIndex);
    void ScrollTabBarSelection(int pageIndex, bool animated);
    std::function<void()> AnimationCompleteOf(int pageIndex);

    std::vector<engine::Ref<TabPage>> tabPages_;
    int selectedIndex_ = -1;
    bool isSwitching_ = false;
    engine::RoutineHandle switching_;
    EventListener tabListener_, pageListener_;
};
