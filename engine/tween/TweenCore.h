#pragma once
// [SECTION] Tween internals
// The objects behind Tween and Sequence handles. Game code never sees these: it holds handles, and the
// TweenManager owns the cores. Included by the tween module's own sources only.
//
// Timeline of one core: `delay` seconds, then `loops` loops of `duration` seconds each (-1: forever).
// Position() is the time past the delay; loopPos the time within the current loop. Going forward runs
// callbacks; going backward (rewind, a sequence resetting its children) never does.

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <typeinfo>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenManager;
class SequenceCore;

class TweenCore {
public:
    virtual ~TweenCore() = default;
    virtual bool IsSequence() const { return false; }
    virtual const std::type_info& ValueType() const { return typeid(void); }
    // From support (typed tweens only); false when the tween cannot do it.
    virtual bool FromEnd(bool isRelative) { (void)isRelative; return false; }
    virtual bool FromValue(const void* value, const std::type_info& type, bool relativeToCurrent) {
        (void)value, (void)type, (void)relativeToCurrent;
        return false;
    }

    // [SECTION] Identity
    TweenManager* manager = nullptr;
    uint32_t index = 0;
    uint32_t generation = 0;
    SequenceCore* parent = nullptr;  // set when nested: the sequence drives this core

    // [SECTION] Settings
    float duration = 0.f;
    float delay = 0.f;
    float timeScale = 1.f;
    int loops = 1;  // -1 forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float easeParam1 = EASE_DEFAULT_PARAM;  // overshoot or amplitude
    float easeParam2 = EASE_DEFAULT_PARAM;  // period
    std::shared_ptr<const AnimationCurve> curve;  // Ease::Custom
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    TweenTarget target;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // [SECTION] State
    float delayElapsed = 0.f;
    float loopPos = 0.f;
    int completedLoops = 0;
    bool playing = true;
    bool started = false;
    bool complete = false;
    bool killed = false;
    int applying = 0;  // > 0 while a sequence runs its pass (its inner callbacks may run); seeking it then is refused

    float TotalDuration() const {
        return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
    }
    float Position() const { return static_cast<float>(completedLoops) * duration + loopPos; }
    float EasedProgress(float t) const;

    // [SECTION] Playback
    void Advance(float dt);                          // a frame of a top-level core
    void GoToNested(float localWithDelay, bool fire);  // a sequence moves its child
    void CompleteNow(bool innerCallbacks);
    void RewindNow(bool includeDelay);

protected:
    virtual void Startup() = 0;                          // capture start values (target checked)
    virtual void Apply(float local, bool inner) = 0;     // local in [0, duration]
    virtual void OnLoopStart(bool inner) = 0;            // a new loop begins (completedLoops updated)
    virtual void SeekLoop(int loopIndex) { (void)loopIndex; }  // incremental values for that loop
    virtual void OnRewound() {}                          // back at position 0

    void ApplyLoop(bool inner);
    void EnsureStarted(bool fire);
    void Forward(float delta, bool fire, bool inner);
    void Backward(float position);
    void Finish(bool fire);
    void Fire(const std::function<void()>& callback) {
        if (callback) callback();
    }
};

// [SECTION] Value plugins: how a value type interpolates and adds.
template <class T>
struct TweenPlugin {
    static T Evaluate(const T& a, const T& b, float e) { return a + (b - a) * e; }
    static T Add(const T& a, const T& delta) { return a + delta; }
    static T Diff(const T& a, const T& b) { return b - a; }
    static T Repeat(const T& delta, int times) { return delta * static_cast<float>(times); }
};

template <>
struct TweenPlugin<int> {
    static int Evaluate(int a, int b, float e) {
        return static_cast<int>(std::lround(static_cast<double>(a) + static_cast<double>(b - a) * e));
    }
    static int Add(int a, int delta) { return a + delta; }
    static int Diff(int a, int b) { return b - a; }
    static int Repeat(int delta, int times) { return delta * times; }
};

template <>
struct TweenPlugin<glm::quat> {
    static glm::quat Evaluate(const glm::quat& a, const glm::quat& b, float e);
    static glm::quat Add(const glm::quat& a, const glm::quat& delta) { return glm::normalize(a * delta); }
    static glm::quat Diff(const glm::quat& a, const glm::quat& b) { return glm::normalize(glm::inverse(a) * b); }
    static glm::quat Repeat(const glm::quat& delta, int times) {
        glm::quat r(1.f, 0.f, 0.f, 0.f);
        for (int i = 0; i < times; ++i) r = r * delta;
        return glm::normalize(r);
    }
};

