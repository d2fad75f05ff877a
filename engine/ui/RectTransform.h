#pragma once
// [SECTION] RectTransform
// The transform of a UI element: a rectangle placed relative to its parent's rectangle.
//   anchorMin/anchorMax   normalised points of the parent rect the corners hang from
//   pivot                 normalised point of this rect that sits at the local position
//   anchoredPosition      the pivot's offset from the anchor reference point (parent units)
//   sizeDelta             the size beyond the anchors' span: size = parentSize * (max - min) + sizeDelta
// The local position is kept in step: setting anchoredPosition moves the object, and moving the object
// through Transform (a tween on the local position) moves anchoredPosition with it. A parent without a
// RectTransform counts as an empty rect at its origin; a canvas sets its root rect itself.
//
// Swap one in with RectTransform::Ensure(object) (SceneObject::UseTransform); Of(object) finds it.

#include <array>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Camera;
class SceneObject;

struct UiRect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;  // local units; x, y = bottom-left corner
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const UiRect&) const = default;
};

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform final : public Transform {
public:
    RectTransform();
    ~RectTransform() override;

    static RectTransform* Of(const SceneObject* object);  // null when the object has a plain Transform
    static RectTransform* Ensure(SceneObject* object);    // swaps one in when needed

    // [SECTION] Placement
    glm::vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(glm::vec2 v);
    glm::vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return pivot_; }
    void SetPivot(glm::vec2 v);  // keeps anchoredPosition: the rect moves around the new pivot
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 v);
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 v);
    // Corner offsets from the anchors: lower-left and upper-right.
    glm::vec2 OffsetMin() const;
    void SetOffsetMin(glm::vec2 v);
    glm::vec2 OffsetMax() const;
    void SetOffsetMax(glm::vec2 v);
    // Sets the size along an axis to `size`, keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Stretch to fill the parent (anchors 0..1, no offsets).
    void Stretch();

    // [SECTION] Geometry
    UiRect Rect() const;            // in this transform's local space, the pivot at (0, 0)
    glm::vec2 Size() const { return glm::vec2(Rect().width, Rect().height); }
    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    UiRect ParentRect() const;  // the rect the anchors refer to

    // [SECTION] Screen conversion
    // Where the screen point's ray (from `camera`; null: straight along +z, for overlay canvases) meets
    // this rect's plane, in local coordinates. False when the ray runs parallel to the plane or the
    // rect is scaled to nothing.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen, const Camera* camera,
                                                   glm::vec2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen, const Camera* camera,
                                                   glm::vec3& world);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen, const Camera* camera);
    // Screen pixel of a world point: the camera's projection, or the point itself without a camera.
    static glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 world);

    // Re-places this rect (and its children) after the parent rect changed. Called by the setters.
    void RefreshPlacement();

    std::unique_ptr<Transform> CloneTransform() const override;

protected:
    RectTransform(const RectTransform& other);
    void OnParentChanged() override;
    void OnSiblingsOrActiveChanged() override;

private:
    glm::vec2 AnchorReference() const;  // the pivot's place in parent space at anchoredPosition 0
    void TakeOutsideMove() const;       // folds a move made through Transform into anchoredPosition
    void PlaceSelf();
    void PlaceChildren();
    void MarkLayout();  // a size or hierarchy change: the layout this rect belongs to runs again
    static void MarkParentLayout(RectTransform* parent);

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    mutable glm::vec2 anchoredPosition_{0.f};
    glm::vec2 sizeDelta_{100.f, 100.f};
    mutable glm::vec2 placedLocal_{0.f};  // the local x, y this rect last put on its transform
    Ref<RectTransform> lastParent_;        // the parent at the last parent change (its layout lost a child)
};

}  // namespace engine
