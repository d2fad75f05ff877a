#pragma once
// [SECTION] DepthHandler
// Puts an object's depth from its height on screen, so that a lower foot point draws in front:
// world z = (y - size.y / 2) x (1 / sqrt 3) x 3. The first `frameDelay` passes let the object settle and
// leave z alone.
//
// The pass runs once per frame after the navigation step (which moves the units) and before drawing,
// so the depth drawn is that of the position drawn, never the one of the frame before: one frame hook
// of the Navigation phase, kept behind the navigation world's own hook, serves every live handler.

#include <glm/vec2.hpp>

#include "foundation/singleton/BremForDebug.h"

class DepthHandler : public engine::Cloneable<DepthHandler, BremForDebug> {
public:
    glm::vec2 size{0.f};  // the object's footprint, world units
    int frameDelay = 2;

    void OnEnable() override;
    void OnDisable() override;

    // One pass of this handler (the frame hook calls it for every live handler).
    void PlaceDepth();

private:
    int f = 0;
};
