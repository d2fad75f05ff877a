/*
 * Scrolls a content rect within a view rect by dragging, wheel, inertia and elastic spring-back.
 * Handlers and LateUpdate first call UpdateBounds, which caches both rects in the view's local
 * space, then work out an anchored position, correct it with CalculateOffset where the movement
 * type calls for it, and apply it through SetContentAnchoredPosition. LateUpdate also measures
 * velocity_ during a drag, spends it after release, and compares with the values stored last time
 * to decide whether to notify listeners. CalculateOffset reads the cached bounds, so they must be
 * current when it runs.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {

// Critically damped spring towards `target` (the usual game "smooth damp").
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below defined for a smooth time of 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step reached or passed the target from either side; the value then stops on
    // the target with a velocity of 0 instead of swinging past.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0.f ? (output - target) / deltaTime : 0.f;
    }
    return output;
}

glm::mat4 LocalMatrix(const Transform& t) {
    // Applied right to left: scale, then rotation, then translation.
    return glm::translate(glm::mat4(1.f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
           glm::scale(glm::mat4(1.f), t.LocalScale());
}

// The inverse of a matrix with a scale of 0 holds infinities or NaN, which this detects.
bool Finite(const glm::mat4& m) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            if (!std::isfinite(m[c][r])) return false;
        }
    }
    return true;
}

}  // namespace

// Copies the settings, the references and the listeners. Drag state, velocity, cached bounds and
// previous values are not taken over, so a copy made during a drag is not itself being dragged.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Cloneable<ScrollRect>(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_),
      onValueChanged_(other.onValueChanged_) {}

RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport_.Get()) return *v;
    // With no viewport set, the object's own rect is the view; Ensure gives it a RectTransform if
    // it has none, so this const call can change the object.
    return *RectTransform::Ensure(GetSceneObject());
}

// Chains the local placements from `from` up to the view, so the view's own scale never has to be
// undone: a dialog's frame opens from a scale of 0, where the view's world placement has no inverse.
// Only a content outside the view's subtree goes through the world, and then only while the view has
// an area on the screen.
bool ScrollRect::ToViewSpace(const Transform* from, glm::mat4& toView) const {
    const Transform& view = ViewRect();
    toView = glm::mat4(1.f);
    for (const Transform* t = from; t != nullptr; t = t->Parent()) {
        if (t == &view) return Finite(toView);
        // Each ancestor's matrix goes on the left, so a point passes through the innermost
        // placement first. Starting at the view itself yields the identity.
        toView = LocalMatrix(*t) * toView;
    }
    if (from == nullptr) return false;
    toView = glm::inverse(view.LocalToWorldMatrix()) * from->LocalToWorldMatrix();
    return Finite(toView);
}

// The first LateUpdate after enabling then only records values and notifies nobody.
void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable() {
    // A drag cut short by disabling must not resume, nor its speed carry on, when the object is
    // enabled again.
    dragging_ = false;
    velocity_ = {0.f, 0.f};
}

void ScrollRect::UpdateBounds() {
    const UiRect view = ViewRect().Rect();
    viewBounds_ = {view.Min(), view.Max()};
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        contentBounds_ = {};
        return;
    }
    glm::mat4 toView;
    if (!ToViewSpace(content, toView)) {
        // No way into the view's space: the content counts as lying on the view, so nothing moves.
        contentBounds_ = viewBounds_;
        return;
    }
    const UiRect rect = content->Rect();
    // Starts inside out, so the first corner replaces both limits.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    // All four corners are needed because a rotated content can have its extremes at any of them.
    for (const glm::vec2 corner : {rect.Min(), rect.Max(), glm::vec2(rect.Min().x, rect.Max().y), glm::vec2(rect.Max().x, rect.Min().y)}) {
        const glm::vec2 p(toView * glm::vec4(corner, 0.f, 1.f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // A content smaller than the view is treated as the view's size, placed by its pivot.
    glm::vec2 size = hi - lo;
    glm::vec2 center = (lo + hi) * 0.5f;
    const glm::vec2 excess = viewBounds_.Size() - size;
    const glm::vec2 pivot = content->Pivot();
    // Example: a view from -50 to 50 and a content from -10 to 50 with pivot y 1. The excess is
    // 40, so the centre moves from 20 to 0 and the size becomes 100: the content lies exactly on
    // the view and is not pulled away from the top.
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0.f) {
            center[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = viewBounds_.Size()[a];
        }
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the extra move that would close a gap between content and view once the content has
// moved by delta. For a view from 0 to 100 and a content from 0 to 300 moved by 20, the left gap
// gives -20. Axes that do not scroll give 0.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.f);
    if (movementType_ == MovementType::Unrestricted) return offset;
    glm::vec2 min = contentBounds_.min, max = contentBounds_.max;
    if (horizontal_) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = viewBounds_.max.x - max.x;
        const float minOffset = viewBounds_.min.x - min.x;
        // UpdateBounds makes the content at least as large as the view, so gaps on both sides
        // cannot be open together. The small tolerance ignores rounding.
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = viewBounds_.max.y - max.y;
        const float minOffset = viewBounds_.min.y - min.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    // Grows ever more slowly and stays below the view size: an overshoot of 100 in a view of 200
    // gives about 43. The sign follows the overshoot.
    return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize *
           (overStretching < 0.f ? -1.f : 1.f);
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    const glm::vec2 current = content->AnchoredPosition();
    // An axis that does not scroll keeps its present value, whatever the caller worked out.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        // The content has moved, so the cached bounds are out of date.
        UpdateBounds();
    }
}

// [SECTION] Pointer handlers

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // A press alone stops a coasting content, before any drag begins.
    velocity_ = {0.f, 0.f};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || content_.Get() == nullptr) return;
    UpdateBounds();
    pointerStartLocalCursor_ = {0.f, 0.f};
    if (!RectTransform::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position, eventData.PressEventCamera(),
                                                           pointerStartLocalCursor_)) {
        return;  // a view with no area on the screen: there is nothing to drag
    }
    // OnDrag works from this position and the pointer's start rather than adding up steps, so
    // corrections at the edge do not build up during the drag.
    contentStartPosition_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerButton::Left || !IsActiveAndEnabled() || content_.Get() == nullptr) return;
    glm::vec2 localCursor;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position, eventData.PressEventCamera(),
                                                           localCursor)) {
        return;
    }
    UpdateBounds();
    const glm::vec2 pointerDelta = localCursor - pointerStartLocalCursor_;
    glm::vec2 position = contentStartPosition_ + pointerDelta;
    // The cached bounds belong to the current position, so the offset is asked for the move from
    // there, not from the start of the drag.
    const glm::vec2 offset = CalculateOffset(position - content_->AnchoredPosition());
    position += offset;
    // The offset has put the content back at the edge; elastic movement gives part of the
    // overshoot back. Dragged 100 past the edge of a view of 200, the content shows about 43 past
    // it.
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, viewBounds_.Size().x);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, viewBounds_.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // velocity_ is kept, and LateUpdate lets the content coast on it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || content_.Get() == nullptr) return;
    UpdateBounds();
    glm::vec2 delta = eventData.scrollDelta;
    // A positive wheel y therefore lowers the content's anchored position.
    delta.y *= -1.f;
    // With a single scrolling axis the larger wheel component drives it, so a sideways wheel also
    // moves a vertical list.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    glm::vec2 position = content_->AnchoredPosition() + delta * scrollSensitivity_;
    // Only clamped movement is corrected at once. An elastic content may pass the edge here, and
    // LateUpdate springs it back.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// [SECTION] Frame

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    UpdateBounds();
    // Unscaled, so scrolling goes on at its normal speed when game time is slowed or stopped.
    const float dt = Time::UnscaledDeltaTime();
    const glm::vec2 offset = CalculateOffset({0.f, 0.f});
    if (dt > 0.f && !dragging_ && (offset != glm::vec2(0.f) || velocity_ != glm::vec2(0.f))) {
        glm::vec2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Past an edge the spring takes over from inertia on that axis, starting with the
            // speed the content already has.
            if (movementType_ == MovementType::Elastic && offset[axis] != 0.f) {
                float speed = velocity_[axis];
                position[axis] = SmoothDamp(content->AnchoredPosition()[axis], content->AnchoredPosition()[axis] + offset[axis],
                                            speed, elasticity_, dt);
                // Cuts the long tail of the motion, so that the speed becomes exactly 0 and the
                // test above can end the work.
                if (std::fabs(speed) < 1.f) speed = 0.f;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // The rate is the share of speed kept per second, whatever the frame length: at
                // 0.5, a speed of 100 is 50 after one second.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (std::fabs(velocity_[axis]) < 1.f) velocity_[axis] = 0.f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.f;
            }
        }
        // Also pulls the content back when a change of size, not a scroll, left a gap, since a
        // non-zero offset alone leads here.
        if (movementType_ == MovementType::Clamped) {
            position += CalculateOffset(position - content->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.f) {
        // Needs the position of the previous update, so it must run before UpdatePrevData replaces
        // it.
        const glm::vec2 newVelocity = (content->AnchoredPosition() - prevPosition_) / dt;
        // Smooths uneven pointer movement: a frame of 0.02 s takes over 20% of the new speed, one
        // of 0.1 s or more all of it.
        velocity_ += (newVelocity - velocity_) * std::min(1.f, dt * 10.f);
    }
    // A change of size counts as well as a move, because either can alter the normalised position.
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        content->AnchoredPosition() != prevPosition_) {
        if (hasPrev_) onValueChanged_.Invoke(NormalizedPosition());
        UpdatePrevData();
    }
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* content = content_.Get()) prevPosition_ = content->AnchoredPosition();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

// [SECTION] Normalised position

float ScrollRect::HorizontalNormalizedPosition() {
    UpdateBounds();
    const float hidden = contentBounds_.Size().x - viewBounds_.Size().x;
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0.001f) return viewBounds_.min.x > contentBounds_.min.x ? 1.f : 0.f;
    // 0 when the left edges meet, 1 when the right ones do: a view from 0 to 100 over a content
    // from -50 to 250 hides 200 and gives 0.25.
    return (viewBounds_.min.x - contentBounds_.min.x) / hidden;
}

float ScrollRect::VerticalNormalizedPosition() {
    UpdateBounds();
    const float hidden = contentBounds_.Size().y - viewBounds_.Size().y;
    if (hidden <= 0.001f) return viewBounds_.min.y > contentBounds_.min.y ? 1.f : 0.f;
    // 0 is the bottom and 1 the top: a view from 0 to 100 over a content from -200 to 100 gives 1.
    return (viewBounds_.min.y - contentBounds_.min.y) / hidden;
}

glm::vec2 ScrollRect::NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    SetNormalizedPositionOnAxis(value.x, 0);
    SetNormalizedPositionOnAxis(value.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    // Outstanding layout changes have to be applied first, or the hidden length would come from
    // the content's old size.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    UpdateBounds();
    const float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
    // The inverse of the getters: with 200 hidden and the view starting at 0, a value of 0.25 puts
    // the content's lower edge at -50. Values outside 0 to 1 are not clamped.
    const float contentMin = viewBounds_.min[axis] - value * hidden;
    // The content's move in view space, turned into its parent's units.
    const float viewDelta = contentMin - contentBounds_.min[axis];
    glm::mat4 parentToView;
    if (!ToViewSpace(content->Parent(), parentToView)) return;
    // The fourth component is 0 because this is a direction, which translation must not affect. If
    // the parent is shown at twice its size in the view, a move of 50 becomes 25.
    const glm::vec3 parentDelta(glm::inverse(parentToView) *
                                (axis == 0 ? glm::vec4(viewDelta, 0.f, 0.f, 0.f) : glm::vec4(0.f, viewDelta, 0.f, 0.f)));
    glm::vec2 anchored = content->AnchoredPosition();
    const float step = axis == 0 ? parentDelta.x : parentDelta.y;
    // A parent scaled to nothing gives a step that is not finite, which must not reach the
    // position. Tiny steps are ignored and leave the velocity alone.
    if (std::isfinite(step) && std::fabs(step) > 0.01f) {
        anchored[axis] += step;
        content->SetAnchoredPosition(anchored);
        // Otherwise inertia would carry the content away from the position just set.
        velocity_[axis] = 0.f;
        UpdateBounds();
    }
}

}  // namespace engine
