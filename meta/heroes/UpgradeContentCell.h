#pragma once
// [SECTION] UpgradeContentCell
// One row of the level-up popup ("Attack + 12"), pooled; it fades out with the popup.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Outline;
class Text;
}  // namespace engine

class UpgradeContentCell : public engine::Cloneable<UpgradeContentCell> {
public:
    // [SECTION] Template fields
    engine::Ref<engine::Text> contextTxt;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Outline> ex;  // the text's outline

    void SetContext(const std::string& context);  // the text, fully opaque again
    engine::Tween DoFade(float duration);         // to transparent over `duration` seconds
};
