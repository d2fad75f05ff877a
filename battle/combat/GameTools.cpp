/*
 * Applies the board's tilt to range checks and directions.
 */
#include "battle/combat/GameTools.h"

#include <cmath>

bool GameTools::InRange(glm::vec2 center, float radius, glm::vec2 target) {
    if (radius == 0.f) return false;
    const float dx = target.x - center.x;
    const float dy = target.y - center.y;
    const float b = static_cast<float>(static_cast<double>(radius) * 0.577350269189626);
    // Radius 10 gives b of about 5.77, so an offset of (6, 0) is inside but (0, 6) is not.
    return dx * dx / (radius * radius) + dy * dy / (b * b) < 1.f;
}

glm::vec2 GameTools::ToppleDir(glm::vec2 dir) {
    const float l = std::sqrt(3.f * dir.x * dir.x + dir.y * dir.y);
    if (l == 0.f) return glm::vec2(0.f);
    // (1, 0) stays (1, 0), while (0, 1) shrinks to about (0, 0.577).
    return glm::vec2(dir.x * 1.7320508f / l, dir.y * 1.7320508f / (3.f * l));
}
