#pragma once
// [SECTION] DrawList
// One frame's drawing as plain data, in screen pixels (origin bottom-left, y up, as Screen and Input):
// the world pass and the canvases fill it, a backend (SdlRenderer) carries it out. Keeping it as data
// lets the UI and world passes be tested without a window.

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct DrawVertex {
    glm::vec2 position{0.f};  // screen pixels
    glm::vec2 uv{0.f};        // 0..1 over the sprite's image, v up
    glm::vec4 color{1.f};
};

struct DrawClip {
    bool enabled = false;
    glm::vec4 rect{0.f};  // x, y, width, height in screen pixels
};

struct DrawTextRun {
    std::string text;         // UTF-8, one line
    glm::vec2 topLeft{0.f};   // screen pixels
    float pixelSize = 14.f;   // font height in pixels
    glm::vec4 color{1.f};
    bool bold = false;
    bool italic = false;
};

enum class DrawCommandKind { Clear, Triangles, Text };

struct DrawCommand {
    DrawCommandKind kind = DrawCommandKind::Triangles;
    DrawClip clip;
    // Clear: fills clip.rect (or the whole target when clip is off) with color.
    glm::vec4 color{0.f};
    // Triangles: three vertices per triangle; an empty sprite name draws the vertex colours only.
    std::string sprite;
    std::vector<DrawVertex> vertices;
    // Text
    std::vector<DrawTextRun> runs;
};

class DrawList {
public:
    void Clear(glm::vec4 color, DrawClip clip = {});
    // A quad from bottom-left, bottom-right, top-right, top-left corners with uv 0..1.
    void Quad(const std::string& sprite, const glm::vec2 corners[4], glm::vec4 color, DrawClip clip = {});
    void Add(DrawCommand command) { commands_.push_back(std::move(command)); }

    const std::vector<DrawCommand>& Commands() const { return commands_; }
    std::vector<DrawCommand>& Commands() { return commands_; }
    void Reset() { commands_.clear(); }

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
