/*
 * Gathers the world and then the updated canvases into one draw list, so the interface lands on
 * top, and draws it.
 */
#include "engine/ui/FrameDrawing.h"

#include "engine/render/SdlRenderer.h"
#include "engine/render/WorldDrawing.h"
#include "engine/ui/Canvas.h"

namespace engine {

void DrawFrame(SdlRenderer& renderer) {
    DrawList list;
    WorldDrawing::Collect(list, Canvas::DrawsRenderer);
    Canvas::ForceUpdateCanvases();
    Canvas::BuildDrawList(list);
    renderer.Clear({0.f, 0.f, 0.f, 1.f});
    renderer.Draw(list);
}

}  // namespace engine
