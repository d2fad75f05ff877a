/*
 * Keeps a UI rect's anchors, pivot, size and anchored position in step with the local position
 * held by Transform. Size and reference point are computed from the parent rect on demand, but the
 * local position is stored, so changes of anchors, pivot or size go through RefreshPlacement,
 * which places this rect and then its descendants. placedLocal_ holds the last x, y accounted for;
 * when the transform differs from it, TakeOutsideMove adds the difference to the anchored
 * position. Changes that can affect a layout also mark it with LayoutRebuilder.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

RectTransform::RectTransform() = default;
RectTransform::~RectTransform() = default;
// Reads the position through AnchoredPosition() so that a move not yet folded in is part of the
// copy, matching the local position taken for placedLocal_. lastParent_ is left empty.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.AnchoredPosition()),
      sizeDelta_(other.sizeDelta_),
      placedLocal_(glm::vec2(other.LocalPosition())) {}

std::unique_ptr<Transform> RectTransform::CloneTransform() const {
    return std::unique_ptr<Transform>(new RectTransform(*this));
}

RectTransform* RectTransform::Of(const SceneObject* object) {
    return object != nullptr ? dynamic_cast<RectTransform*>(&object->GetTransform()) : nullptr;
}

RectTransform* RectTransform::Ensure(SceneObject* object) {
    if (object == nullptr) return nullptr;
    if (RectTransform* rect = Of(object)) return rect;
    auto rect = std::make_unique<RectTransform>();
    RectTransform* raw = rect.get();
    raw->placedLocal_ = glm::vec2(object->GetTransform().LocalPosition());
    object->UseTransform(std::move(rect));
    // The anchored position is derived from where the object already stands, so swapping the
    // transform does not shift it.
    raw->anchoredPosition_ = glm::vec2(raw->LocalPosition()) - raw->AnchorReference();
    raw->placedLocal_ = glm::vec2(raw->LocalPosition());
    return raw;
}

UiRect RectTransform::ParentRect() const {
    const Transform* parent = Parent();
    const RectTransform* parentRect = parent != nullptr ? dynamic_cast<const RectTransform*>(parent) : nullptr;
    return parentRect != nullptr ? parentRect->Rect() : UiRect{};
}

UiRect RectTransform::Rect() const {
    const UiRect parent = ParentRect();
    // With a parent 200 wide, anchors 0 to 1 and a sizeDelta of -20, the width is 180, and a pivot
    // of 0.5 puts the left edge at -90. The parent's rect is computed the same way, up the chain,
    // on each call.
    const glm::vec2 size = parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return UiRect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    const UiRect parent = ParentRect();
    // The pivot picks a point between the two anchors: for a parent from -100 to 100, anchors 0.25
    // and 0.75 and pivot 0, the reference is -50.
    const glm::vec2 anchorPoint = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.Min() + parent.Size() * anchorPoint;
}

// Const because reading the position must fold too, hence the mutable fields. If this rect last
// placed itself at x 10 and a tween moved it to 25, the anchored position gains 15; a second call
// finds no difference.
void RectTransform::TakeOutsideMove() const {
    const glm::vec2 local(LocalPosition());
    if (local != placedLocal_) {
        anchoredPosition_ += local - placedLocal_;
        placedLocal_ = local;
    }
}

glm::vec2 RectTransform::AnchoredPosition() const {
    TakeOutsideMove();
    return anchoredPosition_;
}

void RectTransform::PlaceSelf() {
    TakeOutsideMove();
    const glm::vec2 local = AnchorReference() + anchoredPosition_;
    const glm::vec3 current = LocalPosition();
    // Has to equal what goes onto the transform, or the next TakeOutsideMove would count this
    // placement as an outside move.
    placedLocal_ = local;
    // Only x and y belong to the rect; z is carried over.
    if (current.x != local.x || current.y != local.y) SetLocalPosition({local.x, local.y, current.z});
}

void RectTransform::PlaceChildren() {
    for (int i = 0; i < ChildCount(); ++i) {
        // Children with a plain Transform are passed over together with what lies below them: a
        // rect under such a child sees an empty parent rect, so this rect's size does not affect
        // it.
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) {
            child->RefreshPlacement();
            // A child whose anchors span part of this rect changed size with it.
            if (child->anchorMin_ != child->anchorMax_) LayoutRebuilder::MarkLayoutForRebuild(*child);
        }
    }
}

void RectTransform::MarkLayout() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

void RectTransform::MarkParentLayout(RectTransform* parent) {
    if (parent != nullptr && parent->IsAlive()) LayoutRebuilder::MarkChildrenChanged(*parent);
}

void RectTransform::OnSiblingsOrActiveChanged() {
    MarkLayout();
    // The climb in MarkLayout looks for groups only. A parent that has just a fitter is reached by
    // this second call.
    MarkParentLayout(dynamic_cast<RectTransform*>(Parent()));
}

void RectTransform::RefreshPlacement() {
    PlaceSelf();
    PlaceChildren();
}

void RectTransform::OnParentChanged() {
    // The children lists of the old and the new parent changed, and this rect's own layout with them.
    MarkParentLayout(lastParent_.Get());
    // Replaced only after the old parent has been marked, since Parent() already returns the new
    // one.
    lastParent_ = dynamic_cast<RectTransform*>(Parent());
    MarkParentLayout(lastParent_.Get());
    MarkLayout();
    const glm::vec2 local(LocalPosition());
    if (local == placedLocal_) {
        // Local values were kept: keep the anchored position and move to it under the new parent.
        PlaceSelf();
    } else {
        // The world placement was kept: read the anchored position from where the object now is.
        anchoredPosition_ = local - AnchorReference();
        placedLocal_ = local;
    }
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    if (v == anchorMin_) return;
    TakeOutsideMove();
    // anchoredPosition and sizeDelta keep their values, so the rect itself changes: in a parent
    // 200 wide, with anchors at 0.5 and a sizeDelta of 100, lowering the minimum to 0 widens it
    // from 100 to 200.
    anchorMin_ = v;
    RefreshPlacement();
    MarkLayout();
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    if (v == anchorMax_) return;
    TakeOutsideMove();
    anchorMax_ = v;
    RefreshPlacement();
    MarkLayout();
}
// Sets both before placing, so children are placed once and never against a half-changed rect.
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    TakeOutsideMove();
    anchorMin_ = min;
    anchorMax_ = max;
    RefreshPlacement();
    MarkLayout();
}
void RectTransform::SetPivot(glm::vec2 v) {
    if (v == pivot_) return;
    TakeOutsideMove();
    pivot_ = v;
    RefreshPlacement();
    MarkLayout();
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    // Folding first matters: PlaceSelf folds again, and an outstanding outside move would
    // otherwise be added on top of v.
    TakeOutsideMove();
    anchoredPosition_ = v;
    // Children are placed relative to this rect's own space, so a move alone leaves them as they
    // are.
    PlaceSelf();
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
    TakeOutsideMove();
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    RefreshPlacement();
    MarkLayout();
}

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (glm::vec2(1.f) - pivot_); }

void RectTransform::SetOffsetMin(glm::vec2 v) {
    // Moves the lower-left corner and leaves the other in place. With pivot 0.5, size 100 and
    // position 0 the offset is -50; setting -30 gives size 80 and position 10, and the upper-right
    // offset stays 50. OffsetMin() has already folded in any outside move.
    const glm::vec2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (glm::vec2(1.f) - pivot_);
    RefreshPlacement();
    MarkLayout();
}
void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    // The mirror case: raising the offset from 50 to 70 gives size 120 and position 10, with the
    // lower-left offset still -50.
    anchoredPosition_ += offset * pivot_;
    RefreshPlacement();
    MarkLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int a = static_cast<int>(axis);
    const UiRect parent = ParentRect();
    glm::vec2 delta = sizeDelta_;
    // The size formula solved for sizeDelta: 150 in a parent of 200 with anchors 0 to 1 needs -50.
    delta[a] = size - parent.Size()[a] * (anchorMax_[a] - anchorMin_[a]);
    SetSizeDelta(delta);
}

void RectTransform::Stretch() {
    // Without this, RefreshPlacement would add an outstanding outside move to the position zeroed
    // below.
    TakeOutsideMove();
    anchorMin_ = {0.f, 0.f};
    anchorMax_ = {1.f, 1.f};
    sizeDelta_ = {0.f, 0.f};
    anchoredPosition_ = {0.f, 0.f};
    RefreshPlacement();
    MarkLayout();
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const UiRect r = Rect();
    return {TransformPoint({r.x, r.y, 0.f}), TransformPoint({r.x, r.y + r.height, 0.f}),
            TransformPoint({r.x + r.width, r.y + r.height, 0.f}), TransformPoint({r.x + r.width, r.y, 0.f})};
}

bool RectTransform::ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                       const Camera* camera, glm::vec3& world) {
    // Without a camera, screen pixels are taken as world x, y.
    glm::vec3 origin{screen.x, screen.y, -1.f};
    glm::vec3 direction{0.f, 0.f, 1.f};
    if (camera != nullptr) {
        Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.f});
        origin = ray.origin;
        direction = ray.direction;
    }
    const glm::vec3 normal = rect.Forward();
    const float denom = glm::dot(direction, normal);
    if (std::fabs(denom) < 1e-6f) return false;
    // t may be negative, so without a camera a rect lying at a z below -1 is still met.
    const float t = glm::dot(rect.Position() - origin, normal) / denom;
    world = origin + direction * t;
    return true;
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                       const Camera* camera, glm::vec2& local) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    // A rect scaled to nothing (a dialog at the start of its opening) has no local point for any
    // screen point: its world placement has no inverse.
    const glm::vec2 point(rect.InverseTransformPoint(world));
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    local = point;
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen, const Camera* camera) {
    glm::vec2 local;
    // local is set only when the conversion succeeds, so the order of the two tests matters.
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.Rect().Contains(local);
}

glm::vec2 RectTransform::WorldToScreenPoint(const Camera* camera, glm::vec3 world) {
    if (camera == nullptr) return {world.x, world.y};
    return glm::vec2(camera->WorldToScreenPoint(world));
}

}  // namespace engine
