/*
 * Provides what groups share: picking the children that take part, storing the totals reported
 * upwards, and turning an alignment and a position into child coordinates. Derived groups store
 * totals first and place children afterwards.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

bool IgnoresLayout(const SceneObject& object) {
    for (LayoutElement* e : object.GetComponents<LayoutElement>()) {
        // A disabled element can't take its object out of the layout.
        if (e->Enabled() && e->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace

void LayoutGroup::Awake() { RectTransform::Ensure(GetSceneObject()); }

RectTransform& LayoutGroup::Rect() const { return *RectTransform::Ensure(GetSceneObject()); }

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    RectTransform& rect = Rect();
    for (int i = 0; i < rect.ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i));
        if (child == nullptr || !child->IsAlive()) continue;
        SceneObject* object = child->GetSceneObject();
        if (!object->ActiveInHierarchy() || IgnoresLayout(*object)) continue;
        out.push_back(child);
    }
    return out;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    // Column and row come from the enum's order: LowerCenter is 7, so 7 % 3 = 1 gives 0.5 and 7 /
    // 3 = 2 gives 1.0.
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const float available = Rect().Size()[axis];
    const float surplus = available - required;
    // Size 100 with padding 5 on both sides and content 60 leaves 30, so right alignment starts at
    // 5 + 30 = 35.
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    glm::vec2 sizeDelta = child.SizeDelta();
    if (size >= 0.f) {
        sizeDelta[axis] = size;
        child.SetSizeDelta(sizeDelta);
    }
    glm::vec2 anchored = child.AnchoredPosition();
    const float s = sizeDelta[axis];
    // Converts an edge position to a pivot position: on axis 0, pos 20, size 50 and pivot 0.5 give
    // 45. Without a given size, the child's current one is used.
    anchored[axis] = axis == 0 ? pos + s * child.Pivot().x : -pos - s * (1.f - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}

}  // namespace engine
