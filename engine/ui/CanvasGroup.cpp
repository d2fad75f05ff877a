/*
 * Derives a subtree's fade and input gating afresh on each query by walking from the object up to
 * the root, so a changed group or parent counts from the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.f, 1.f); }

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
    Effect effect;
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            effect.alpha *= group->alpha_;
            effect.interactable = effect.interactable && group->interactable_;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts_;
            // The object's remaining groups still combine; just its ancestors are skipped.
            if (group->ignoreParentGroups_) stop = true;
        }
        if (stop) break;
    }
    return effect;
}

}  // namespace engine
