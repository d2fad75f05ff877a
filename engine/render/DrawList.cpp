/*
 * Appends clear and quad commands in call order and leaves drawing to the reader of Commands().
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear(glm::vec4 color, DrawClip clip) {
    DrawCommand c;
    c.kind = DrawCommandKind::Clear;
    c.color = color;
    c.clip = clip;
    commands_.push_back(std::move(c));
}

void DrawList::Quad(const std::string& sprite, const glm::vec2 corners[4], glm::vec4 color, DrawClip clip) {
    static const glm::vec2 UV[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    DrawCommand c;
    c.kind = DrawCommandKind::Triangles;
    c.sprite = sprite;
    c.clip = clip;
    // Triangles 0-1-2 and 0-2-3 share the bottom-left to top-right diagonal; the colour travels in
    // each vertex, not in c.color.
    for (int i : {0, 1, 2, 0, 2, 3}) c.vertices.push_back({corners[i], UV[i], color});
    commands_.push_back(std::move(c));
}

}  // namespace engine
