/*
 * Puts recoloured, shifted copies of a mesh's vertices and text runs ahead of the originals, so
 * the copies are drawn first.
 */
#include "engine/ui/Shadow.h"

namespace engine {

void Shadow::AddCopies(UiMesh& mesh, const std::vector<glm::vec2>& offsets) const {
    std::vector<UiVertex> vertices;
    std::vector<UiTextRun> runs;
    // The mesh stays untouched until all copies are built, so no copy is itself copied.
    for (glm::vec2 offset : offsets) {
        for (UiVertex v : mesh.vertices) {
            // An effect alpha of 0.5 on a vertex alpha of 0.8 gives 0.4.
            const float alpha = useGraphicAlpha_ ? v.color.a : 1.f;
            v.position += offset;
            v.color = glm::vec4(glm::vec3(effectColor_), effectColor_.a * alpha);
            vertices.push_back(v);
        }
        for (UiTextRun run : mesh.runs) {
            const float alpha = useGraphicAlpha_ ? run.color.a : 1.f;
            run.topLeft += offset;
            run.color = glm::vec4(glm::vec3(effectColor_), effectColor_.a * alpha);
            runs.push_back(run);
        }
    }
    vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    runs.insert(runs.end(), mesh.runs.begin(), mesh.runs.end());
    mesh.vertices = std::move(vertices);
    mesh.runs = std::move(runs);
}

void Shadow::ModifyMesh(UiMesh& mesh) { AddCopies(mesh, {EffectDistance()}); }

}  // namespace engine
