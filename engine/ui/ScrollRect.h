#pragma once
// [SECTION] ScrollRect
// A view that scrolls its content rect inside a viewport (the scroll rect's own rect when none is
// set), horizontally, vertically or both, by dragging or by the scroll wheel.
//   Unrestricted  the content goes anywhere
//   Elastic       the content may be pulled past the edges (with growing resistance) and springs back
//                 over `elasticity` seconds
//   Clamped       the content stays inside
// With inertia the content keeps moving after a drag and slows by decelerationRate per second.
// The normalised position is 0 at the left / bottom and 1 at the right / top of the scroll range.
// onValueChanged sends the normalised position whenever the content or the view moved in a frame.
//
// The pointer handlers are virtual so a view can route drags elsewhere (a one-way list inside a pager).

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect : public Cloneable<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    // [SECTION] Settings
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }

    // [SECTION] State
    glm::vec2 Velocity() const { return velocity_; }  // content units per second
    void SetVelocity(glm::vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0.f, 0.f}; }
    bool IsDragging() const { return dragging_; }
    glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(glm::vec2 value);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }
    UiEvent<glm::vec2>& OnValueChanged() { return onValueChanged_; }

    // [SECTION] Pointer handlers
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    RectTransform& ViewRect() const;
    // The placement that takes points of `from` into the view's local space; false when there is none.
    bool ToViewSpace(const Transform* from, glm::mat4& toView) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    void UpdateBounds();
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetNormalizedPositionOnAxis(float value, int axis);

private:
    struct Bounds {
        glm::vec2 min{0.f}, max{0.f};
        glm::vec2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    static float RubberDelta(float overStretching, float viewSize);
    void UpdatePrevData();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.f;
    UiEvent<glm::vec2> onValueChanged_;

    glm::vec2 velocity_{0.f};
    bool dragging_ = false;
    glm::vec2 pointerStartLocalCursor_{0.f};
    glm::vec2 contentStartPosition_{0.f};
    Bounds viewBounds_, contentBounds_;
    Bounds prevViewBounds_, prevContentBounds_;
    glm::vec2 prevPosition_{0.f};
    bool hasPrev_ = false;
};

}  // namespace engine
