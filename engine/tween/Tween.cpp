/*
 * Carries out the calls made on tween and sequence handles. A handle stores no tween state: each
 * call resolves its slot and generation to a core through the manager, and an inactive handle
 * yields null, which ends the call. Calls that change a tween's settings or position also refuse
 * one that sits inside a sequence. Jumps and kills, which can fire callbacks, hold the manager
 * busy while they work on the core. Sequences use the same lookup and accept items until their
 * core is locked or nested.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Runs a handle operation that may fire callbacks with the manager marked busy, so nothing is freed
// under a callback.
class BusyScope {
public:
    // The manager must not be null. Callers get here only after a core was resolved, which proves
    // there is one.
    explicit BusyScope(TweenManager* manager) : manager_(manager) { manager_->Busy(); }
    ~BusyScope() { manager_->Unbusy(); }
    // A copy would call Unbusy a second time for a single Busy.
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    TweenManager* manager_;
};

// Jumps a settable tween (to its end or back to its start) with the manager busy. Refused from inside
// the tween's own step; a tween whose target is gone is killed instead.
template <class Jump>
void JumpSettable(TweenManager* manager, TweenCore* core, const char* what, Jump jump) {
    // Null means an inactive or a nested tween; Settable has already logged the nested case.
    if (core == nullptr) return;
    if (core->applying > 0) {
        LOG_WARN("Tween: ", what, " from inside its own step; ignored");
        return;
    }
    // Taken before the target check, so that both the kill and the jump run under it; the
    // destructor releases it on either way out.
    BusyScope busy(manager);
    // A jump writes values through the tween's setter, which must not run once the target is gone.
    // The kill passes false, where Kill on a handle passes true, as a tween with a dead target
    // runs no callback.
    if (!core->target.IsAlive()) {
        manager->KillCore(core, false);
        return;
    }
    jump(*core);
}

}  // namespace

// [SECTION] TweenHandle state

TweenCore* TweenHandle::Live() const {
    // A default-made handle has no manager. The generation tells this tween from a later one that
    // reuses the slot.
    return manager_ == nullptr ? nullptr : manager_->Resolve(index_, generation_);
}

// Gate for calls that a sequence must stay in control of. Null covers both a dead tween, which is
// silent, and a nested one, which is logged under the name in what, so callers need a single test.
TweenCore* TweenHandle::Settable(const char* what) const {
    TweenCore* core = Live();
    if (core != nullptr && core->parent != nullptr) {
        LOG_WARN("Tween: ", what, " refused on a tween inside a sequence (the sequence controls it)");
        return nullptr;
    }
    return core;
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

bool TweenHandle::IsPlaying() const {
    const TweenCore* core = Live();
    // The playing flag says only that the tween is not paused, so completion is tested separately.
    return core != nullptr && core->playing && !core->complete;
}

bool TweenHandle::IsComplete() const {
    const TweenCore* core = Live();
    return core != nullptr && core->complete;
}

bool TweenHandle::IsNested() const {
    const TweenCore* core = Live();
    return core != nullptr && core->parent != nullptr;
}

float TweenHandle::Duration(bool includeLoops) const {
    const TweenCore* core = Live();
    if (core == nullptr) return 0.f;
    return includeLoops ? core->TotalDuration() : core->duration;
}

float TweenHandle::Elapsed(bool includeLoops) const {
    const TweenCore* core = Live();
    if (core == nullptr) return 0.f;
    // Position counts across loops, loopPos within the current one.
    return includeLoops ? core->Position() : core->loopPos;
}

int TweenHandle::CompletedLoops() const {
    const TweenCore* core = Live();
    return core == nullptr ? 0 : core->completedLoops;
}

const void* TweenHandle::TargetKey() const {
    const TweenCore* core = Live();
    return core == nullptr ? nullptr : core->target.key;
}

// [SECTION] TweenHandle control

void TweenHandle::Kill(bool complete) {
    TweenCore* core = Settable("Kill");
    if (core == nullptr) return;
    // OnComplete can run inside CompleteNow and may itself kill tweens. The busy mark keeps the
    // core's memory valid until KillCore below has used it.
    BusyScope busy(manager_);
    if (complete) {
        // Completing here would re-enter the step that is still running, so the jump is dropped
        // but the kill still goes ahead. With a dead target neither branch runs, and the tween is
        // killed where it stands.
        if (core->applying > 0) {
            LOG_WARN("Tween: Kill(complete) from inside its own step; killed without completing");
        } else if (core->target.IsAlive()) {
            core->CompleteNow(false);
        }
    }
    manager_->KillCore(core, true);
}

void TweenHandle::Complete(bool withCallbacks) {
    JumpSettable(manager_, Settable("Complete"), "Complete", [&](TweenCore& core) { core.CompleteNow(withCallbacks); });
}

void TweenHandle::Pause() {
    // Only the flag changes; the position is kept, so Play carries on from the same point.
    if (TweenCore* core = Settable("Pause")) core->playing = false;
}

void TweenHandle::Play() {
    if (TweenCore* core = Settable("Play")) core->playing = true;
}

void TweenHandle::Restart(bool includeDelay) {
    JumpSettable(manager_, Settable("Restart"), "Restart", [&](TweenCore& core) {
        // Same jump as in Rewind; the two calls differ only in the playing flag they leave behind.
        core.RewindNow(includeDelay);
        core.playing = true;
    });
}

void TweenHandle::Rewind(bool includeDelay) {
    JumpSettable(manager_, Settable("Rewind"), "Rewind", [&](TweenCore& core) {
        core.RewindNow(includeDelay);
        core.playing = false;
    });
}

// [SECTION] TweenHandle settings

void TweenHandle::DoSetDelay(float seconds) {
    // The isfinite test is needed beside max, because max with NaN as its first argument returns
    // NaN.
    if (TweenCore* core = Settable("SetDelay")) core->delay = std::isfinite(seconds) ? std::max(seconds, 0.f) : 0.f;
}

void TweenHandle::DoSetLoops(int loops, LoopType type) {
    TweenCore* core = Settable("SetLoops");
    if (core == nullptr) return;
    // Valid counts are -1 and anything from 1 up. Others, such as 0 or -2, become 1, and the loop
    // type is still applied.
    if (loops == 0 || loops < -1) {
        LOG_WARN("Tween: SetLoops(", loops, ") is not a loop count; using 1");
        loops = 1;
    }
    core->loops = loops;
    core->loopType = type;
}

void TweenHandle::DoSetEase(Ease ease, float overshootOrAmplitude, float period) {
    TweenCore* core = Settable("SetEase");
    if (core == nullptr) return;
    // Resolved before the Custom test, so a default ease of Custom is checked for a curve too.
    if (ease == Ease::Unset) ease = manager_->DefaultEase();
    // The curve outlives a change of ease: after SetEase(curve) and then SetEase(Ease::Linear),
    // asking for Ease::Custom finds the earlier curve again.
    if (ease == Ease::Custom && !core->curve) {
        LOG_WARN("Tween: Ease::Custom needs a curve (SetEase(curve)); using Linear");
        ease = Ease::Linear;
    }
    core->ease = ease;
    core->easeParam1 = overshootOrAmplitude;
    core->easeParam2 = period;
}

void TweenHandle::DoSetEaseCurve(AnimationCurve curve) {
    TweenCore* core = Settable("SetEase");
    if (core == nullptr) return;
    // The curve is stored before the ease is switched, which keeps the rule that Custom has a
    // curve behind it.
    core->curve = std::make_shared<const AnimationCurve>(std::move(curve));
    core->ease = Ease::Custom;
}

void TweenHandle::DoSetUpdate(bool unscaled) {
    if (TweenCore* core = Settable("SetUpdate")) core->unscaled = unscaled;
}

void TweenHandle::DoSetTimeScale(float scale) {
    TweenCore* core = Settable("SetTimeScale");
    if (core == nullptr) return;
    // Zero is accepted without a warning; negative, infinite and NaN scales are turned into it.
    if (!std::isfinite(scale) || scale < 0.f) {
        LOG_WARN("Tween: time scale ", scale, " is not valid; using 0");
        scale = 0.f;
    }
    core->timeScale = scale;
}

void TweenHandle::DoSetRelative(bool relative) {
    if (TweenCore* core = Settable("SetRelative")) core->relative = relative;
}

void TweenHandle::DoSetAutoKill(bool autoKill) {
    if (TweenCore* core = Settable("SetAutoKill")) core->autoKill = autoKill;
}

void TweenHandle::DoSetTarget(TweenTarget target) {
    // The target decides both the alive check and which tweens a kill by target reaches. Replacing
    // it on a transform tween changes the object that guards the pointer in its lambdas.
    if (TweenCore* core = Settable("SetTarget")) core->target = target;
}

void TweenHandle::DoSetCallback(Callback which, std::function<void()> fn) {
    // Uses Live and not Settable, so callbacks can still be set on a tween inside a sequence. A
    // new function replaces the earlier one for that event.
    TweenCore* core = Live();
    if (core == nullptr) return;
    switch (which) {
        case Callback::Start: core->onStart = std::move(fn); break;
        case Callback::Update: core->onUpdate = std::move(fn); break;
        case Callback::StepComplete: core->onStepComplete = std::move(fn); break;
        case Callback::Complete: core->onComplete = std::move(fn); break;
        case Callback::Kill: core->onKill = std::move(fn); break;
    }
}

// [SECTION] Tween

Tween& Tween::From(bool isRelative) {
    TweenCore* core = Settable("From");
    // A null core was already dealt with by Settable; the warning is for a live tween that FromEnd
    // turned down. The chain continues either way.
    if (core != nullptr && !core->FromEnd(isRelative))
        LOG_WARN("Tween: From refused (already started, target gone, or not a value tween)");
    return *this;
}

// Numbers arrive as double and are converted to the tween's own type, because FromValue gets an
// untyped pointer and a type that must match. Other value types leave ok false and end in the
// warning.
void Tween::DoFromNumber(double value, bool relativeToCurrent) {
    TweenCore* core = Settable("From");
    if (core == nullptr) return;
    bool ok = false;
    if (core->ValueType() == typeid(float)) {
        const float v = static_cast<float>(value);
        ok = core->FromValue(&v, typeid(float), relativeToCurrent);
    } else if (core->ValueType() == typeid(int)) {
        // Rounds to nearest with halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        const int v = static_cast<int>(std::lround(value));
        ok = core->FromValue(&v, typeid(int), relativeToCurrent);
    }
    if (!ok) LOG_WARN("Tween: From(number) refused (not a float or int tween, already started, or target gone)");
}

void Tween::DoFromValue(const void* value, const std::type_info& type, bool relativeToCurrent) {
    TweenCore* core = Settable("From");
    if (core != nullptr && !core->FromValue(value, type, relativeToCurrent))
        LOG_WARN("Tween: From(", type.name(), ") refused (type differs, already started, or target gone)");
}

// [SECTION] Sequence

SequenceCore* Sequence::Open() const {
    TweenCore* self = Live();
    if (self == nullptr) {
        LOG_WARN("Sequence: adding to a sequence that is not active (killed, finished or never made)");
        return nullptr;
    }
    // This cast is unchecked. It holds as long as Sequence handles are made only for slots that
    // contain a SequenceCore.
    auto* seq = static_cast<SequenceCore*>(self);
    if (seq->parent != nullptr || seq->locked) {
        LOG_ERROR("Sequence: cannot add to a sequence that has started or is nested");
        return nullptr;
    }
    return seq;
}

// Common path for Append, Join, Insert and Prepend. A refusal returns false before anything has
// changed on either tween.
bool Sequence::AddChild(const TweenHandle& tween, float at, bool prepend) {
    SequenceCore* seq = Open();
    if (seq == nullptr) return false;
    TweenCore* child = tween.Live();
    // Slots mean something only within one manager, so a tween of another manager cannot be
    // adopted.
    if (child == nullptr || tween.manager_ != manager_) {
        LOG_ERROR("Sequence: the tween to add is not active");
        return false;
    }
    if (child->parent != nullptr || child->started || seq->Contains(child)) {
        LOG_ERROR("Sequence: the tween to add already started, is nested, or contains this sequence");
        return false;
    }
    // An endless child has infinite length, which would leave no finite end for the next Append.
    if (child->loops < 0) {
        LOG_WARN("Sequence: a nested tween cannot loop forever; it plays once");
        child->loops = 1;
    }
    manager_->Adopt(seq, child);
    if (prepend) {
        seq->PrependTween(child);
    } else {
        // A negative time stands for the current end: in a sequence 2 s long, Append places the
        // child at 2. When prepending, the time is ignored.
        seq->AddTween(child, at < 0.f ? seq->duration : at);
    }
    return true;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    AddChild(tween, -1.f, false);  // -1: at the end
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    // Opened here just to read lastInsert; AddChild opens it again for its own checks. If this
    // Open fails, AddChild is skipped and the error is logged once.
    if (SequenceCore* seq = Open()) AddChild(tween, seq->lastInsert, false);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    // Clamped because AddChild would take a negative time as a request to append at the end.
    AddChild(tween, std::max(atSeconds, 0.f), false);
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
    AddChild(tween, 0.f, true);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* seq = Open()) seq->AddInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* seq = Open()) seq->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The current duration is the end of what has been added so far, so the callback comes after
    // those items.
    if (SequenceCore* seq = Open()) seq->AddCallback(std::move(callback), seq->duration);
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (SequenceCore* seq = Open()) seq->AddCallback(std::move(callback), atSeconds);
    return *this;
}

}  // namespace engine
