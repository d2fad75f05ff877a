#pragma once
// The battle screen as a picture, for the tests that check its pixels: the frame drawn the way the
// game's screenshot draws it, the colour at a pixel, and where a world point lands in the picture.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "battle/camera/GameCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/FrameDrawing.h"

namespace battlepicture {

struct Frame {
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    glm::ivec3 At(int x, int y) const {  // y counted from the top
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

// Each channel within `tolerance` of the wanted colour.
inline bool Near(glm::ivec3 c, glm::ivec3 want, int tolerance = 25) {
    const glm::ivec3 d = glm::abs(c - want);
    return d.r <= tolerance && d.g <= tolerance && d.b <= tolerance;
}

// The frame as the game's screenshot draws it, at the screen's size.
inline Frame Draw() {
    std::string error;
    auto renderer = engine::SdlRenderer::CreateOffscreen(engine::Screen::Width(), engine::Screen::Height(), &error);
    EXPECT_NE(renderer, nullptr) << error;
    Frame frame;
    if (!renderer) return frame;
    engine::DrawFrame(*renderer);
    EXPECT_TRUE(renderer->ReadPixels(frame.rgba, frame.width, frame.height));
    return frame;
}

// The pixel of a world point through the battle camera (row from the top), or nullopt off screen.
inline std::optional<glm::ivec2> PixelOf(glm::vec3 world) {
    const glm::vec3 p = GameCamera::main->WorldToScreenPoint(world);
    const int x = static_cast<int>(p.x), y = engine::Screen::Height() - 1 - static_cast<int>(p.y);
    if (p.z <= 0.f || x < 0 || y < 0 || x >= engine::Screen::Width() || y >= engine::Screen::Height()) return std::nullopt;
    return glm::ivec2(x, y);
}

}  // namespace battlepicture
