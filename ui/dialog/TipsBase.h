#pragma once
// [SECTION] TipsBase
// The base of the small anchored tip bubbles that point at an item on screen and fade by themselves:
// ShowTip puts the arrow at the item (plus `offset`), keeps the body inside its container, then hangs
// the bubble under the item so it follows it; after 1 s of scaled time the bubble fades out over 0.3 s.
//
// The body's horizontal range [min, max] comes from the container and body widths at creation. A body
// wider than its container has no such range: it is then centred on the container (and the arrow on
// its own range's middle when that one is empty too) instead of clamping to an inverted range.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace engine

struct TipData {
    int itemId = 0;
    int itemNum = 0;
    engine::Ref<engine::Transform> parent;  // what the tip points at
};

class TipsBase : public engine::Component {
public:
    static constexpr float SHOW_SECONDS = 1.f;
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr float ARROW_OVERHANG = 0.35f;  // of the body's width, past [min, max]

    // [SECTION] Template fields
    glm::vec2 offset{0.f, 0.4f};
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> arrow;

    // [SECTION] State
    float min = 0.f;
    float max = 0.f;
    bool isShowing = false;
    float timer = 0.f;
    glm::vec2 contentOffset{0.f};
    engine::Ref<engine::RectTransform> sourceParent;

    void Awake() override;
    void Update() override;
    virtual void Init();
    virtual void ShowTip(const TipData& tipData);
    void OnShow();

    // v clamped to [lo, hi]; the middle of the two when lo > hi.
    static float ClampToRange(float v, float lo, float hi);
};
