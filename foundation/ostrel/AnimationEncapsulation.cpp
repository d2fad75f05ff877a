/*
 * Builds tweens on a transform and returns them to the caller. Three recipes chain steps into a
 * sequence: Append starts a step after what is already there, and Join runs one alongside the step
 * appended last. The Bezier move instead drives a single number from 0 to 1 and computes position
 * and rotation from it at each update.
 */
#include "foundation/ostrel/AnimationEncapsulation.h"

#include <memory>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/ostrel/GetBezierPoint.h"

namespace Ostrel {

using engine::Ease;
using engine::TransformTweens;

engine::Sequence AnimationEncapsulation::ButtonAnimationShack(engine::Transform& transform, float strength) {
    engine::Sequence s = engine::Tweens::NewSequence();
    // With strength 1 the scale runs through 1.1, 0.925, 1.05 and 1, so each swing is smaller than
    // the one before; strength 0 leaves it at 1 throughout.
    s.Append(TransformTweens::Scale(transform, 1.f + 0.1f * strength, 0.10526316f).SetEase(Ease::OutQuad));
    s.Append(TransformTweens::Scale(transform, 1.f - 0.075f * strength, 0.10526316f).SetEase(Ease::OutQuad));
    s.Append(TransformTweens::Scale(transform, 1.f + 0.05f * strength, 0.14035088f).SetEase(Ease::OutQuad));
    s.Append(TransformTweens::Scale(transform, 1.f, 0.14035088f).SetEase(Ease::OutQuad));
    // The pause belongs to the loop, so it separates every two pulses; one round takes about 1.02
    // s.
    s.AppendInterval(0.5263158f);
    s.SetLoops(-1).SetTarget(&transform);
    return s;
}

engine::Sequence AnimationEncapsulation::DoShake(engine::Transform& item, std::function<void()> onComplete, float xScale,
                                                 float yScale) {
    struct Step {
        float x, y, seconds;
    };
    // The two axes move in opposite directions, so the item flattens as it widens: with both
    // scales at 1 the first step is 1.2 by 0.7. The last step returns to exactly 1 whatever the
    // scales are.
    const Step steps[] = {
        {1.f + 0.2f * xScale, 1.f - 0.3f * yScale, 0.35f}, {1.f - 0.15f * xScale, 1.f + 0.15f * yScale, 0.17f},
        {1.f + 0.04f * xScale, 1.f - 0.04f * yScale, 0.1f}, {1.f - 0.04f * xScale, 1.f + 0.04f * yScale, 0.1f},
        {1.f + 0.04f * xScale, 1.f - 0.04f * yScale, 0.1f}, {1.f - 0.04f * xScale, 1.f + 0.04f * yScale, 0.1f},
        {1.f, 1.f, 0.1f},
    };
    engine::Sequence s = engine::Tweens::NewSequence();
    for (const Step& step : steps) s.Append(TransformTweens::Scale(item, glm::vec3(step.x, step.y, 1.f), step.seconds));
    // The callback sits at a fixed time and not at the end: 0.5 s falls within the second step,
    // which runs from 0.35 to 0.52 s. The test keeps an empty function from being called.
    if (onComplete) s.InsertCallback(0.5f, std::move(onComplete));
    s.SetTarget(&item);
    return s;
}

engine::Sequence AnimationEncapsulation::DoTic(engine::Transform& item, float strength, std::function<void()>) {
    // Strength stretches durations, not distances: at 2 the factor is 1 and the written times
    // apply, at 4 they double. Steps with a plain 0.1 and the two pauses do not change with it.
    const float k = strength * 0.5f;
    const auto y = [&item](float to, float d) { return TransformTweens::LocalMoveY(item, to, d); };
    const auto rz = [&item](float to, float d) { return TransformTweens::LocalRotate(item, {0.f, 0.f, to}, d); };
    const auto sc = [&item](glm::vec3 to, float d) { return TransformTweens::Scale(item, to, d); };
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Append(sc({1.1f, 0.9f, 0.f}, 0.3f * k)).Join(y(-5.f, 0.3f * k));
    s.Append(sc({0.9f, 1.1f, 0.f}, 0.4f * k)).Join(y(4.f, 0.4f * k));
    // The three joined tweens start together but have different lengths: at factor 1 the rise
    // takes 0.5 s, the scale 0.3 s and the tilt 0.2 s.
    s.Append(y(30.f, 0.5f * k).SetEase(Ease::OutCubic)).Join(sc({1.f, 1.f, 1.f}, 0.3f * k))
        .Join(rz(5.f, 0.2f * k).SetEase(Ease::InExpo));
    s.Append(y(2.f, 0.3f * k).SetEase(Ease::Linear));
    s.Append(rz(0.f, 0.1f * k).SetEase(Ease::OutBack)).Join(y(0.f, 0.1f * k));
    s.Append(rz(-5.f, 0.1f)).Join(y(2.f, 0.1f));
    s.Append(rz(0.f, 0.1f).SetEase(Ease::OutQuart)).Join(y(0.f, 0.1f));
    s.AppendInterval(2.f);
    s.Append(y(10.f, 0.5f * k).SetEase(Ease::OutQuart)).Join(rz(5.f, 0.1f * k).SetEase(Ease::OutCubic));
    s.Append(rz(-10.f, 0.3f * k));
    s.Append(y(3.f, 0.3f * k).SetEase(Ease::OutSine));
    s.Append(rz(0.f, 0.1f).SetEase(Ease::OutSine)).Join(y(0.f, 0.05f * k));
    s.Append(y(10.f, 0.3f * k).SetEase(Ease::OutQuart)).Join(rz(3.f, 0.1f * k).SetEase(Ease::OutQuint));
    s.Append(rz(-10.f, 0.3f * k));
    s.Append(y(3.f, 0.2f * k).SetEase(Ease::OutSine));
    s.Append(rz(0.f, 0.1f).SetEase(Ease::OutSine)).Join(y(0.f, 0.05f * k));
    s.Append(y(2.f, 0.05f * k));
    s.Append(y(0.f, 0.05f * k));
    s.AppendInterval(1.5f);
    // Time scale 2 plays everything at double speed, so the pauses of 2 and 1.5 s last 1 and 0.75
    // s.
    s.SetLoops(-1).SetTimeScale(2.f).SetTarget(&item);
    return s;
}

engine::Tween AnimationEncapsulation::DoBezierPath(engine::Transform& target, const std::vector<glm::vec3>& path,
                                                   float duration, bool isLookAt) {
    // This must precede the indexing of path[0] to path[3]; points after the fourth are ignored.
    if (path.size() < 4) {
        LOG_ERROR("DoBezierPath: the path needs four points, it has ", path.size());
        return {};
    }
    auto curve = std::make_shared<GetBezierPoint>(path[0], path[1], path[2], path[3]);
    // The update function runs after this call has returned, so it shares ownership of the curve
    // and reaches the transform through a Ref, which is tested for null at each update.
    engine::Ref<engine::Transform> ref(&target);
    return engine::Tweens::Virtual(0.f, 1.f, duration,
                                   [ref, curve, isLookAt](float x) {
                                       engine::Transform* t = ref.Get();
                                       if (t == nullptr) return;
                                       const glm::vec3 point = curve->GetPoint(x);
                                       if (isLookAt) {
                                           const glm::vec3 way = point - t->Position();
                                           // When the target already stands on the point there is
                                           // no direction, and normalizing a zero vector would
                                           // give NaN; the old rotation then stays.
                                           if (glm::length(way) > 1e-6f) {
                                               // This is the rotation that takes the y axis onto
                                               // the direction of travel: for a way along +x it is
                                               // -90 degrees about z.
                                               t->SetRotation(glm::quat(glm::vec3(0.f, 1.f, 0.f), glm::normalize(way)));
                                           }
                                       }
                                       // The position is set last because the direction above is
                                       // measured from the old one.
                                       t->SetPosition(point);
                                   })
        .SetTarget(&target);
}

}  // namespace Ostrel
