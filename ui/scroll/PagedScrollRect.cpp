/*
 * Turns a horizontal scroll rect into pages that snap into place. Awake records the content
 * position of each page in positions_. BeginDrag stores the start position and page and restarts
 * the frame count; OnEndDrag then picks the neighbouring page for a quick swipe or the nearest one
 * otherwise, and ScrollTo slides the content there. ScrollToPage instead moves the normalized
 * scroll position to a given index. Both share slide_, so a new slide replaces the running one.
 */
#include "ui/scroll/PagedScrollRect.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Reg.h"
#include "foundation/events/EventDispatcherExtension.h"

void PagedScrollRect::Awake() {
    engine::ScrollRect* scroll = GetComponent<engine::ScrollRect>();
    scrollRect_ = scroll;
    if (scroll == nullptr || scroll->Content() == nullptr) {
        LOG_ERROR("PagedScrollRect: \"", GetSceneObject()->Name(), "\" has no scroll rect with a content");
        pages_ = 0;
        return;
    }
    screensContainer_ = scroll->Content();
    pages_ = scroll->Content()->ChildCount();
    positions_.clear();
    if (pages_ <= 1) {
        // One page: its place is where the content stands (there is no range to divide).
        if (pages_ == 1) positions_.push_back(ContentPosition());
        return;
    }
    // Each page is measured by scrolling to it: with 3 pages the normalized positions are 0, 0.5
    // and 1. The content is left at the last page.
    for (int i = 0; i < pages_; ++i) {
        scroll->SetHorizontalNormalizedPosition(float(i) / float(pages_ - 1));
        positions_.push_back(ContentPosition());
    }
}

// The content can outlive this component, and the slide would go on moving it.
void PagedScrollRect::OnDestroy() { slide_.Kill(); }

glm::vec2 PagedScrollRect::ContentPosition() const {
    engine::RectTransform* content = screensContainer_.Get();
    return content != nullptr ? content->AnchoredPosition() : glm::vec2(0.f);
}

void PagedScrollRect::Update() {
    // Counts updates, not seconds, so fastSwipeTarget is a number of frames.
    if (fastSwipeTimer_) ++fastSwipeCounter_;
}

void PagedScrollRect::BeginDrag() {
    startPosition_ = ContentPosition();
    fastSwipeCounter_ = 0;
    fastSwipeTimer_ = true;
    currentPageIndex_ = GetNearestPageIndex();
}

void PagedScrollRect::OnBeginDrag(engine::PointerEventData&) { BeginDrag(); }

void PagedScrollRect::OnDrag(engine::PointerEventData&) {
    // The first OnDrag after an ended drag takes the start state again, so the swipe is measured
    // from there.
    if (!startDrag_) return;
    BeginDrag();
    startDrag_ = false;
}

void PagedScrollRect::OnEndDrag(engine::PointerEventData&) {
    startDrag_ = true;
    engine::ScrollRect* scroll = scrollRect_.Get();
    if (scroll == nullptr || !scroll->Horizontal()) return;
    if (useFastSwipe) {
        fastSwipe_ = false;
        fastSwipeTimer_ = false;
        if (fastSwipeCounter_ <= fastSwipeTarget) {
            // Content that moved left gives a positive value and means the next page: from x = 0
            // to x = -120, moved is 120.
            const float moved = startPosition_.x - ContentPosition().x;
            if (std::fabs(moved) > float(fastSwipeThreshold)) {
                fastSwipe_ = true;
                if (moved > 0.f) {
                    NextScreenCommand();
                } else {
                    PrevScreenCommand();
                }
                return;
            }
        }
    }
    ScrollTo(FindClosestPosition(ContentPosition()));
}

void PagedScrollRect::NextScreenCommand() {
    if (currentPageIndex_ >= pages_ - 1 || currentPageIndex_ + 1 >= int(positions_.size())) return;
    ScrollTo(positions_[std::size_t(currentPageIndex_ + 1)]);
    // The target page is announced at once, before the slide ends; OnComplete later announces the
    // page nearest to where the content stopped.
    SetCurrentPage(currentPageIndex_ + 1);
}

