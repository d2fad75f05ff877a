#pragma once
// [SECTION] Tween handles
// Tween and Sequence are small value handles (manager, slot, generation) to a core the TweenManager
// owns. Copy them freely; a handle of a killed or finished-and-killed tween reads as inactive and
// every call on it does nothing. Settings chain: Tweens::To(...).SetEase(Ease::OutBack).SetDelay(1).
//
// A tween is created playing and first moves in the next manager step. Settings are meant to be made
// before it starts; a tween added to a sequence belongs to it from then on: its own settings,
// update type and time scale are frozen and calls that would move it are refused (logged).
//
// Callback order of one tween: OnStart (first step after the delay), OnUpdate (every step),
// OnStepComplete (each loop's end), OnComplete, then OnKill when it is killed (also by auto-kill
// after completing). A tween killed because its target died runs no callback.

#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenCore;
class TweenManager;
class Sequence;
class SequenceCore;

class TweenHandle {
public:
    TweenHandle() = default;

    // [SECTION] State
    bool IsActive() const;    // not killed (a complete tween with auto-kill off stays active)
    bool IsPlaying() const;   // active, not paused, not complete
    bool IsComplete() const;  // active and complete
    bool IsNested() const;    // active and inside a sequence
    float Duration(bool includeLoops = true) const;  // without delay; infinity for endless loops
    float Elapsed(bool includeLoops = true) const;   // position past the delay
    int CompletedLoops() const;
    const void* TargetKey() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle& other) const {
        return manager_ == other.manager_ && index_ == other.index_ && generation_ == other.generation_;
    }

    // [SECTION] Control (refused on nested tweens)
    // complete = true sends the tween to its end first (OnComplete runs; a sequence's inner
    // callbacks do not).
    void Kill(bool complete = false);
    // Goes to the end at once: OnComplete runs; with withCallbacks a sequence also runs the inner
    // callbacks and nested tweens' callbacks it passes. No effect on endless loops.
    void Complete(bool withCallbacks = false);
    void Pause();
    void Play();
    void Restart(bool includeDelay = true);  // back to the start values and playing
    void Rewind(bool includeDelay = true);   // back to the start values and paused

protected:
    TweenHandle(TweenManager* manager, uint32_t index, uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}
    TweenCore* Live() const;
    TweenCore* Settable(const char* what) const;  // Live and not nested (logs otherwise)

    void DoSetDelay(float seconds);
    void DoSetLoops(int loops, LoopType type);
    void DoSetEase(Ease ease, float overshootOrAmplitude, float period);
    void DoSetEaseCurve(AnimationCurve curve);
    void DoSetUpdate(bool unscaled);
    void DoSetTimeScale(float scale);
    void DoSetRelative(bool relative);
    void DoSetAutoKill(bool autoKill);
    void DoSetTarget(TweenTarget target);
    enum class Callback { Start, Update, StepComplete, Complete, Kill };
    void DoSetCallback(Callback which, std::function<void()> fn);

    TweenManager* manager_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;

    friend class TweenManager;
    friend class Sequence;
    friend class Tweens;
};

template <class Self>
class TweenSettings : public TweenHandle {
public:
    Self& SetDelay(float seconds) { return DoSetDelay(seconds), Me(); }
    // loops: -1 forever (inside a sequence an endless child plays once).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) { return DoSetLoops(loops, type), Me(); }
    Self& SetEase(Ease ease, float overshootOrAmplitude = EASE_DEFAULT_PARAM, float period = EASE_DEFAULT_PARAM) {
        return DoSetEase(ease, overshootOrAmplitude, period), Me();
    }
    Self& SetEase(AnimationCurve curve) { return DoSetEaseCurve(std::move(curve)), Me(); }  // curve over [0, 1]
    // Unscaled: real frame time, so it plays while the game's time scale is 0.
    Self& SetUpdate(bool unscaled) { return DoSetUpdate(unscaled), Me(); }
    Self& SetTimeScale(float scale) { return DoSetTimeScale(scale), Me(); }
    // The end value is a change from the start value captured when the tween starts.
    Self& SetRelative(bool relative = true) { return DoSetRelative(relative), Me(); }
    Self& SetAutoKill(bool autoKill) { return DoSetAutoKill(autoKill), Me(); }
    Self& SetTarget(TweenTarget target) { return DoSetTarget(target), Me(); }
    Self& SetTarget(const Object* object) { return DoSetTarget(TweenTarget::Of(object)), Me(); }
    Self& SetTarget(const void* key) { return DoSetTarget(TweenTarget{key, 0}), Me(); }

    Self& OnStart(std::function<void()> fn) { return DoSetCallback(Callback::Start, std::move(fn)), Me(); }
    Self& OnUpdate(std::function<void()> fn) { return DoSetCallback(Callback::Update, std::move(fn)), Me(); }
    Self& OnStepComplete(std::function<void()> fn) {
        return DoSetCallback(Callback::StepComplete, std::move(fn)), Me();
    }
    Self& OnComplete(std::function<void()> fn) { return DoSetCallback(Callback::Complete, std::move(fn)), Me(); }
    Self& OnKill(std::function<void()> fn) { return DoSetCallback(Callback::Kill, std::move(fn)), Me(); }

protected:
    using TweenHandle::TweenHandle;
    Self& Me() { return static_cast<Self&>(*this); }
};

class Tween final : public TweenSettings<Tween> {
public:
    Tween() = default;

    // Turns the tween around: the target jumps to the end value now and tweens back to where it was.
    // With isRelative the end value given is a change from the current value.
    Tween& From(bool isRelative = false);
    // Starts from `value` instead of the value at the start: the target jumps there now. The value's
    // type must be the tween's (numbers convert between float and int tweens).
    template <class V>
    Tween& From(const V& value, bool relativeToCurrent = false) {
        if constexpr (std::is_arithmetic_v<V>) {
            DoFromNumber(static_cast<double>(value), relativeToCurrent);
        } else {
            DoFromValue(&value, typeid(V), relativeToCurrent);
        }
        return *this;
    }

private:
    Tween(TweenManager* manager, uint32_t index, uint32_t generation)
        : TweenSettings<Tween>(manager, index, generation) {}
    void DoFromNumber(double value, bool relativeToCurrent);
    void DoFromValue(const void* value, const std::type_info& type, bool relativeToCurrent);
    friend class Tweens;
    friend class Sequence;
};

// A timeline of tweens, intervals and callbacks. Items are added until the sequence starts (its
// first step); after that it is locked. Times are seconds from the sequence's start; a nested tween
// occupies its delay plus all its loops.
class Sequence final : public TweenSettings<Sequence> {
public:
    Sequence() = default;

    Sequence& Append(const TweenHandle& tween);             // at the current end
    Sequence& Join(const TweenHandle& tween);               // at the start of the last item added
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    Sequence& Prepend(const TweenHandle& tween);            // at 0, pushing everything later
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    operator Tween() const { return Tween(manager_, index_, generation_); }

private:
    Sequence(TweenManager* manager, uint32_t index, uint32_t generation)
        : TweenSettings<Sequence>(manager, index, generation) {}
    SequenceCore* Open() const;  // the core when items may still be added (logs otherwise)
    bool AddChild(const TweenHandle& tween, float at, bool prepend);
    friend class Tweens;
};

}  // namespace engine
