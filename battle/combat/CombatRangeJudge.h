#pragma once
// [SECTION] Rectangle hit test
// Whether a point lies in the rectangle that starts at an attack point, runs `verticalDistance` along a
// direction and reaches `horizontalRadius` to either side (measured on the ground plane about the world
// up axis). Along the direction the near edge is outside and the far edge inside; the side edges are
// outside. The direction is expected to be of unit length (not normalised here).

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

class CombatRangeJudge {
public:
    static bool RectAttackJudge(glm::vec3 atkPoint, glm::vec3 judgePoint, glm::vec3 verticalDirection,
                                float verticalDistance, float horizontalRadius);
    // From the attacker's position along its forward axis; horizontalDistance is the half width.
    static bool RectAttackJudge(const engine::Transform& attacker, const engine::Transform& attacked,
                                float verticalDistance, float horizontalDistance);
};
