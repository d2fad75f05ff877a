#pragma once
// [SECTION] InjureTextEffect
// The floating damage number (pool "injure_text"): "-25" in white, red for a critical hit, rising by
// 0.5 over 0.7 s and then recycled. The child `text` is what rises; the number is written into the
// engine Text `label` under it (found under `text` when not set), which the template puts on a
// world-space canvas. While shown, `text` faces the battle camera, so the number reads on screen.

#include <string>

#include <glm/vec4.hpp>

#include "battle/effects/BaseEffect.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class Text;
class Transform;
}  // namespace engine

class InjureTextEffect : public engine::Cloneable<InjureTextEffect, BaseEffect> {
public:
    static constexpr glm::vec4 WHITE{1.f, 1.f, 1.f, 1.f};
    static constexpr glm::vec4 RED{1.f, 0.f, 0.f, 1.f};

    engine::Ref<engine::Transform> text;  // the rising child; may be missing (nothing rises then)
    engine::Ref<engine::Text> label;      // the widget drawing the number; may be missing

    // The decimal text of -hp (25 reads "-25", -5 reads "5"); red when crit, else white. Written into
    // the label widget too.
    void SetReduceHp(int hp, bool crit);
    void Setup() override;  // label back to scale 1 at the effect's origin (undoes the last rise)
    void Play() override;
    void Update() override;

    const std::string& LabelText() const { return labelText; }
    glm::vec4 LabelColour() const { return labelColour; }
    engine::Text* Label();  // the widget, looked up under `text` on first use

private:
    void FaceCamera();

    // The canvas under `text`, looked up once for the `text` it was found under (every frame asks).
    engine::Ref<engine::Transform> canvasOf;
    engine::Ref<engine::Canvas> canvas;
    std::string labelText;
    glm::vec4 labelColour = WHITE;
};
