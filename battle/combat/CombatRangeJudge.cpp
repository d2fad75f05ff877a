/*
 * Projects the offset from the attack point onto the direction and onto its sideways
 * perpendicular, then compares the two lengths with the rectangle's limits.
 */
#include "battle/combat/CombatRangeJudge.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"

bool CombatRangeJudge::RectAttackJudge(glm::vec3 atkPoint, glm::vec3 judgePoint, glm::vec3 verticalDirection,
                                       float verticalDistance, float horizontalRadius) {
    const glm::vec3 v = judgePoint - atkPoint;
    const float d = glm::dot(verticalDirection, v);
    // Points behind or level with the attacker fail here, and so does a NaN distance, because the
    // test is negated as a whole.
    if (!(d > 0.f && d <= verticalDistance)) return false;
    // 90 degrees about +Y (left-handed, Y up): (x, y, z) -> (z, y, -x).
    const glm::vec3 side(verticalDirection.z, verticalDirection.y, -verticalDirection.x);
    // Facing (0, 0, 1), the side axis is (1, 0, 0), so an offset of (2, 0, 5) gives d = 5 and s =
    // 2.
    const float s = glm::dot(side, v);
    return std::fabs(s) < horizontalRadius;
}

bool CombatRangeJudge::RectAttackJudge(const engine::Transform& attacker, const engine::Transform& attacked,
                                       float verticalDistance, float horizontalDistance) {
    return RectAttackJudge(attacker.Position(), attacked.Position(), attacker.Forward(), verticalDistance,
                           horizontalDistance);
}
