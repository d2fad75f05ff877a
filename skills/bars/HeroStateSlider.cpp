/*
 * Sizes the fill as soon as the value changes and lets the trailing layer catch up through a
 * tween. Later changes pass through UpdateSliderValue, which does nothing until Setup has run,
 * clamps the value and has SizeRenderer draw it. Both layers are measured against originSize, so
 * that must be read before the first resize. The trail and the fade share mainTween, so starting
 * one stops the other.
 */
#include "skills/bars/HeroStateSlider.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Bars {

void HeroStateSlider::Awake() { TakeOriginSize(); }

void HeroStateSlider::OnDestroy() { StopTween(); }

void HeroStateSlider::TakeOriginSize() {
    // Read once only: after a resize Size() would give the shortened width, and the bar's full
    // width would be lost.
    if (sized) return;
    if (engine::SpriteRenderer* fill = spriteRenderer.Get()) {
        originSize = fill->Size();
        sized = true;
    }
}

void HeroStateSlider::StopTween() {
    if (mainTween.IsActive()) mainTween.Kill();
    mainTween = engine::Sequence();
}

void HeroStateSlider::Setup(float current, float maximum) {
    TakeOriginSize();  // set up before it ever woke (built under an inactive parent)
    // UpdateSliderValue takes this as the value before the change, so at set-up the trail starts
    // and ends at the same value instead of running from an older one.
    currentValue = current;
    maxValue = maximum;
    isEnable = true;
    engine::SpriteRenderer* background = bgSpriteRenderer.Get();
    const int base = background != nullptr ? background->SortingOrder() : 0;
    engine::SpriteRenderer* deep = deepRenderer.Get();
    if (deep != nullptr) deep->SetSortingOrder(base + 1);
    if (engine::SpriteRenderer* fill = spriteRenderer.Get()) fill->SetSortingOrder(deep != nullptr ? base + 2 : base + 1);
    UpdateSliderValue(current);
}

void HeroStateSlider::SetFillRendererSprite(const std::string& sprite) {
    if (engine::SpriteRenderer* fill = spriteRenderer.Get()) fill->SetSprite(sprite);
}

void HeroStateSlider::SetMaxValue(float maximum, float current) {
    if (!isEnable) return;
    maxValue = maximum;
    UpdateSliderValue(current);
}

float HeroStateSlider::Ratio(float value) const {
    if (!(maxValue > 0.f)) return 0.f;  // also catches a NaN maximum
    return std::clamp(value / maxValue, 0.f, 1.f);
}

void HeroStateSlider::SizeRenderer(engine::SpriteRenderer& renderer, float value) {
    const float r = Ratio(value);
    renderer.SetSize(glm::vec2(originSize.x * r, originSize.y));
    // The layer is sized about its centre, so it moves left by half the lost width. With a full
    // width of 2 and a ratio of 0.25, the width is 0.5 and x is -0.75, which keeps the left end at
    // -1.
    const float x = r < 1.f ? (1.f - r) * originSize.x * -0.5f : 0.f;
    renderer.GetTransform().SetLocalPosition(glm::vec3(x, 0.f, 0.f));
}

void HeroStateSlider::UpdateSliderValue(float value) {
    if (!isEnable) return;
    const float previous = currentValue;
    currentValue = maxValue > 0.f ? std::clamp(value, 0.f, maxValue) : 0.f;
    if (engine::SpriteRenderer* fill = spriteRenderer.Get()) SizeRenderer(*fill, currentValue);
    engine::SpriteRenderer* deep = deepRenderer.Get();
    if (deep == nullptr) return;
    StopTween();
    // The trail restarts from the value before this change, wherever the stopped one had got to:
    // after 100 to 60 and then 40, it runs from 60 to 40.
    SizeRenderer(*deep, previous);
    const engine::Ref<HeroStateSlider> self(this);
    const engine::Ref<engine::SpriteRenderer> trail(deep);
    mainTween = engine::Tweens::NewSequence();
    mainTween.Append(engine::Tweens::Virtual(previous, currentValue, TRAIL_SECONDS, [self, trail](float v) {
        HeroStateSlider* slider = self.Get();
        engine::SpriteRenderer* layer = trail.Get();
        if (slider != nullptr && layer != nullptr) slider->SizeRenderer(*layer, v);
    }));
    mainTween.SetTarget(this);
}

void HeroStateSlider::Hide() {
    StopTween();
    mainTween = engine::Tweens::NewSequence();
    bool first = true;
    for (const engine::Ref<engine::SpriteRenderer>& ref : {bgSpriteRenderer, spriteRenderer, deepRenderer}) {
        engine::SpriteRenderer* layer = ref.Get();
        if (layer == nullptr) continue;
        engine::Tween fade = engine::Tweens::Fade(
            [ref] {
                engine::SpriteRenderer* r = ref.Get();
                return r != nullptr ? r->Color() : glm::vec4(0.f);
            },
            [ref](glm::vec4 c) {
                if (engine::SpriteRenderer* r = ref.Get()) r->SetColor(c);
            },
            0.f, FADE_SECONDS);
        // The first layer present opens the sequence and the others join it, so they fade side by
        // side. A missing background makes the fill the first.
        if (first) {
            mainTween.Append(fade);
        } else {
            mainTween.Join(fade);
        }
        first = false;
    }
    mainTween.SetTarget(this);
}

}  // namespace Bars
