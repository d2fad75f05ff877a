/*
 * Turns tab presses into TAB_BUTTON_CLICKED events and shows the selection it is given. A press
 * runs from the TabButton's callback through OnButtonSelected to the dispatcher; if
 * TabBarController accepts it, SetSelection comes back and moves the highlight. selectedIndex_
 * changes only there, so a refused press leaves the bar as it was. Start hooks up the buttons, the
 * scroll rect and the dispatcher, and OnDestroy detaches the last two.
 */
#include "ui/tabs/TabBar.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Reg.h"
#include "foundation/events/AppEvent.h"
#include "foundation/events/EventDispatcherExtension.h"
#include "ui/buttons/UiSound.h"

void TabBar::GotoPage(int pageIndex) {
    // The range is checked only against a cached bar: with five buttons, 4 passes and 5 is
    // dropped. With no bar the event goes out unchecked, and TabBarController::InRange refuses a
    // bad index.
    if (TabBar* bar = CachedInstance(); bar != nullptr && (pageIndex < 0 || pageIndex >= int(bar->tabButtons.size()))) {
        LOG_ERROR("TabBar::GotoPage: no tab ", pageIndex, " among ", bar->tabButtons.size(), "; ignored");
        return;
    }
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::TAB_BUTTON_CLICKED, pageIndex);
}

void TabBar::Awake() {
    if (CachedInstance() == nullptr) m_ins = this;
}

void TabBar::Start() {
    for (int i = 0; i < int(tabButtons.size()); ++i) {
        if (TabButton* button = tabButtons[std::size_t(i)].Get()) {
            // The index handed out is the place in tabButtons, so an empty entry still uses up its
            // number. The callback holds a Ref and looks the bar up on each press instead of
            // relying on a raw pointer.
            engine::Ref<TabBar> self(this);
            button->SetOnSelection(i, [self](int index) {
                if (TabBar* bar = self.Get()) bar->OnButtonSelected(index);
            });
        }
    }
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scrollListener_ = engine::Delegate<void(glm::vec2)>::FromFunction(
            [self = engine::Ref<TabBar>(this)](glm::vec2) {
                if (TabBar* bar = self.Get()) bar->AdjustOverlayPosition();
            },
            this);
        scroll->OnValueChanged().AddListener(scrollListener_);
    }
    selectionListener_ = EventListener::Bind(this, &TabBar::OnButtonClickedEvent);
    Reg::EventDispatcher.AddEventListener(AppEventType::TAB_SELECTION_CHANGED, selectionListener_, 0);
}

void TabBar::OnDestroy() {
    // Both listeners stay empty until Start, so a bar destroyed before that has nothing to remove.
    if (engine::ScrollRect* scroll = scrollRect.Get(); scroll != nullptr && !scrollListener_.IsEmpty()) {
        scroll->OnValueChanged().RemoveListener(scrollListener_);
    }
    if (!selectionListener_.IsEmpty()) {
        Reg::EventDispatcher.RemoveEventListener(AppEventType::TAB_SELECTION_CHANGED, selectionListener_);
    }
}

void TabBar::OnButtonSelected(int pageIndex) {
    if (pageIndex != selectedIndex_) engine::Services::Get<IUiSound>().TabClick();
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::TAB_BUTTON_CLICKED, pageIndex);
}

void TabBar::OnButtonClickedEvent(AppEvent& evt) { OnButtonSelected(evt.GetValue<int>()); }

void TabBar::SetSelection(int pageIndex, bool animated) {
    if (pageIndex == selectedIndex_) return;
    // The old button is reset while selectedIndex_ still names it. At the first selection it is -1
    // and there is none.
    if (selectedIndex_ >= 0 && selectedIndex_ < int(tabButtons.size())) {
        if (TabButton* old = tabButtons[std::size_t(selectedIndex_)].Get()) old->SetSelected(false, animated);
    }
    selectedIndex_ = pageIndex;
    if (pageIndex >= 0 && pageIndex < int(tabButtons.size())) {
        if (TabButton* now = tabButtons[std::size_t(pageIndex)].Get()) now->SetSelected(true, animated);
    }
}

void TabBar::AdjustOverlayPosition() {
    engine::ScrollRect* scroll = scrollRect.Get();
    engine::Image* image = overlay.Get();
    if (scroll == nullptr || image == nullptr) return;
    engine::RectTransform* view =
        scroll->Viewport() != nullptr ? scroll->Viewport() : engine::RectTransform::Of(scroll->GetSceneObject());
    engine::RectTransform* rect = engine::RectTransform::Of(image->GetSceneObject());
    if (view == nullptr || rect == nullptr) return;
    // The overlay's travel is the view's width less its own: in a view 1000 wide, scroll positions
    // 0, 0.5 and 1 give x = 0, 450 and 900.
    const float x = (view->Size().x - OverlayWidth) * scroll->HorizontalNormalizedPosition();
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}
