#pragma once
// [SECTION] Screen
// The size of the surface the game draws on, in pixels. Cameras turn their normalised viewport rect
// into pixels with it, and screen-space input uses the same pixels: origin at the bottom-left corner,
// x to the right, y up. The window sets it when it opens or resizes; headless runs and tests keep the
// default portrait phone size or set their own.

#include <glm/vec4.hpp>

namespace engine {

class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;
    static constexpr float DEFAULT_DPI = 420.f;

    static int Width();
    static int Height();
    static float Dpi();  // dots per inch

    // Sizes below 1 pixel are refused (logged, nothing changes). The safe area is reset to the full screen.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);  // values <= 0 are refused

    // The part of the screen not covered by notches or system bars: (x, y, width, height) in pixels,
    // clipped to the screen. Full screen by default.
    static glm::vec4 SafeArea();
    static void SetSafeArea(glm::vec4 rect);

    static void Reset();  // tests: default size, dpi and safe area
};

}  // namespace engine
