#pragma once
// [SECTION] InjureTextEffect
// The floating damage number (pool "injure_text"): "-25" in white, red for a critical hit, rising by
// 0.5 over 0.7 s and then recycled. The label is the child `text`; its shown text and colour are
// LabelText / LabelColour (the label widget of the template draws them).

#include <string>

#include <glm/vec4.hpp>

#include "battle/effects/BaseEffect.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

class InjureTextEffect : public engine::Cloneable<InjureTextEffect, BaseEffect> {
public:
    static constexpr glm::vec4 WHITE{1.f, 1.f, 1.f, 1.f};
    static constexpr glm::vec4 RED{1.f, 0.f, 0.f, 1.f};

    engine::Ref<engine::Transform> text;  // the label child; may be missing (nothing rises then)

    // The decimal text of -hp (25 reads "-25", -5 reads "5"); red when crit, else white.
    void SetReduceHp(int hp, bool crit);
    void Setup() override;  // label back to scale 1 at the effect's origin (undoes the last rise)
    void Play() override;

    const std::string& LabelText() const { return labelText; }
    glm::vec4 LabelColour() const { return labelColour; }

private:
    std::string labelText;
    glm::vec4 labelColour = WHITE;
};
