/*
 * Keeps a value between two limits and sets the anchors of the fill and handle rects to match.
 * Changes to the value go through Set, which clamps, stores, updates the rects and then notifies.
 * A press or drag enters through UpdateDrag, which turns the pointer position into a fraction of
 * the area and hands it to SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    // Set returns early when the value stays the same, yet its place in the range has moved: 5 in
    // 0 to 10 sits at 0.5, but in 0 to 20 at 0.25.
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Slider::SetFillRect(RectTransform* rect) {
    fill_ = rect;
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* rect) {
    handle_ = rect;
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    // std::clamp needs its bounds in order, while min_ may be the larger of the two.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::nearbyint(v) : v;  // halves to the even neighbour
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    if (clamped == value_) return;
    value_ = clamped;
    // The rects are moved before the event goes out, so listeners find them already at the new
    // value.
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero.
    if (max_ == min_) return 0.f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float v) { SetValue(min_ + (max_ - min_) * std::clamp(v, 0.f, 1.f)); }

void Slider::UpdateVisuals() {
    const int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    const bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    const float n = NormalizedValue();
    // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
    if (RectTransform* fill = fill_.Get()) {
        glm::vec2 lo(0.f), hi(1.f);
        if (reverse) {
            lo[axis] = 1.f - n;
        } else {
            hi[axis] = n;
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handle_.Get()) {
        glm::vec2 lo(0.f), hi(1.f);
        // Equal anchors pin the handle to one point along the axis, while it still stretches
        // across the other.
        lo[axis] = hi[axis] = reverse ? 1.f - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The area the value runs over: the handle's parent, else the fill's, else the slider.
    RectTransform* area = nullptr;
    // The cast yields null when there is no such parent, which leads on to the next choice.
    if (RectTransform* handle = handle_.Get()) area = dynamic_cast<RectTransform*>(handle->Parent());
    if (area == nullptr) {
        if (RectTransform* fill = fill_.Get()) area = dynamic_cast<RectTransform*>(fill->Parent());
    }
    if (area == nullptr) area = RectTransform::Ensure(GetSceneObject());
    glm::vec2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*area, eventData.position, eventData.PressEventCamera(), local)) {
        return;
    }
    const int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    const bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    const UiRect r = area->Rect();
    const float span = r.Size()[axis];
    if (span <= 0.f) return;
    float n = std::clamp((local[axis] - r.Min()[axis]) / span, 0.f, 1.f);
    if (reverse) n = 1.f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base records the press even on a disabled slider, so the value needs its own checks
    // below.
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

// Without the threshold the value follows the pointer from the first small movement.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

}  // namespace engine
