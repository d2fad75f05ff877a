#pragma once
// [SECTION] WorldDrawing
// The world pass of a frame as a DrawList: every active camera, lowest depth first, clears its part of
// the screen (solid colour or sky: both the background colour; depth-only and nothing leave it) and
// draws the sprites and meshes of the layers it sees as billboards facing the screen (a sprite set to
// lie flat is drawn as the ground quad it makes, corner by corner in perspective). A sprite is
// its Size() in world units times the object's scale, placed by the sprite's pivot; a mesh is its
// bounds box in its material's colour and main texture. Order: sorting layer, then sorting order (a
// SortingGroup above a renderer sorts it as one unit), then far to near. Colours are multiplied by the
// scene's ambient sky colour, except for a renderer whose material uses AMBIENT_SHADER with the keyword
// AMBIENT_KEYWORD off: it keeps its own colours (HeroBase::HandleAmbient(false) marks it so).

#include <functional>

#include "engine/render/DrawList.h"

namespace engine {

class Camera;

class Renderer;

class WorldDrawing {
public:
    static constexpr const char* AMBIENT_SHADER = "Unlit/TextureForLight";
    static constexpr const char* AMBIENT_KEYWORD = "_Handle_Ambient";

    // True for a renderer another pass draws (the canvases' hero models): left out here.
    using DrawnElsewhere = std::function<bool(const Renderer&)>;

    static void Collect(DrawList& out, const DrawnElsewhere& drawnElsewhere = {});  // every camera
    static void CollectCamera(const Camera& camera, DrawList& out, const DrawnElsewhere& drawnElsewhere = {});
};

}  // namespace engine