// A value of type T read and written through a getter and a setter.
template <class T>
class TweenerCore final : public TweenCore {
public:
    using Plugin = TweenPlugin<T>;
    std::function<T()> getter;
    std::function<void(T)> setter;
    T endValue{};  // as given (relative: the change)
    bool hasFrom = false;
    T fromValue{};
    T start{}, end{}, baseStart{}, baseEnd{};

    const std::type_info& ValueType() const override { return typeid(T); }

    bool FromEnd(bool isRelative) override {
        if (!target.IsAlive() || started) return false;
        const T current = getter();
        fromValue = isRelative ? Plugin::Add(current, endValue) : endValue;
        endValue = current;
        relative = false;
        hasFrom = true;
        setter(fromValue);
        return true;
    }
    bool FromValue(const void* value, const std::type_info& type, bool relativeToCurrent) override {
        if (type != typeid(T) || !target.IsAlive() || started) return false;
        const T& v = *static_cast<const T*>(value);
        fromValue = relativeToCurrent ? Plugin::Add(getter(), v) : v;
        hasFrom = true;
        setter(fromValue);
        return true;
    }

protected:
    void Startup() override {
        if (!target.IsAlive()) return;
        start = hasFrom ? fromValue : getter();
        end = relative ? Plugin::Add(start, endValue) : endValue;
        baseStart = start;
        baseEnd = end;
    }
    void Apply(float local, bool) override {
        if (!target.IsAlive()) return;
        const float t = duration > 0.f ? local / duration : 1.f;
        setter(Plugin::Evaluate(start, end, EasedProgress(t)));
    }
    void OnLoopStart(bool inner) override {
        if (loopType == LoopType::Restart) {
            Apply(0.f, inner);
        } else if (loopType == LoopType::Incremental) {
            const T change = Plugin::Diff(baseStart, baseEnd);
            start = end;
            end = Plugin::Add(end, change);
        }
    }
    void SeekLoop(int loopIndex) override {
        if (loopType != LoopType::Incremental) return;
        const T shift = Plugin::Repeat(Plugin::Diff(baseStart, baseEnd), loopIndex);
        start = Plugin::Add(baseStart, shift);
        end = Plugin::Add(baseEnd, shift);
    }
};

// A tween whose value is computed from its eased progress by a function (shakes, punches, jumps,
// paths, axis rotations). `startup` runs once when it starts; `apply` gets the eased progress and the
// plain one (time over duration).
class ProgressCore final : public TweenCore {
public:
    std::function<void()> startup;
    std::function<void(float eased, float raw)> apply;

protected:
    void Startup() override {
        if (target.IsAlive() && startup) startup();
    }
    void Apply(float local, bool) override {
        if (!target.IsAlive() || !apply) return;
        const float t = duration > 0.f ? local / duration : 1.f;
        apply(EasedProgress(t), t);
    }
    // Incremental loops start over from wherever the previous loop left the target (a rewind then
    // goes back to the start of the current loop only).
    void OnLoopStart(bool inner) override {
        if (loopType == LoopType::Restart) {
            Apply(0.f, inner);
        } else if (loopType == LoopType::Incremental) {
            Startup();
        }
    }
};

class SequenceCore final : public TweenCore {
public:
    struct Item {
        float start = 0.f;
        float end = 0.f;                 // start + the child's delay and all its loops
        TweenCore* tween = nullptr;      // null for a callback
        std::function<void()> callback;  // fired when a forward pass reaches `start`
    };

    bool IsSequence() const override { return true; }

    bool locked = false;  // set when it starts: no more items
    std::vector<Item> items;  // in insertion order (which is the order within one moment)
    float lastInsert = 0.f;   // where Join puts the next item

    void AddTween(TweenCore* child, float at);
    void AddCallback(std::function<void()> callback, float at);
    void AddInterval(float seconds);
    void PrependTween(TweenCore* child);
    void PrependInterval(float seconds);
    bool Contains(const TweenCore* core) const;  // itself or an ancestor
    template <class F>
    void ForEachChild(F&& f) const {
        for (const Item& item : items)
            if (item.tween != nullptr) f(item.tween);
    }

protected:
    void Startup() override;
    void Apply(float local, bool inner) override;
    void OnLoopStart(bool inner) override;
    void OnRewound() override { lastLocal_ = -1.f; }

private:
    void PassForward(float p, float previous, bool inner);
    void PassBackward(float p);
    void Shift(float seconds);

    std::vector<float> boundaries_;  // sorted moments where an item starts or ends
    float lastLocal_ = -1.f;         // -1: a fresh pass (callbacks at 0 still due)
};

}  // namespace engine
