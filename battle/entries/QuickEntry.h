#pragma once
// [SECTION] Animated HUD entry
// The base of the formation HUD's entry buttons (recruit, ascension): it pops in with a scale and a
// title fade.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

class QuickEntry : public engine::Component {
public:
    // [SECTION] Template settings
    engine::Ref<engine::RectTransform> root;       // the scaled body
    engine::Ref<engine::CanvasGroup> titleCanvasGroup;
    engine::Sequence mainTween;

    // Shown; the body grows from 0 to (1, 1.5, 1) in 0.2 s (sine out), then to 1 in 0.15 s (sine in)
    // while the title fades in over the same 0.15 s.
    virtual void PlayAnimation();
    virtual void Refresh() {}

    void OnDestroy() override { mainTween.Kill(); }
};
