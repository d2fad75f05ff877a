#pragma once
// [SECTION] Shadow
// A copy of the graphic's mesh drawn behind it in effectColor, moved by effectDistance.
// useGraphicAlpha multiplies the copy's alpha by the graphic's own. Outline builds on it.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Shadow : public Cloneable<Shadow>, public IMeshModifier {
public:
    glm::vec4 EffectColor() const { return effectColor_; }
    void SetEffectColor(glm::vec4 color) { effectColor_ = color; }
    glm::vec2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(glm::vec2 distance) { effectDistance_ = distance; }
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool value) { useGraphicAlpha_ = value; }

    void ModifyMesh(UiMesh& mesh) override;

protected:
    // Copies of the original part of the mesh, offset, put in front of it (drawn first).
    void AddCopies(UiMesh& mesh, const std::vector<glm::vec2>& offsets) const;

private:
    glm::vec4 effectColor_{0.f, 0.f, 0.f, 0.5f};
    glm::vec2 effectDistance_{1.f, -1.f};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine
