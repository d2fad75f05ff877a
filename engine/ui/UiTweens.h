#pragma once
// [SECTION] UiTweens
// Tween shortcuts for UI widgets: a rect's anchored position and size, a canvas group's alpha, a
// graphic's colour or alpha, and the sizes a layout element reports. Every tween made here has the
// widget as its target: it dies with it and Kill/Complete(widget) reach it. Values are read when the
// tween starts (after its delay), so tweens appended to a sequence continue from where the previous
// one left the widget.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class LayoutElement;
class RectTransform;

class UiTweens {
public:
    // [SECTION] RectTransform
    static Tween AnchorPos(RectTransform& rect, glm::vec2 to, float duration);
    static Tween AnchorPosX(RectTransform& rect, float to, float duration);
    static Tween AnchorPosY(RectTransform& rect, float to, float duration);
    static Tween SizeDelta(RectTransform& rect, glm::vec2 to, float duration);

    // [SECTION] CanvasGroup and Graphic
    static Tween Fade(CanvasGroup& group, float alpha, float duration);
    static Tween Fade(Graphic& graphic, float alpha, float duration);  // r, g, b kept as they are then
    static Tween Color(Graphic& graphic, glm::vec4 to, float duration);

    // [SECTION] LayoutElement (a size below 0 means "not given"; tween from a given one)
    static Tween MinSize(LayoutElement& element, glm::vec2 to, float duration);
    static Tween PreferredSize(LayoutElement& element, glm::vec2 to, float duration);
    static Tween FlexibleSize(LayoutElement& element, glm::vec2 to, float duration);
};

}  // namespace engine
