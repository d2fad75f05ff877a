/*
 * Evaluates a float curve through time-sorted keyframes. Insertions go through AddKey, which keeps
 * keys_ ordered with no two equal times; the binary searches and the division by segment length
 * depend on this. Evaluate folds a time outside the keyed range back into it, then EvaluateInRange
 * finds the segment and blends its two keys.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so one key with the start value remains.
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0.f, 0.f}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // Inner tangents equal to the slope make the cubic a straight line: (0, 0) to (2, 10) has
    // slope 5 and gives 5 at time 1.
    return AnimationCurve({{timeStart, valueStart, 0.f, slope}, {timeEnd, valueEnd, slope, 0.f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0.f, 0.f}});
    return AnimationCurve({{timeStart, valueStart, 0.f, 0.f}, {timeEnd, valueEnd, 0.f, 0.f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

int AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // lower_bound finds the first key not earlier than the new one, so checking this one key is
    // enough to detect a duplicate.
    if (it != keys_.end() && it->time == key.time) return -1;
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.f, 0.f}); }

bool AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) return false;
    keys_.erase(keys_.begin() + index);
    return true;
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= Length()) return -1;
    // Checked before the erase, so a refused move leaves the curve unchanged. The key's own time
    // is allowed, which permits changing just its value.
    for (int i = 0; i < Length(); ++i) {
        if (i != index && keys_[i].time == key.time) return -1;
    }
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (keys_.size() == 1) return keys_.front().value;
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    const float span = last - first;
    // NaN fails both range comparisons below and would reach the search unwrapped.
    if (std::isnan(time)) return keys_.front().value;

    auto wrap = [&](CurveWrap mode, float t) {
        switch (mode) {
            case CurveWrap::Loop: {
                // fmod keeps the sign of its input. For keys from 1 to 3, time 0.5 gives -0.5,
                // then 1.5, and so maps to 2.5.
                float u = std::fmod(t - first, span);
                if (u < 0.f) u += span;
                return first + u;
            }
            case CurveWrap::PingPong: {
                float u = std::fmod(t - first, 2.f * span);
                if (u < 0.f) u += 2.f * span;
                // For keys from 0 to 2, time 3 gives u = 3, which mirrors to 4 - 3 = 1.
                return first + (u <= span ? u : 2.f * span - u);
            }
            case CurveWrap::Clamp: break;
        }
        return std::clamp(t, first, last);
    };
    if (time < first) time = wrap(preWrapMode, time);
    else if (time > last) time = wrap(postWrapMode, time);
    return EvaluateInRange(time);
}

float AnimationCurve::EvaluateInRange(float time) const {
    // The segment [keys_[i], keys_[i + 1]] holding time.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    if (it == keys_.begin()) return keys_.front().value;
    // A time exactly on the last key finds no later key and ends here.
    if (it == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(it - 1);
    const Keyframe& b = *it;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;

    // Tangents are per unit of time while s runs from 0 to 1, so they are scaled by dt in the
    // blend.
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    const float h10 = s3 - 2.f * s2 + s;
    const float h01 = -2.f * s3 + 3.f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
