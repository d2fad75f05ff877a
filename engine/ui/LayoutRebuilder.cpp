#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

void CalcInputs(RectTransform& rect, int axis) {
    SceneObject& object = *rect.GetSceneObject();
    if (!object.ActiveInHierarchy()) return;
    for (int i = 0; i < rect.ChildCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) CalcInputs(*child, axis);
    }
    for (ILayoutElement* e : LayoutUtility::ElementsOf(object)) {
        if (axis == 0) {
            e->CalculateLayoutInputHorizontal();
        } else {
            e->CalculateLayoutInputVertical();
        }
    }
}

void SetLayouts(RectTransform& rect, int axis) {
    SceneObject& object = *rect.GetSceneObject();
    if (!object.ActiveInHierarchy()) return;
    std::vector<ILayoutController*> controllers;
    for (Component* c : object.AllComponents()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* lc = dynamic_cast<ILayoutController*>(c)) controllers.push_back(lc);
    }
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](ILayoutController* c) { return c->IsSelfController(); });
    for (ILayoutController* c : controllers) {
        if (axis == 0) {
            c->SetLayoutHorizontal();
        } else {
            c->SetLayoutVertical();
        }
    }
    for (int i = 0; i < rect.ChildCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) SetLayouts(*child, axis);
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    for (int axis = 0; axis < 2; ++axis) {
        CalcInputs(root, axis);
        SetLayouts(root, axis);
    }
}

}  // namespace engine
