/*
 * Moves tween cores along their timelines. Advance drives a top-level core by frame time and a
 * sequence drives its children through GoToNested; both start the core on first use, then move it
 * with Forward or Backward, which turn time into completedLoops and loopPos and hand the result to
 * the virtual Apply. A sequence's Apply cuts the move at item boundaries and calls GoToNested on
 * its children, so nesting recurses. Callbacks may kill a core in the middle of a step, which is
 * why killed is tested again after calls that can run them.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// A tween far shorter than a frame with many loops still ends; its remaining loops are dropped.
constexpr int MAX_LOOPS_PER_STEP = 100000;
// Frame times summed in floats fall a hair short of the sum they stand for (60 frames of 1/60 s make
// 0.99999994 s); a moment closer than this counts as reached, so a 1 s tween ends on frame 60.
constexpr float TIME_EPSILON = 1e-5f;
}  // namespace

glm::quat TweenPlugin<glm::quat>::Evaluate(const glm::quat& a, const glm::quat& b, float e) {
    glm::quat to = b;
    float cosine = glm::dot(a, b);
    if (cosine < 0.f) {  // the short way round
        to = -b;
        cosine = -cosine;
    }
    // Near-parallel rotations blend linearly: at a cosine of 0.9995 the angle is about 0.03 rad,
    // and closer in the division by s below would tend to 0 / 0.
    if (cosine > 0.9995f) return glm::normalize(a + (to - a) * e);
    const float angle = std::acos(std::min(cosine, 1.f));
    const float s = std::sin(angle);
    return glm::normalize(a * (std::sin((1.f - e) * angle) / s) + to * (std::sin(e * angle) / s));
}

// [SECTION] TweenCore

float TweenCore::EasedProgress(float t) const {
    if (ease == Ease::Custom) return curve ? curve->Evaluate(t) : t;
    return Easing::Evaluate(ease, t, easeParam1, easeParam2);
}

void TweenCore::Advance(float dt) {
    if (!playing || complete || killed) return;
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay - TIME_EPSILON) return;
        // Time left over from the delay goes into the tween: with delay 0.5, delayElapsed 0.49 and
        // dt 0.02, it starts 0.01 s in. delayElapsed is then pinned to delay so that later frames
        // skip this branch.
        dt = std::max(delayElapsed - delay, 0.f);
        delayElapsed = delay;
    }
    EnsureStarted(true);
    if (killed) return;
    Forward(dt, true, true);
}

void TweenCore::GoToNested(float localWithDelay, bool fire) {
    if (killed) return;
    if (localWithDelay < delay) {
        // Back inside the child's own delay, a started child returns to its first value; one that
        // has not started stays untouched, so its start value is not captured too early.
        if (started && (Position() > 0.f || complete)) Backward(0.f);
        return;
    }
    EnsureStarted(fire);
    if (killed) return;
    const float position = std::min(localWithDelay - delay, TotalDuration());
    const float current = Position();
    if (position >= current) {
        Forward(position - current, fire, fire);
    } else {
        Backward(position);
    }
}

void TweenCore::CompleteNow(bool innerCallbacks) {
    if (killed || complete || loops < 0) return;
    delayElapsed = delay;
    EnsureStarted(true);
    if (killed) return;
    // The last loop is set up before its end is applied, because ApplyLoop reads the direction
    // from completedLoops. A Yoyo tween with 2 loops is applied with completedLoops 1, so it ends
    // at local 0, its start value; the count becomes 2 only afterwards.
    SeekLoop(loops - 1);
    completedLoops = loops - 1;
    loopPos = duration;
    ApplyLoop(innerCallbacks);
    if (killed) return;
    completedLoops = loops;
    Finish(true);
}

void TweenCore::RewindNow(bool includeDelay) {
    if (killed) return;
    if (started) Backward(0.f);
    // Has to follow Backward: for a sequence, Backward leaves lastLocal_ at the applied time, and
    // this puts it back to -1 so that callbacks at 0 are due again.
    OnRewound();
    delayElapsed = includeDelay ? 0.f : delay;
    complete = false;
}

void TweenCore::EnsureStarted(bool fire) {
    if (started) return;
    // Set before Startup and onStart so that a call back into this core cannot start it twice. A
    // rewind leaves it set, so neither is repeated.
    started = true;
    Startup();
    if (fire) Fire(onStart);
}

void TweenCore::ApplyLoop(bool inner) {
    const bool backwards = loopType == LoopType::Yoyo && (completedLoops % 2 == 1);
    Apply(backwards ? duration - loopPos : loopPos, inner);
}

void TweenCore::Forward(float delta, bool fire, bool inner) {
    if (complete || killed) return;
    if (duration <= 0.f) {
        // An instant tween (or a sequence of callbacks only) ends on its first step, all loops at once.
        loopPos = 0.f;
        completedLoops = loops < 0 ? 1 : std::max(loops, 1);
        Apply(0.f, inner);
        if (killed) return;
        Finish(fire);
        return;
    }
    float remaining = std::max(delta, 0.f);
    int guard = 0;
    while (true) {
        // With duration 1, loopPos 0.75 and delta 0.5, the first pass applies 1.0 and leaves 0.25
        // over; the second applies 0.25 in the next loop. Applying the exact end of a loop lets a
        // sequence reach its last items before it wraps.
        const float room = duration - loopPos;
        if (remaining < room - TIME_EPSILON) {
            loopPos += remaining;
            ApplyLoop(inner);
            break;
        }
        remaining = std::max(remaining - room, 0.f);
        loopPos = duration;
        ApplyLoop(inner);
        if (killed) return;
        ++completedLoops;
        if (loops >= 0 && completedLoops >= loops) {
            Finish(fire);
            return;
        }
        if (fire) Fire(onStepComplete);
        if (killed) return;
        loopPos = 0.f;
        OnLoopStart(inner);
        if (killed) return;
        if (remaining <= 0.f || ++guard > MAX_LOOPS_PER_STEP) break;
    }
    if (killed) return;
    if (fire) Fire(onUpdate);
}

void TweenCore::Backward(float position) {
    complete = false;
    if (duration <= 0.f) {
        completedLoops = 0;
        loopPos = 0.f;
        SeekLoop(0);
        ApplyLoop(false);
        return;
    }
    int loop = static_cast<int>(std::floor(std::max(position, 0.f) / duration));
    float within = std::max(position, 0.f) - static_cast<float>(loop) * duration;
    // The very end belongs to the last loop, not to the start of one past it: duration 2, loops 2
    // and position 4 give loop 2, corrected to loop 1 at 2.0.
    if (loops >= 0 && loop >= loops) {
        loop = loops - 1;
        within = duration;
    }
    loop = std::max(loop, 0);
    SeekLoop(loop);
    completedLoops = loop;
    loopPos = within;
    ApplyLoop(false);
}

void TweenCore::Finish(bool fire) {
    complete = true;
    if (fire) {
        Fire(onUpdate);
        if (killed) return;
        Fire(onStepComplete);
        if (killed) return;
        Fire(onComplete);
    }
    // A nested core is left alive when it ends, since its sequence may move it back for another
    // loop.
    if (!killed && parent == nullptr && autoKill && manager != nullptr) manager->KillCore(this, true);
}

// [SECTION] SequenceCore

void SequenceCore::AddTween(TweenCore* child, float at) {
    Item item;
    item.start = std::max(at, 0.f);
    item.end = item.start + child->delay + child->TotalDuration();
    item.tween = child;
    items.push_back(std::move(item));
    lastInsert = items.back().start;
    duration = std::max(duration, items.back().end);
}

void SequenceCore::AddCallback(std::function<void()> callback, float at) {
    Item item;
    item.start = std::max(at, 0.f);
    item.end = item.start;
    item.callback = std::move(callback);
    items.push_back(std::move(item));
    lastInsert = items.back().start;
    duration = std::max(duration, items.back().start);
}

void SequenceCore::AddInterval(float seconds) {
    lastInsert = duration;
    duration += std::max(seconds, 0.f);
}

void SequenceCore::Shift(float seconds) {
    for (Item& item : items) {
        item.start += seconds;
        item.end += seconds;
    }
    duration += seconds;
}

void SequenceCore::PrependTween(TweenCore* child) {
    const float length = child->delay + child->TotalDuration();
    Shift(length);
    Item item;
    item.start = 0.f;
    item.end = length;
    item.tween = child;
    items.insert(items.begin(), std::move(item));
    lastInsert = 0.f;
}

void SequenceCore::PrependInterval(float seconds) {
    Shift(std::max(seconds, 0.f));
    lastInsert = 0.f;
}

bool SequenceCore::Contains(const TweenCore* core) const {
    for (const TweenCore* s = this; s != nullptr; s = s->parent)
        if (s == core) return true;
    return false;
}

void SequenceCore::Startup() {
    locked = true;
    boundaries_.clear();
    for (const Item& item : items) {
        boundaries_.push_back(item.start);
        if (item.tween != nullptr) {
            boundaries_.push_back(item.start + item.tween->delay);
            boundaries_.push_back(item.end);
        }
    }
    std::sort(boundaries_.begin(), boundaries_.end());
    boundaries_.erase(std::unique(boundaries_.begin(), boundaries_.end()), boundaries_.end());
}

void SequenceCore::Apply(float local, bool inner) {
    // The sequence's ease bends its whole clock: 4 s long and eased to 0.25 at half time, it plays
    // its items at 1 s. An ease that dips makes local fall below lastLocal_ and takes the backward
    // branch.
    if (duration > 0.f && ease != Ease::Linear) local = EasedProgress(local / duration) * duration;
    ++applying;
    const float previous = lastLocal_;
    if (local >= previous) {
        // Stop at every moment where an item starts or ends, so that items that follow each other
        // see each other's end values and callbacks run in time order even across a long frame.
        float passFrom = previous;
        // upper_bound leaves out a boundary equal to previous, which the last pass handled. From
        // 0.5 to 2.5 with boundaries 0, 1 and 2, the passes stop at 1, 2 and 2.5.
        auto it = std::upper_bound(boundaries_.begin(), boundaries_.end(), previous);
        for (; it != boundaries_.end() && *it < local; ++it) {
            PassForward(*it, passFrom, inner);
            passFrom = *it;
            if (killed) break;
        }
        if (!killed) PassForward(local, passFrom, inner);
    } else {
        auto it = std::lower_bound(boundaries_.begin(), boundaries_.end(), previous);
        while (it != boundaries_.begin()) {
            --it;
            if (*it <= local) break;
            PassBackward(*it);
        }
        PassBackward(local);
    }
    lastLocal_ = local;
    --applying;
}

void SequenceCore::PassForward(float p, float previous, bool inner) {
    for (size_t i = 0; i < items.size() && !killed; ++i) {
        Item& item = items[i];
        if (item.tween == nullptr) {
            if (inner && item.callback && previous < item.start - TIME_EPSILON && item.start <= p + TIME_EPSILON)
                item.callback();
            continue;
        }
        TweenCore* child = item.tween;
        if (p < item.start || child->complete) continue;
        child->GoToNested(std::min(p, item.end) - item.start, inner);
    }
}

void SequenceCore::PassBackward(float p) {
    // Items are undone last to first, so where two write the same target the earlier one has the
    // final say.
    for (size_t i = items.size(); i-- > 0 && !killed;) {
        Item& item = items[i];
        if (item.tween == nullptr || !item.tween->started) continue;
        if (p >= item.end && item.tween->complete) continue;
        item.tween->GoToNested(std::clamp(p, item.start, item.end) - item.start, false);
    }
}

void SequenceCore::OnLoopStart(bool) {
    if (loopType == LoopType::Yoyo) {
        if (completedLoops % 2 == 0) lastLocal_ = -1.f;  // forwards again: callbacks at 0 are due
        return;
    }
    // Walks started children back towards their beginnings without callbacks, which clears
    // complete on those moved back so that PassForward runs them again. lastLocal_ is reset
    // afterwards because Apply overwrites it.
    Apply(0.f, false);
    lastLocal_ = -1.f;
}

}  // namespace engine