void PagedScrollRect::PrevScreenCommand() {
    if (currentPageIndex_ <= 0 || currentPageIndex_ - 1 >= int(positions_.size())) return;
    ScrollTo(positions_[std::size_t(currentPageIndex_ - 1)]);
    SetCurrentPage(currentPageIndex_ - 1);
}

void PagedScrollRect::ScrollTo(glm::vec2 target) {
    engine::RectTransform* content = screensContainer_.Get();
    if (content == nullptr) return;
    // Left-over inertia or an older slide would write the same position as the new slide, so both
    // stop first.
    if (engine::ScrollRect* scroll = scrollRect_.Get()) scroll->StopMovement();
    slide_.Kill();
    engine::Ref<engine::RectTransform> ref(content);
    engine::Ref<PagedScrollRect> self(this);
    slide_ = engine::Tweens::To<glm::vec2>(
                 [ref] { return ref ? ref->AnchoredPosition() : glm::vec2(0.f); },
                 [ref](glm::vec2 v) {
                     if (ref) ref->SetAnchoredPosition(v);
                 },
                 target, PAGE_SWITCH_SECONDS)
                 .SetTarget(content)
                 .OnComplete([self] {
                     if (PagedScrollRect* pager = self.Get()) pager->SetCurrentPage(pager->GetNearestPageIndex());
                 });
}

void PagedScrollRect::SetCurrentPage(int index) {
    // Only tells the listeners; currentPageIndex_ keeps the page that BeginDrag stored.
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::PAGE_INDEX_CHANGED, index);
}

glm::vec2 PagedScrollRect::FindClosestPosition(glm::vec2 start) const {
    glm::vec2 best(0.f);
    float bestDistance = 0.f;
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        const float d = glm::distance(positions_[i], start);
        if (i == 0 || d < bestDistance) {
            best = positions_[i];
            bestDistance = d;
        }
    }
    return best;
}

int PagedScrollRect::GetNearestPageIndex() const {
    const glm::vec2 now = ContentPosition();
    int best = 0;
    float bestDistance = 0.f;
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        const glm::vec2 d = positions_[i] - now;
        // Squared distance gives the same order without a square root, and the strict < below
        // keeps the lower index on a tie. Pages at x = 0, -300 and -600 with the content at -170
        // give 28900, 16900 and 184900, so page 1 wins.
        const float squared = glm::dot(d, d);
        if (i == 0 || squared < bestDistance) {
            best = int(i);
            bestDistance = squared;
        }
    }
    return best;
}

void PagedScrollRect::ScrollToPage(int pageIndex, bool animated, std::function<void()> complete) {
    engine::ScrollRect* scroll = scrollRect_.Get();
    if (scroll == nullptr) return;
    // With no page or one, index 0 still passes and the target below is 0, which avoids dividing
    // by zero.
    if (pageIndex < 0 || pageIndex >= std::max(pages_, 1)) {
        LOG_ERROR("PagedScrollRect: page ", pageIndex, " is outside the ", pages_, " pages; ignored");
        return;
    }
    const float target = pages_ > 1 ? float(pageIndex) / float(pages_ - 1) : 0.f;
    scroll->StopMovement();
    slide_.Kill();
    if (!animated) {
        scroll->SetHorizontalNormalizedPosition(target);
        // Without animation complete runs inside this call; otherwise it is handed to the tween.
        if (complete) complete();
        return;
    }
    engine::Ref<engine::ScrollRect> ref(scroll);
    slide_ = engine::Tweens::To<float>(
                 [ref] { return ref ? ref->HorizontalNormalizedPosition() : 0.f; },
                 [ref](float v) {
                     if (ref) ref->SetHorizontalNormalizedPosition(v);
                 },
                 target, PAGE_SWITCH_SECONDS)
                 .SetTarget(scroll)
                 .OnComplete(std::move(complete));
}
