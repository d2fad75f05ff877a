#pragma once
// [SECTION] TransformTweens
// Tween shortcuts for a Transform. Every tween made here has the transform as its target: it dies
// with it, and Kill/Complete(transform) reach it. "Local" variants work on the local values, the
// others on world values. Values are read when the tween starts (after its delay), not when it is
// made, so tweens appended to a sequence continue from where the previous one left the transform.
//
// Shakes draw their randomness from Random::Presentation() when they start, so a shake never moves a
// battle's random draws.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

namespace engine {

class Transform;

class TransformTweens {
public:
    // [SECTION] Position
    static Tween Move(Transform& transform, glm::vec3 to, float duration);
    static Tween LocalMove(Transform& transform, glm::vec3 to, float duration);
    static Tween MoveX(Transform& transform, float to, float duration);
    static Tween MoveY(Transform& transform, float to, float duration);
    static Tween MoveZ(Transform& transform, float to, float duration);
    static Tween LocalMoveX(Transform& transform, float to, float duration);
    static Tween LocalMoveY(Transform& transform, float to, float duration);
    static Tween LocalMoveZ(Transform& transform, float to, float duration);
    // Moves to `to` with `numJumps` hops of height `jumpPower` above the straight line (the tween's
    // ease shapes the travel; each hop is a parabola).
    static Tween Jump(Transform& transform, glm::vec3 to, float jumpPower, int numJumps, float duration);
    static Tween LocalJump(Transform& transform, glm::vec3 to, float jumpPower, int numJumps, float duration);
    // Through the waypoints, starting where the transform is, at constant speed along the path.
    static Tween Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                      PathType type = PathType::CatmullRom, int resolution = 10);
    static Tween LocalPath(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                           PathType type = PathType::CatmullRom, int resolution = 10);

    // [SECTION] Scale (local)
    static Tween Scale(Transform& transform, glm::vec3 to, float duration);
    static Tween Scale(Transform& transform, float uniform, float duration);
    static Tween ScaleX(Transform& transform, float to, float duration);
    static Tween ScaleY(Transform& transform, float to, float duration);
    static Tween ScaleZ(Transform& transform, float to, float duration);

    // [SECTION] Rotation (Euler angles in degrees, see RotateMode)
    static Tween Rotate(Transform& transform, glm::vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& transform, glm::vec3 euler, float duration,
                             RotateMode mode = RotateMode::Fast);
    static Tween RotateQuaternion(Transform& transform, glm::quat to, float duration);
    static Tween LocalRotateQuaternion(Transform& transform, glm::quat to, float duration);

    // [SECTION] Shake and punch (local values; they end where they began)
    // vibrato: swings per second; randomness: 0 gives a regular swing, 180 the most irregular one
    // (each swing's size is cut by up to randomness / 180); fadeOut shrinks the swings to the end.
    static Tween ShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                               float randomness = 90.f, bool snapping = false, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                               float randomness = 90.f, bool fadeOut = true);
    static Tween ShakeScale(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                            float randomness = 90.f, bool fadeOut = true);
    // A push towards `punch` that swings back and forth and settles; elasticity 0..1 is how far
    // the swings go past the start on the way back.
    static Tween PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.f);
    static Tween PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.f);
    static Tween PunchRotation(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.f);

    // [SECTION] By transform
    static int Kill(Transform& transform, bool complete = false);
    static int Complete(Transform& transform, bool withCallbacks = false);
};

}  // namespace engine
