#pragma once
// [SECTION] PagedScrollRect
// Turns a horizontal scroll rect whose content holds one child per page into a pager: a drag snaps to
// the nearest page, a quick flick (at most fastSwipeTarget frames and more than fastSwipeThreshold
// content units) moves one page its way, and every page reached is announced as PAGE_INDEX_CHANGED on
// Reg::EventDispatcher (a flick announces the new page at once and again when the slide ends).
//
// The page positions are taken once, when the component awakes, from the content's children then.
// A pager of one page has one position and never divides by it. Indices outside the pages are logged
// and ignored. Main thread only.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class PagedScrollRect : public engine::Cloneable<PagedScrollRect>,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    static constexpr float PAGE_SWITCH_SECONDS = 0.25f;  // every page slide of the home screen

    bool useFastSwipe = true;
    int fastSwipeThreshold = 100;  // content units
    int fastSwipeTarget = 30;      // frames

    // Moves to a page by code: animated, the view slides for PAGE_SWITCH_SECONDS and then `complete`
    // runs; otherwise it jumps and `complete` runs before this returns. Sends no event.
    void ScrollToPage(int pageIndex, bool animated, std::function<void()> complete = {});

    int Pages() const { return pages_; }
    const std::vector<glm::vec2>& Positions() const { return positions_; }
    int CurrentPageIndex() const { return currentPageIndex_; }  // nearest page when the last drag began
    int GetNearestPageIndex() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void BeginDrag();
    void NextScreenCommand();
    void PrevScreenCommand();
    void ScrollTo(glm::vec2 target);
    void SetCurrentPage(int index);
    glm::vec2 FindClosestPosition(glm::vec2 start) const;
    glm::vec2 ContentPosition() const;

    engine::Ref<engine::ScrollRect> scrollRect_;
    engine::Ref<engine::RectTransform> screensContainer_;
    int pages_ = 4;
    bool fastSwipeTimer_ = false;
    int fastSwipeCounter_ = 0;
    std::vector<glm::vec2> positions_;
    bool startDrag_ = true;
    glm::vec2 startPosition_{0.f};
    int currentPageIndex_ = 0;
    bool fastSwipe_ = false;
    engine::Tween slide_;
};
