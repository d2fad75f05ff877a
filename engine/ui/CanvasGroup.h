#pragma once
// [SECTION] CanvasGroup
// Fades and gates a subtree of UI: alpha multiplies every graphic below; interactable false turns the
// selectables below off; blocksRaycasts false lets pointers pass through the graphics below. Groups
// above combine (alpha multiplied, flags and-ed) unless a group ignores its parents. Disabled groups
// do nothing.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    struct Effect {
        float alpha = 1.f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined effect of the groups on `object` and above.
    static Effect EffectOn(const SceneObject& object);

private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
