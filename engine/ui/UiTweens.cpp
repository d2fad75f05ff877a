/*
 * Builds tweens that animate UI widgets. Each function pairs a getter and a setter on the widget
 * with an end value and a duration, and hands them to Tweens. SetTarget then ties the tween to the
 * widget, which the captured raw pointer relies on: a new function here needs that call too, or
 * its lambdas could run on a destroyed widget.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The widget pointers in the lambdas below are only used after the tween checked that its target (the
// widget itself) is alive.

Tween UiTweens::AnchorPos(RectTransform& rect, glm::vec2 to, float duration) {
    RectTransform* p = &rect;
    return Tweens::To<glm::vec2>([p] { return p->AnchoredPosition(); }, [p](glm::vec2 v) { p->SetAnchoredPosition(v); },
                                 to, duration)
        .SetTarget(&rect);
}

Tween UiTweens::AnchorPosX(RectTransform& rect, float to, float duration) {
    // The setter reads the other axis afresh on each call, so an X and a Y tween can run together
    // on one rect. If y has moved from 30 to 45 meanwhile, the next x write carries 45. AnchorPos
    // writes both axes and would overwrite either of them.
    RectTransform* p = &rect;
    return Tweens::To<float>([p] { return p->AnchoredPosition().x; },
                             [p](float v) { p->SetAnchoredPosition(glm::vec2(v, p->AnchoredPosition().y)); }, to,
                             duration)
        .SetTarget(&rect);
}

Tween UiTweens::AnchorPosY(RectTransform& rect, float to, float duration) {
    RectTransform* p = &rect;
    return Tweens::To<float>([p] { return p->AnchoredPosition().y; },
                             [p](float v) { p->SetAnchoredPosition(glm::vec2(p->AnchoredPosition().x, v)); }, to,
                             duration)
        .SetTarget(&rect);
}

Tween UiTweens::SizeDelta(RectTransform& rect, glm::vec2 to, float duration) {
    RectTransform* p = &rect;
    return Tweens::To<glm::vec2>([p] { return p->SizeDelta(); }, [p](glm::vec2 v) { p->SetSizeDelta(v); }, to,
                                 duration)
        .SetTarget(&rect);
}

Tween UiTweens::Fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* p = &group;
    return Tweens::To<float>([p] { return p->Alpha(); }, [p](float v) { p->SetAlpha(v); }, alpha, duration)
        .SetTarget(&group);
}

// Works through the graphic's Color, whereas Toggle::ShowCheck shows and hides its check through
// Tint. Both this and UiTweens::Color write a whole colour with SetColor, so running them together
// on one graphic makes them compete.
Tween UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* p = &graphic;
    return Tweens::Fade([p] { return p->Color(); }, [p](glm::vec4 c) { p->SetColor(c); }, alpha, duration)
        .SetTarget(&graphic);
}

Tween UiTweens::Color(Graphic& graphic, glm::vec4 to, float duration) {
    Graphic* p = &graphic;
    return Tweens::Colour([p] { return p->Color(); }, [p](glm::vec4 c) { p->SetColor(c); }, to, duration)
        .SetTarget(&graphic);
}

// Width and height travel as one vec2 so that a single tween drives both: a step value of (150,
// 60) sets the minimum width to 150 and the minimum height to 60.
Tween UiTweens::MinSize(LayoutElement& element, glm::vec2 to, float duration) {
    LayoutElement* p = &element;
    return Tweens::To<glm::vec2>([p] { return glm::vec2(p->MinWidth(), p->MinHeight()); },
                                 [p](glm::vec2 v) {
                                     p->SetMinWidth(v.x);
                                     p->SetMinHeight(v.y);
                                 },
                                 to, duration)
        .SetTarget(&element);
}

// Both axes are written at each step, so to animate only one, pass the current value of the other
// in `to`.
Tween UiTweens::PreferredSize(LayoutElement& element, glm::vec2 to, float duration) {
    LayoutElement* p = &element;
    return Tweens::To<glm::vec2>([p] { return glm::vec2(p->PreferredWidth(), p->PreferredHeight()); },
                                 [p](glm::vec2 v) {
                                     p->SetPreferredWidth(v.x);
                                     p->SetPreferredHeight(v.y);
                                 },
                                 to, duration)
        .SetTarget(&element);
}

// Uses different setters from MinSize and PreferredSize, so all three can run on the same element
// without writing each other's values.
Tween UiTweens::FlexibleSize(LayoutElement& element, glm::vec2 to, float duration) {
    LayoutElement* p = &element;
    return Tweens::To<glm::vec2>([p] { return glm::vec2(p->FlexibleWidth(), p->FlexibleHeight()); },
                                 [p](glm::vec2 v) {
                                     p->SetFlexibleWidth(v.x);
                                     p->SetFlexibleHeight(v.y);
                                 },
                                 to, duration)
        .SetTarget(&element);
}

}  // namespace engine
