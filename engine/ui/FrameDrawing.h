#pragma once
// [SECTION] FrameDrawing
// Everything the game shows this frame, on one renderer: the world through its cameras, then the
// canvases over it, on a black ground. The window, the headless screenshots and the pictures the tests
// check all draw through here, so they show the same frame.

namespace engine {

class SdlRenderer;

void DrawFrame(SdlRenderer& renderer);

}  // namespace engine
