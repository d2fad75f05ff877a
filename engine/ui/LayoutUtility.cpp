/*
 * Answers what size an object wants on an axis by asking its enabled layout elements. The three
 * size getters choose the width or height method for the axis and let ElementValue pick the winner
 * among what ElementsOf returns.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Highest priority with a value >= 0 wins; the largest value among that priority.
float ElementValue(const RectTransform& rect, float (ILayoutElement::*get)() const, float fallback) {
    float best = fallback;
    // Starts at the lowest int so that the first value given replaces the fallback.
    int bestPriority = std::numeric_limits<int>::min();
    for (ILayoutElement* e : LayoutUtility::ElementsOf(*rect.GetSceneObject())) {
        const float v = (e->*get)();
        // Skipped before its priority is looked at, so a component that gives no value hides no
        // other: -1 at priority 1 beside 40 and 60 at priority 0 yields 60.
        if (v < 0.f) continue;
        const int p = e->LayoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}

}  // namespace

std::vector<ILayoutElement*> LayoutUtility::ElementsOf(const SceneObject& object) {
    std::vector<ILayoutElement*> out;
    for (Component* c : object.AllComponents()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(c)) out.push_back(e);
    }
    return out;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return ElementValue(rect, axis == 0 ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight, 0.f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        ElementValue(rect, axis == 0 ? &ILayoutElement::PreferredWidth : &ILayoutElement::PreferredHeight, 0.f);
    // A minimum of 80 with a preferred size of 50 gives 80.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return std::max(0.f,
                    ElementValue(rect, axis == 0 ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight, 0.f));
}

}  // namespace engine
