#pragma once
// [SECTION] TabBar
// The home screen's row of tab buttons in a horizontal scroll area, with an overlay that slides with
// the bar's scroll position. A press on a tab asks for the tab sound (unless it is the selected one)
// and sends TAB_BUTTON_CLICKED; the tab controller answers with SetSelection.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Delegate.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/singleton/BremSingleton.h"
#include "ui/tabs/TabButton.h"

namespace engine {
class Image;
class ScrollRect;
}  // namespace engine

class TabBar : public BremSingleton<TabBar> {
public:
    static constexpr float OverlayWidth = 100.f;

    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<engine::Ref<TabButton>> tabButtons;  // in page order
    engine::Ref<engine::Image> overlay;

    // Switches pages from anywhere: sends TAB_BUTTON_CLICKED. An index with no tab (while a bar lives)
    // is logged and ignored.
    static void GotoPage(int pageIndex);
    void SetSelection(int pageIndex, bool animated);
    void OnButtonSelected(int pageIndex);
    void OnButtonClickedEvent(AppEvent& evt);
    void AdjustOverlayPosition();
    int SelectedIndex() const { return selectedIndex_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int selectedIndex_ = -1;
    EventListener selectionListener_;
    engine::Delegate<void(glm::vec2)> scrollListener_;
};
