#pragma once
// [SECTION] Tilted-board helpers
// The board is seen tilted: a ground circle shows as an ellipse squashed to 1/sqrt(3) in y. Scale is
// that projection, SwellScale its inverse; effects sort by Scale.y.

#include <glm/vec2.hpp>

class GameTools {
public:
    static inline const glm::vec2 Scale{1.f, 0.57735026f};
    static inline const glm::vec2 SwellScale{1.f, 1.7320509f};

    // Strictly inside the ellipse of half-axes radius (x) and radius / sqrt(3) (y) around center.
    // A radius of 0 contains nothing.
    static bool InRange(glm::vec2 center, float radius, glm::vec2 target);
    // dir corrected for the tilt: with L = sqrt(3x^2 + y^2), (x * 1.7320508 / L, y * 1.7320508 / (3L));
    // the zero vector stays zero.
    static glm::vec2 ToppleDir(glm::vec2 dir);
};
