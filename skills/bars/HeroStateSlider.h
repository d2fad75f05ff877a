#pragma once
// [SECTION] Unit status slider
// One bar of a unit's status bar, drawn with sprites: a background, a fill resized for the value and an
// optional trailing "deep" layer that follows the fill over TRAIL_SECONDS of game time, so a hit shows
// the part just lost shrinking away and a heal covers it at once. The fill keeps its left end: it is
// sized to value / maximum of its full width and moved half the lost width toward the left.
//
// A slider ignores every change until Setup. A maximum of 0 (or below) draws an empty fill. Each change
// replaces the running animation instead of stacking another; Hide fades all three layers out together.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/singleton/BremForDebug.h"

#include <glm/vec2.hpp>
#include <string>

namespace engine {
class SpriteRenderer;
}

namespace Bars {

class HeroStateSlider : public engine::Cloneable<HeroStateSlider, BremForDebug> {
public:
    static constexpr float TRAIL_SECONDS = 1.5f;  // game time
    static constexpr float FADE_SECONDS = 0.9f;   // game time

    // [SECTION] Template settings
    engine::Ref<engine::SpriteRenderer> bgSpriteRenderer;  // the bar's background
    engine::Ref<engine::SpriteRenderer> spriteRenderer;    // the fill
    engine::Ref<engine::SpriteRenderer> deepRenderer;      // the trailing layer; may be missing

    // [SECTION] State
    glm::vec2 originSize{0.f};  // the fill's full size, taken when the slider first wakes
    engine::Sequence mainTween;  // the running trailing or fading animation
    float currentValue = 0.f;
    float maxValue = 0.f;
    bool isEnable = false;  // set by Setup; never cleared

    void Awake() override;
    void OnDestroy() override;

    // Stores both, sets the drawing order (background, trailing layer, fill) and shows `currentValue`.
    void Setup(float currentValue, float maxValue);
    void SetFillRendererSprite(const std::string& sprite);
    void Add(float addValue) { UpdateSliderValue(currentValue + addValue); }
    void Reduce(float reduceValue) { UpdateSliderValue(currentValue - reduceValue); }
    // A new maximum while the bar runs (a buff or a skill raised the unit's ceiling); shows
    // `current` against it. Ignored before Setup.
    void SetMaxValue(float maxValue, float current);
    // Fades the background, the fill and the trailing layer to transparent in FADE_SECONDS.
    void Hide();

    // The share of the maximum `value` fills: 0..1, and 0 when the maximum is 0 or below.
    float Ratio(float value) const;

private:
    void UpdateSliderValue(float value);
    void SizeRenderer(engine::SpriteRenderer& renderer, float value);
    void TakeOriginSize();
    void StopTween();

    bool sized = false;
};

}  // namespace Bars
