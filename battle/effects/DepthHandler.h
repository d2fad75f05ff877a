#pragma once
// [SECTION] DepthHandler
// Puts an object's depth from its height on screen, so that a lower foot point draws in front:
// world z = (y - size.y / 2) x (1 / sqrt 3) x 3. The first `frameDelay` ends of frame let the object
// settle and leave z alone.

#include <glm/vec2.hpp>

#include "foundation/singleton/BremForDebug.h"

class DepthHandler : public engine::Cloneable<DepthHandler, BremForDebug> {
public:
    glm::vec2 size{0.f};  // the object's footprint, world units
    int frameDelay = 2;

    void LateUpdate() override;

private:
    int f = 0;
};
