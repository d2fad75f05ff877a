#pragma once
// [SECTION] LayoutUtility
#include <vector>

#include "engine/ui/LayoutTypes.h"

namespace engine {

class RectTransform;
class SceneObject;

class LayoutUtility {
public:
    // The element's value for an axis: the highest-priority components that give one (>= 0), the
    // largest among them. Preferred is never below min.
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // The active, enabled layout elements on an object, in component order.
    static std::vector<ILayoutElement*> ElementsOf(const SceneObject& object);
};


}  // namespace engine
