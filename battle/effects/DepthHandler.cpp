#include "battle/effects/DepthHandler.h"

#include "engine/core/Transform.h"

namespace {
// The board's y compression (GameTools.Scale.y, 1 / sqrt 3).
constexpr float BOARD_SCALE_Y = 0.57735026f;
}  // namespace

void DepthHandler::LateUpdate() {
    if (f < frameDelay) {
        ++f;
        return;
    }
    engine::Transform& t = GetTransform();
    glm::vec3 p = t.Position();
    p.z = (p.y - 0.5f * size.y) * BOARD_SCALE_Y * 3.f;
    t.SetPosition(p);
}
