/*
 * Hands AddCopies the four sign combinations of the effect distance.
 */
#include "engine/ui/Outline.h"

namespace engine {

void Outline::ModifyMesh(UiMesh& mesh) {
    const glm::vec2 d = EffectDistance();
    AddCopies(mesh, {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}});
}

}  // namespace engine
