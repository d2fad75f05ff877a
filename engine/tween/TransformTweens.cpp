/*
 * Builds tweens that move, turn and scale a Transform, by wrapping its getters and setters in
 * small lambdas for the Tweens factory. The public methods choose accessors or a local/world flag
 * and pass them to a helper in the anonymous namespace, which returns the tween with the transform
 * bound as its target. Plain value tweens give the factory a getter and a setter. Jumps, paths,
 * added rotations, shakes and punches use a startup lambda that records where the transform stands
 * and a step lambda that writes from that record. The two share the record through a shared_ptr,
 * so startup has to run before the first step.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

// The transform pointer in the lambdas below is only used after the tween checked that the
// transform (its target) is alive.
Tween Bind(Tween tween, Transform& transform) { return tween.SetTarget(&transform); }

// The local or world position, for the tweens that offer both.
glm::vec3 PositionIn(const Transform& t, bool local) { return local ? t.LocalPosition() : t.Position(); }

// Counterpart of PositionIn. Both need the same flag within one tween, or a start read in one
// space would be written back in the other.
void SetPositionIn(Transform& t, bool local, glm::vec3 v) {
    if (local) {
        t.SetLocalPosition(v);
    } else {
        t.SetPosition(v);
    }
}

// Tweens a whole vector property. The member pointers let one helper serve position, scale and
// Euler angles; get and set must name the same property in the same space.
Tween Vec3(Transform& t, glm::vec3 (Transform::*get)() const, void (Transform::*set)(glm::vec3), glm::vec3 to,
           float duration) {
    // The lambdas hold a plain pointer, which does not keep the transform alive. The target set by
    // Bind is what guards its use.
    Transform* p = &t;
    return Bind(Tweens::To<glm::vec3>([p, get] { return (p->*get)(); }, [p, set](glm::vec3 v) { (p->*set)(v); },
                                      to, duration),
                t);
}

// Tweens one component of a vector property; axis is 0, 1 or 2 for x, y or z. The setter takes a
// whole vector, so each write is a read, a change of one component and a write back.
Tween Axis(Transform& t, glm::vec3 (Transform::*get)() const, void (Transform::*set)(glm::vec3), int axis,
           float to, float duration) {
    Transform* p = &t;
    return Bind(Tweens::To<float>([p, get, axis] { return (p->*get)()[axis]; },
                                  [p, get, set, axis](float v) {
                                      // Read afresh on every step, not captured once, so a MoveX
                                      // and a MoveY running on the same transform do not undo each
                                      // other's axis.
                                      glm::vec3 value = (p->*get)();
                                      value[axis] = v;
                                      (p->*set)(value);
                                  },
                                  to, duration),
                t);
}

// Offsets that swing back and forth around zero, one key per swing, starting and ending at zero.
std::vector<glm::vec3> ShakeKeys(float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    RandomGenerator& random = Random::Presentation();
    // Swings are vibrato times duration, rounded: 10 per second over 0.5 s gives 5. A vibrato
    // below 1 counts as 1. The minimum is 2 because the loop below fills keys 1 to swings - 1, and
    // with 1 swing nothing would lie between the two zero keys.
    const int swings = std::max(2, static_cast<int>(std::lround(static_cast<float>(std::max(vibrato, 1)) * duration)));
    // The largest share a swing can lose: randomness 90 gives 0.5, so each swing keeps between
    // half and all of its strength.
    const float cut = std::clamp(randomness, 0.f, 180.f) / 180.f;
    glm::vec3 sign;
    // Each axis draws its own first direction, so the shake does not always set off the same way.
    for (int axis = 0; axis < 3; ++axis) sign[axis] = random.Value() < 0.5f ? -1.f : 1.f;
    std::vector<glm::vec3> keys;
    keys.reserve(static_cast<size_t>(swings + 1));
    keys.emplace_back(0.f);
    for (int i = 1; i < swings; ++i) {
        // With 5 swings the fade runs 0.8, 0.6, 0.4, 0.2 over keys 1 to 4, and the closing zero
        // key continues that line.
        const float fade = fadeOut ? static_cast<float>(swings - i) / static_cast<float>(swings) : 1.f;
        glm::vec3 key;
        for (int axis = 0; axis < 3; ++axis) {
            const float size = 1.f - cut * random.Value();
            key[axis] = strength[axis] * sign[axis] * size * fade;
            // Flipping after each key puts neighbouring keys on opposite sides of zero, which
            // makes the motion a swing and not a random walk.
            sign[axis] = -sign[axis];
        }
        keys.push_back(key);
    }
    keys.emplace_back(0.f);
    return keys;
}

// Offsets that start at zero, jump to the full punch and alternate with shrinking size back to
// zero. Punch 1 with 4 swings and elasticity 0.5 gives 0, 1, -0.375, 0.5, -0.125, 0.
std::vector<glm::vec3> PunchKeys(glm::vec3 punch, float duration, int vibrato, float elasticity) {
    // One swing is enough here, unlike in ShakeKeys, because the loop starts at 0 and its first
    // key is the full punch.
    const int swings = std::max(1, static_cast<int>(std::lround(static_cast<float>(std::max(vibrato, 1)) * duration)));
    // At 0 the odd keys become zero, so the value returns to its start without passing it; at 1
    // the way back is as strong as the decay allows.
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    std::vector<glm::vec3> keys;
    keys.reserve(static_cast<size_t>(swings + 2));
    keys.emplace_back(0.f);
    for (int i = 0; i < swings; ++i) {
        const float decay = static_cast<float>(swings - i) / static_cast<float>(swings);
        keys.push_back(punch * decay * (i % 2 == 0 ? 1.f : -elasticity));
    }
    keys.emplace_back(0.f);
    return keys;
}

// Samples the keys as evenly spaced points over 0 to 1 with straight lines between them. With 6
// keys there are 5 segments, so e = 0.5 gives u = 2.5, halfway between keys 2 and 3.
glm::vec3 KeyAt(const std::vector<glm::vec3>& keys, float e) {
    const int segments = static_cast<int>(keys.size()) - 1;
    // An empty or single-key list has no segment to sample; returning here also keeps the k + 1
    // index below in range.
    if (segments <= 0) return glm::vec3(0.f);
    // An ease that overshoots can pass values outside 0 to 1. Clamping holds the first or last key
    // instead of reading past the list.
    const float u = std::clamp(e, 0.f, 1.f) * static_cast<float>(segments);
    // At e = 1, u equals the segment count. The min keeps k on the last segment with f = 1, which
    // yields exactly the last key.
    const int k = std::min(segments - 1, static_cast<int>(u));
    const float f = u - static_cast<float>(k);
    return keys[static_cast<size_t>(k)] + (keys[static_cast<size_t>(k + 1)] - keys[static_cast<size_t>(k)]) * f;
}

// The local property that Offsets reads at the start and writes on each step. A new value needs a
// case in both switches there.
enum class Channel { LocalPosition, LocalScale, LocalRotation };

// A tween through offset keys added to the channel's value at the start.
Tween Offsets(Transform& t, Channel channel, float duration, std::function<std::vector<glm::vec3>()> makeKeys,
              bool snapping) {
    // Filled by startup and read by apply. It sits behind a shared_ptr because the two lambdas are
    // separate objects and must see the same data.
    struct State {
        std::vector<glm::vec3> keys;
        glm::vec3 base{0.f};
        // Used for LocalRotation only, while base serves position and scale. The initial value is
        // the identity rotation, w first.
        glm::quat baseRotation{1.f, 0.f, 0.f, 0.f};
    };
    auto state = std::make_shared<State>();
    Transform* p = &t;
    auto startup = [p, state, channel, makeKeys = std::move(makeKeys)] {
        // The keys are made here and not when the tween is built, so a shake draws its random
        // numbers at its start.
        state->keys = makeKeys();
        switch (channel) {
            case Channel::LocalPosition: state->base = p->LocalPosition(); break;
            case Channel::LocalScale: state->base = p->LocalScale(); break;
            case Channel::LocalRotation: state->baseRotation = p->LocalRotation(); break;
        }
    };
    auto apply = [p, state, channel, snapping](float e) {
        // Each step writes the recorded base plus an offset and never adds to the current value,
        // so errors do not pile up over the steps.
        const glm::vec3 offset = KeyAt(state->keys, e);
        switch (channel) {
            case Channel::LocalPosition: {
                glm::vec3 v = state->base + offset;
                // Rounds the sum and not the offset: base 1.4 with offset 0.3 becomes 2.
                if (snapping) v = glm::round(v);
                p->SetLocalPosition(v);
                break;
            }
            case Channel::LocalScale: p->SetLocalScale(state->base + offset); break;
            // The offset is read as Euler angles. Multiplying on the right turns the transform
            // about its own axes as they stood at the start.
            case Channel::LocalRotation: p->SetLocalRotation(state->baseRotation * EulerRotation(offset)); break;
        }
    };
    return Bind(Tweens::Custom(std::move(startup), std::move(apply), duration), t);
}

// Moves along a straight line and adds a parabolic lift on y, which is the parent's y when local
// is set. The start point is captured at startup, so the line begins where the transform is at
// that moment.
Tween JumpImpl(Transform& t, bool local, glm::vec3 to, float jumpPower, int numJumps, float duration) {
    auto start = std::make_shared<glm::vec3>(0.f);
    Transform* p = &t;
    // Zero or negative jump counts act as one hop.
    const float jumps = static_cast<float>(std::max(numJumps, 1));
    // The ease shapes the travel; the hops follow plain time, so each is a true parabola.
    return Bind(Tweens::CustomWithRaw([p, start, local] { *start = PositionIn(*p, local); },
                               [p, start, local, to, jumpPower, jumps](float e, float raw) {
                                   glm::vec3 v = *start + (to - *start) * e;
                                   // Whole part is the hop number, fraction the place within it: 3
                                   // jumps at raw 0.5 give 1.5, the middle of the second hop.
                                   const float hop = std::clamp(raw, 0.f, 1.f) * jumps;
                                   const float f = hop - std::floor(hop);
                                   // 4f(1 - f) is 0 at both ends of a hop and 1 in the middle, so
                                   // jumpPower is the peak height. At raw = 1 the fraction is 0,
                                   // so the last step adds no lift.
                                   v.y += jumpPower * 4.f * f * (1.f - f);
                                   SetPositionIn(*p, local, v);
                               },
                               duration),
                t);
}

// Follows a path from the current position through the waypoints. The path is built at startup
// because its first point is not known before then.
Tween PathImpl(Transform& t, bool local, std::vector<glm::vec3> waypoints, float duration, PathType type,
               int resolution) {
    auto path = std::make_shared<TweenPath>();
    Transform* p = &t;
    return Bind(Tweens::Custom(
                    [p, path, local, waypoints = std::move(waypoints), type, resolution] {
                        std::vector<glm::vec3> points;
                        points.reserve(waypoints.size() + 1);
                        points.push_back(PositionIn(*p, local));
                        // The waypoints are copied, since captures are const in a lambda that is
                        // not mutable; the list stays whole inside the tween.
                        points.insert(points.end(), waypoints.begin(), waypoints.end());
                        *path = TweenPath(std::move(points), type, resolution);
                    },
                    [p, path, local](float e) { SetPositionIn(*p, local, path->Evaluate(e)); },
                    duration),
                t);
}

// Rotates in one of three ways: Fast tweens a quaternion, FastBeyond360 tweens the three angles as
// plain numbers, and the two axis-add modes turn by euler on top of the starting rotation.
Tween RotateImpl(Transform& t, bool local, glm::vec3 euler, float duration, RotateMode mode) {
    Transform* p = &t;
    switch (mode) {
        case RotateMode::Fast:
            // A quaternion stores an orientation and no count of turns, so a target of 370 degrees
            // is the same as one of 10.
            return local ? TransformTweens::LocalRotateQuaternion(t, EulerRotation(euler), duration)
                         : TransformTweens::RotateQuaternion(t, EulerRotation(euler), duration);
        case RotateMode::FastBeyond360:
            return local ? Vec3(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, euler, duration)
                         : Vec3(t, &Transform::EulerAngles, &Transform::SetEulerAngles, euler, duration);
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd: break;
    }
    // Only the two axis-add modes get this far; the other cases have returned.
    const bool worldAxes = mode == RotateMode::WorldAxisAdd;
    auto start = std::make_shared<glm::quat>(1.f, 0.f, 0.f, 0.f);
    return Bind(Tweens::Custom([p, start, local] { *start = local ? p->LocalRotation() : p->Rotation(); },
                               [p, start, local, worldAxes, euler](float e) {
                                   // Scaling the angles before the conversion keeps whole turns:
                                   // 720 degrees at e = 0.25 is a turn of 180.
                                   const glm::quat turn = EulerRotation(euler * e);
                                   // In a quaternion product the right factor acts first. A turn
                                   // on the left is therefore about the outer axes (the parent's
                                   // when local is set), and one on the right about the
                                   // transform's own.
                                   const glm::quat r = worldAxes ? turn * *start : *start * turn;
                                   if (local) {
                                       p->SetLocalRotation(r);
                                   } else {
                                       p->SetRotation(r);
                                   }
                               },
                               duration),
                t);
}

}  // namespace

Tween TransformTweens::Move(Transform& t, glm::vec3 to, float d) {
    return Vec3(t, &Transform::Position, &Transform::SetPosition, to, d);
}
Tween TransformTweens::LocalMove(Transform& t, glm::vec3 to, float d) {
    return Vec3(t, &Transform::LocalPosition, &Transform::SetLocalPosition, to, d);
}
Tween TransformTweens::MoveX(Transform& t, float to, float d) {
    return Axis(t, &Transform::Position, &Transform::SetPosition, 0, to, d);
}
Tween TransformTweens::MoveY(Transform& t, float to, float d) {
    return Axis(t, &Transform::Position, &Transform::SetPosition, 1, to, d);
}
Tween TransformTweens::MoveZ(Transform& t, float to, float d) {
    return Axis(t, &Transform::Position, &Transform::SetPosition, 2, to, d);
}
Tween TransformTweens::LocalMoveX(Transform& t, float to, float d) {
    return Axis(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, to, d);
}
Tween TransformTweens::LocalMoveY(Transform& t, float to, float d) {
    return Axis(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, to, d);
}
Tween TransformTweens::LocalMoveZ(Transform& t, float to, float d) {
    return Axis(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 2, to, d);
}

Tween TransformTweens::Jump(Transform& t, glm::vec3 to, float power, int jumps, float d) {
    return JumpImpl(t, false, to, power, jumps, d);
}
Tween TransformTweens::LocalJump(Transform& t, glm::vec3 to, float power, int jumps, float d) {
    return JumpImpl(t, true, to, power, jumps, d);
}

Tween TransformTweens::Path(Transform& t, std::vector<glm::vec3> waypoints, float d, PathType type, int resolution) {
    return PathImpl(t, false, std::move(waypoints), d, type, resolution);
}
Tween TransformTweens::LocalPath(Transform& t, std::vector<glm::vec3> waypoints, float d, PathType type,
                                 int resolution) {
    return PathImpl(t, true, std::move(waypoints), d, type, resolution);
}

Tween TransformTweens::Scale(Transform& t, glm::vec3 to, float d) {
    return Vec3(t, &Transform::LocalScale, &Transform::SetLocalScale, to, d);
}
// Spreads the number over the three axes: 2 becomes (2, 2, 2).
Tween TransformTweens::Scale(Transform& t, float uniform, float d) { return Scale(t, glm::vec3(uniform), d); }
Tween TransformTweens::ScaleX(Transform& t, float to, float d) {
    return Axis(t, &Transform::LocalScale, &Transform::SetLocalScale, 0, to, d);
}
Tween TransformTweens::ScaleY(Transform& t, float to, float d) {
    return Axis(t, &Transform::LocalScale, &Transform::SetLocalScale, 1, to, d);
}
Tween TransformTweens::ScaleZ(Transform& t, float to, float d) {
    return Axis(t, &Transform::LocalScale, &Transform::SetLocalScale, 2, to, d);
}

Tween TransformTweens::Rotate(Transform& t, glm::vec3 euler, float d, RotateMode mode) {
    return RotateImpl(t, false, euler, d, mode);
}
Tween TransformTweens::LocalRotate(Transform& t, glm::vec3 euler, float d, RotateMode mode) {
    return RotateImpl(t, true, euler, d, mode);
}
// Also carries the Fast mode of Rotate. It uses its own lambdas because the Vec3 helper only
// accepts vector accessors.
Tween TransformTweens::RotateQuaternion(Transform& t, glm::quat to, float d) {
    Transform* p = &t;
    return Bind(Tweens::To<glm::quat>([p] { return p->Rotation(); }, [p](glm::quat q) { p->SetRotation(q); }, to, d),
                t);
}
Tween TransformTweens::LocalRotateQuaternion(Transform& t, glm::quat to, float d) {
    Transform* p = &t;
    return Bind(Tweens::To<glm::quat>([p] { return p->LocalRotation(); },
                                      [p](glm::quat q) { p->SetLocalRotation(q); }, to, d),
                t);
}

// The inner lambda runs at the tween's start, after this call has returned, so it copies its
// arguments; references to them would dangle. The duration is used twice, for the tween's length
// and for the number of swings.
Tween TransformTweens::ShakePosition(Transform& t, float d, glm::vec3 strength, int vibrato, float randomness,
                                     bool snapping, bool fadeOut) {
    return Offsets(
        t, Channel::LocalPosition, d, [=] { return ShakeKeys(d, strength, vibrato, randomness, fadeOut); }, snapping);
}
// Strength holds an angle for each axis. The final false is the snapping flag, which Offsets reads
// for positions only.
Tween TransformTweens::ShakeRotation(Transform& t, float d, glm::vec3 strength, int vibrato, float randomness,
                                     bool fadeOut) {
    return Offsets(
        t, Channel::LocalRotation, d, [=] { return ShakeKeys(d, strength, vibrato, randomness, fadeOut); }, false);
}
Tween TransformTweens::ShakeScale(Transform& t, float d, glm::vec3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return Offsets(
        t, Channel::LocalScale, d, [=] { return ShakeKeys(d, strength, vibrato, randomness, fadeOut); }, false);
}
// Punches draw no random numbers, so the same arguments give the same keys.
Tween TransformTweens::PunchPosition(Transform& t, glm::vec3 punch, float d, int vibrato, float elasticity) {
    return Offsets(t, Channel::LocalPosition, d, [=] { return PunchKeys(punch, d, vibrato, elasticity); }, false);
}
Tween TransformTweens::PunchScale(Transform& t, glm::vec3 punch, float d, int vibrato, float elasticity) {
    return Offsets(t, Channel::LocalScale, d, [=] { return PunchKeys(punch, d, vibrato, elasticity); }, false);
}
Tween TransformTweens::PunchRotation(Transform& t, glm::vec3 punch, float d, int vibrato, float elasticity) {
    return Offsets(t, Channel::LocalRotation, d, [=] { return PunchKeys(punch, d, vibrato, elasticity); }, false);
}

// Finds tweens by their target and needs no handle, which works because the helpers here bind the
// transform as target.
int TransformTweens::Kill(Transform& t, bool complete) { return Tweens::Kill(&t, complete); }
int TransformTweens::Complete(Transform& t, bool withCallbacks) { return Tweens::Complete(&t, withCallbacks); }

}  // namespace engine
