#pragma once
// [SECTION] AnimationCurve
// An editor-authored float curve: keyframes (time, value, in and out tangents as slopes in value per
// unit of time) joined by cubic Hermite segments. Outside the keyed range the wrap modes decide:
// Clamp holds the first or last value, Loop repeats the keyed range, PingPong repeats it mirrored.
// An infinite tangent on either side of a segment makes that segment a step (it holds its first key's
// value up to the next key).
//
// A curve with no keys evaluates to 0; with one key, to that key's value everywhere.

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;   // slope arriving at this key
    float outTangent = 0.f;  // slope leaving this key
};

enum class CurveWrap { Clamp = 0, Loop = 1, PingPong = 2 };

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);  // sorted by time; later duplicates of a time dropped

    // [SECTION] Ready-made curves
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);  // flat ends
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // [SECTION] Evaluation
    float Evaluate(float time) const;

    // [SECTION] Keys
    // Inserts in time order and returns the key's index; -1 (nothing added) when a key already has
    // exactly this time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value);  // tangents 0
    bool RemoveKey(int index);            // false for an index out of range
    // Replaces key `index` (keeping time order) and returns its new index; -1 when out of range or when
    // another key has the new time.
    int MoveKey(int index, Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }

    CurveWrap preWrapMode = CurveWrap::Clamp;   // before the first key
    CurveWrap postWrapMode = CurveWrap::Clamp;  // after the last key

private:
    float EvaluateInRange(float time) const;

    std::vector<Keyframe> keys_;
};

}  // namespace engine
