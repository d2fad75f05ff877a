#pragma once
// [SECTION] AnimationEncapsulation
// Ready-made tween recipes for UI code: a looping button pulse, a squash-and-stretch shake, a looping
// hop-and-wobble, and a move along a cubic Bezier curve. Each tween has its transform as target, so it
// dies with it.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace Ostrel {

class AnimationEncapsulation {
public:
    // Uniform pulse 1 + 0.1 s, 1 - 0.075 s, 1 + 0.05 s, 1, then a pause; forever (s = strength).
    static engine::Sequence ButtonAnimationShack(engine::Transform& transform, float strength);
    // Squash and stretch settling in 1.02 s; onComplete (when given) runs 0.5 s after the start.
    static engine::Sequence DoShake(engine::Transform& item, std::function<void()> onComplete, float xScale,
                                    float yScale);
    // A hop-and-wobble of the local height, z rotation and scale, forever at time scale 2. onComplete is
    // accepted for callers' symmetry and never runs (the sequence never ends).
    static engine::Sequence DoTic(engine::Transform& item, float strength, std::function<void()> onComplete);
    // Moves the target along the curve of path[0..3] (start, start's control offset, end's control
    // offset, end) in `duration` seconds; with isLookAt its up direction points along the way. Fewer
    // than four points: logged, and the returned tween is empty.
    static engine::Tween DoBezierPath(engine::Transform& target, const std::vector<glm::vec3>& path, float duration,
                                      bool isLookAt);
};

}  // namespace Ostrel
