/*
 * Runs coroutines as routines that wait on frames, clocks or conditions. Start wraps a coroutine
 * in an entry and runs it to its first wait; the awaiter writes that wait into the entry, and a
 * later pass resumes the innermost coroutine once it is due. Nested routines are pushed on the
 * entry's stack and popped when they end. Ending, throwing and stopping all lead to Kill, which
 * destroys the frames. While busy_ is above zero dead entries stay in the list, so loops and
 * running code can go on using them. BeginFrame sets the clocks that the passes compare against,
 * so it comes first in a frame.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace detail {

// One started routine. stack holds the root coroutine first and the innermost nested one last; the
// innermost is the one suspended on a wait. Frames are destroyed innermost first.
struct RoutineEntry {
    RoutineScheduler* scheduler = nullptr;
    uint64_t id = 0;
    uint64_t ownerId = 0;
    std::string name;
    std::vector<std::coroutine_handle<RoutinePromise>> stack;

    WaitKind wait = WaitKind::None;
    int untilFrame = 0;
    // A point on the scaled or the real clock, depending on wait.
    double untilTime = 0.0;
    std::function<bool()> condition;

    bool resuming = false;       // its code (or its wait condition) is running now: a kill is deferred
    bool stopRequested = false;  // killed while resuming; done when control comes back
    bool failed = false;         // threw
    bool finished = false;       // the root returned
    bool dead = false;
};

namespace {

// Frame steps summed in floating point fall a hair short of round numbers (60 x 1/60 < 1.0); a wait
// that is due within this margin counts as due.
constexpr double TIME_EPSILON = 1e-6;

const char* DisplayName(const RoutineEntry* entry) {
    return entry && !entry->name.empty() ? entry->name.c_str() : "<unnamed>";
}

}  // namespace

// True lets the routine go on without suspending: a wait of 0 frames, or a condition that is
// already met. Time waits suspend even for 0 seconds and go on when a pass finds them due.
bool WaitAwaiter::await_ready() {
    switch (kind) {
        case WaitKind::Frame: return frames <= 0;
        case WaitKind::Until: return !condition || condition();
        case WaitKind::While: return !condition || !condition();
        default: return false;
    }
}

void WaitAwaiter::await_suspend(std::coroutine_handle<>) {
    if (!entry) {
        LOG_ERROR("a wait was awaited by a routine that was never started; it will not resume");
        return;
    }
    RoutineScheduler& scheduler = *entry->scheduler;
    entry->wait = kind;
    switch (kind) {
        // Stored as an absolute frame: waiting 1 frame during frame 10 is due at frame 11.
        case WaitKind::Frame: entry->untilFrame = scheduler.frame_ + frames; break;
        case WaitKind::ScaledTime: entry->untilTime = scheduler.scaledTime_ + seconds; break;
        case WaitKind::RealTime: entry->untilTime = scheduler.realTime_ + seconds; break;
        case WaitKind::Until:
        case WaitKind::While: entry->condition = std::move(condition); break;
        default: break;
    }
}

std::coroutine_handle<> NestedAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> outer) noexcept {
    if (!entry) {
        LOG_ERROR("a nested routine was awaited by a routine that was never started; it will not run");
        return outer;
    }
    // Set before the nested code runs, because its own awaits copy this pointer to find the entry.
    nested.promise().entry = entry;
    entry->stack.push_back(nested);
    // Returning the handle starts the nested routine at once, within the same Resume call.
    return nested;
}

// Runs as the parent goes on. The nested frame is suspended at its end and no longer on the stack,
// so Kill would not reach it; it has to be freed here.
void NestedAwaiter::await_resume() noexcept {
    // The nested routine ended and was taken off the entry's stack by its final suspend.
    if (nested && nested.done()) nested.destroy();
    nested = nullptr;
}

std::coroutine_handle<> FinalAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> handle) noexcept {
    RoutineEntry* entry = handle.promise().entry;
    // After an exception the parent is not resumed: control returns to Resume, which kills the
    // whole entry. A nested exception therefore stops the outer routine too and cannot be caught
    // there.
    if (!entry || entry->failed) return std::noop_coroutine();
    if (entry->stack.size() > 1 && entry->stack.back() == handle) {
        entry->stack.pop_back();  // the awaiting parent frees this frame when it resumes
        return entry->stack.back();
    }
    // The root's frame is not freed here; Resume sees the flag and lets Kill do it.
    entry->finished = true;
    return std::noop_coroutine();
}

Routine RoutinePromise::get_return_object() noexcept {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

void RoutinePromise::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled, only to read its message.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    LOG_ERROR("routine ", DisplayName(entry), " threw and was stopped: ", what);
    if (entry) entry->failed = true;
}

// Like the overloads below, hands the awaiter this routine's entry, which is null if the routine
// was never started.
WaitAwaiter RoutinePromise::await_transform(WaitNextFrame) const {
    return WaitAwaiter{WaitKind::Frame, 1, 0.0, {}, entry};
}
WaitAwaiter RoutinePromise::await_transform(WaitFrames wait) const {
    return WaitAwaiter{WaitKind::Frame, wait.count, 0.0, {}, entry};
}
WaitAwaiter RoutinePromise::await_transform(WaitSeconds wait) const {
    return WaitAwaiter{WaitKind::ScaledTime, 0, static_cast<double>(wait.seconds), {}, entry};
}
WaitAwaiter RoutinePromise::await_transform(WaitRealSeconds wait) const {
    return WaitAwaiter{WaitKind::RealTime, 0, static_cast<double>(wait.seconds), {}, entry};
}
WaitAwaiter RoutinePromise::await_transform(WaitEndOfFrame) const {
    return WaitAwaiter{WaitKind::EndOfFrame, 0, 0.0, {}, entry};
}
WaitAwaiter RoutinePromise::await_transform(WaitUntil wait) const {
    return WaitAwaiter{WaitKind::Until, 0, 0.0, std::move(wait.condition), entry};
}
WaitAwaiter RoutinePromise::await_transform(WaitWhile wait) const {
    return WaitAwaiter{WaitKind::While, 0, 0.0, std::move(wait.condition), entry};
}
NestedAwaiter RoutinePromise::await_transform(Routine&& nested) const noexcept {
    if (!nested.IsValid()) LOG_ERROR("routine ", DisplayName(entry), " awaited an empty routine; going on");
    // Release passes ownership of the nested frame to the awaiter, so the Routine's destructor
    // will not destroy it.
    return NestedAwaiter{nested.Release(), entry};
}

}  // namespace detail

// [SECTION] Routine

Routine::Routine(Routine&& other) noexcept : handle_(other.Release()) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this check a self-move would destroy the frame and keep the dead handle.
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.Release();
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// From here on the caller must see that the frame is destroyed.
std::coroutine_handle<Routine::promise_type> Routine::Release() {
    auto handle = handle_;
    handle_ = nullptr;
    return handle;
}

// [SECTION] RoutineHandle

bool RoutineHandle::IsRunning() const { return scheduler_ && scheduler_->IsRunning(*this); }

void RoutineHandle::Stop() {
    if (scheduler_) scheduler_->Stop(*this);
}

// [SECTION] RoutineScheduler

using detail::RoutineEntry;
using detail::WaitKind;

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineScheduler& RoutineScheduler::Main() {
    // Leaked on purpose: routine frames may hold objects whose destructors must not run during
    // static destruction.
    static RoutineScheduler* main = new RoutineScheduler();
    return *main;
}

RoutineHandle RoutineScheduler::Start(Routine routine, uint64_t ownerId, std::string name) {
    auto handle = routine.Release();
    if (!handle) {
        LOG_ERROR("StartRoutine was given an empty routine", name.empty() ? "" : " (", name,
                  name.empty() ? "" : ")");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->scheduler = this;
    entry->id = nextId_++;
    entry->ownerId = ownerId;
    entry->name = name;
    entry->stack.push_back(handle);
    handle.promise().entry = entry.get();
    // Refers to the entry itself, not to its place in entries_, so it survives the vector growing
    // when the body starts more routines.
    RoutineEntry& ref = *entry;
    live_.emplace(ref.id, &ref);
    entries_.push_back(std::move(entry));
    // Built before Resume, because a routine that ends at once is killed there and its entry may
    // be freed. The handle returned may thus already read as not running.
    RoutineHandle result(this, ref.id, std::move(name));
    Resume(ref);
    return result;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.scheduler_ != this) return;
    // Ids only count up, so a handle to an ended routine finds nothing.
    auto it = live_.find(handle.id_);
    if (it != live_.end()) Kill(*it->second);
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    if (handle.scheduler_ != this) return false;
    auto it = live_.find(handle.id_);
    // A routine stopped from its own code counts as stopped at once, though it runs on to its next
    // suspension.
    return it != live_.end() && !it->second->stopRequested;
}

void RoutineScheduler::StopAllOf(uint64_t ownerId) {
    // Keeps the Compact calls made during the loop from erasing entries and shifting the indices.
    ++busy_;
    // By index: destructors run by a kill may start routines (appended) or stop others.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        RoutineEntry& entry = *entries_[i];
        if (!entry.dead && entry.ownerId == ownerId) Kill(entry);
    }
    --busy_;
    Compact();
}

// A routine that is running during the call is only flagged, and dies when control comes back to
// the scheduler. nextId_ is kept, so old handles cannot match routines started later.
void RoutineScheduler::Clear() {
    ++busy_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i]->dead) Kill(*entries_[i]);
    }
    --busy_;
    Compact();
    frame_ = 0;
    scaledTime_ = 0.0;
    realTime_ = 0.0;
}

std::size_t RoutineScheduler::RunningCount() const { return live_.size(); }

std::size_t RoutineScheduler::RunningCountOf(uint64_t ownerId) const {
    std::size_t count = 0;
    for (const auto& [id, entry] : live_) {
        if (entry->ownerId == ownerId) ++count;
    }
    return count;
}

void RoutineScheduler::BeginFrame(double scaledTime, double realTime, int frameCount) {
    scaledTime_ = scaledTime;
    realTime_ = realTime;
    frame_ = frameCount;
    Compact();
}

void RoutineScheduler::ResumeFrame() { RunPass(false); }

void RoutineScheduler::ResumeEndOfFrame() { RunPass(true); }

void RoutineScheduler::RunPass(bool endOfFrame) {
    Compact();
    ++busy_;
    // Only routines that existed when the pass began; each is visited once.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The entry stays put on the heap even if a resumed routine starts others and entries_
        // reallocates.
        RoutineEntry& entry = *entries_[i];
        // A routine whose code is already on the call stack must not be resumed again, as when a
        // pass is run from inside it.
        if (entry.dead || entry.resuming) continue;
        bool due = endOfFrame ? entry.wait == WaitKind::EndOfFrame : IsReady(entry);
        if (due && !entry.dead) Resume(entry);
    }
    --busy_;
    Compact();
}

bool RoutineScheduler::IsReady(RoutineEntry& entry) {
    switch (entry.wait) {
        case WaitKind::Frame: return frame_ >= entry.untilFrame;
        case WaitKind::ScaledTime: return scaledTime_ + detail::TIME_EPSILON >= entry.untilTime;
        case WaitKind::RealTime: return realTime_ + detail::TIME_EPSILON >= entry.untilTime;
        case WaitKind::Until:
        case WaitKind::While: break;
        // Covers EndOfFrame, which only the end-of-frame pass resumes.
        default: return false;
    }
    // The condition is user code: it may stop this routine or others, or throw.
    bool value = false;
    // Defers a stop made by the condition itself; an immediate Kill would destroy the function
    // while it is being called.
    entry.resuming = true;
    ++busy_;
    try {
        value = entry.condition ? entry.condition() : true;
    } catch (const std::exception& e) {
        LOG_ERROR("the wait condition of routine ", detail::DisplayName(&entry), " threw and it was stopped: ",
                  e.what());
        entry.failed = true;
    } catch (...) {
        LOG_ERROR("the wait condition of routine ", detail::DisplayName(&entry), " threw and it was stopped");
        entry.failed = true;
    }
    entry.resuming = false;
    --busy_;
    // Carries out the deferred stop, whatever the condition returned.
    if (entry.failed || entry.stopRequested) {
        Kill(entry);
        return false;
    }
    // Until is due on true, While on false.
    return entry.wait == WaitKind::Until ? value : !value;
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    if (entry.stack.empty()) return;
    // Cleared before the body runs, because its next await writes the new wait into the same
    // fields.
    entry.wait = WaitKind::None;
    std::function<bool()> oldCondition = std::move(entry.condition);
    entry.condition = nullptr;
    entry.resuming = true;
    ++busy_;
    try {
        entry.stack.back().resume();
    } catch (...) {
        // Exceptions inside the body are caught by the promise; this guards the awaiters themselves.
        LOG_ERROR("routine ", detail::DisplayName(&entry), " failed while resuming and was stopped");
        entry.failed = true;
    }
    entry.resuming = false;
    --busy_;
    // Must stay the last use of entry, as Kill may end in a Compact that frees it.
    if (entry.failed || entry.finished || entry.stopRequested) Kill(entry);
}

// Ends a routine at once, or only flags it when its code or condition is running, since a frame
// cannot be destroyed while it executes.
void RoutineScheduler::Kill(RoutineEntry& entry) {
    if (entry.dead) return;
    if (entry.resuming) {
        entry.stopRequested = true;
        return;
    }
    // Set before any destructor runs, so a Stop coming from one of them returns early instead of
    // destroying the frames twice.
    entry.dead = true;
    live_.erase(entry.id);
    ++dead_;
    // Destructors below may kill other routines; this keeps their Compact from freeing the entry
    // in use here.
    ++busy_;
    // Innermost first, so a nested routine's locals go before those of the routine awaiting it.
    while (!entry.stack.empty()) {
        auto handle = entry.stack.back();
        entry.stack.pop_back();
        handle.destroy();
    }
    // Captured objects are released while busy_ is still held, as their destructors may call the
    // scheduler too.
    std::function<bool()> condition = std::move(entry.condition);
    entry.condition = nullptr;
    condition = nullptr;
    --busy_;
    // Compacts once more than half are dead: with 3 entries, 1 dead gives 2 > 3 and waits, 2 dead
    // give 4 > 3 and compacts.
    if (dead_ * 2 > entries_.size()) Compact();
}

void RoutineScheduler::Compact() {
    // busy_ is a depth count, so nested passes, resumes and kills must all have ended before
    // entries are freed.
    if (busy_ != 0 || dead_ == 0) return;
    std::erase_if(entries_, [](const std::unique_ptr<RoutineEntry>& entry) { return entry->dead; });
    dead_ = 0;
}

}  // namespace engine
