#pragma once
// [SECTION] Routines
// A routine is a C++20 coroutine resumed once per frame by a RoutineScheduler:
//
//     Routine Blink(Ref<SceneObject> target) {
//         for (int i = 0; i < 3; ++i) {
//             co_await WaitSeconds{0.5f};
//             if (!target) co_return;            // re-resolve handles after every suspension
//             target->SetActive(!target->ActiveSelf());
//         }
//     }
//     RoutineHandle h = StartRoutine(Blink(Ref<SceneObject>(obj)), "blink");
//
// Ownership: the scheduler entry holds the only resumable handle. Killing a routine (Stop, owner
// deactivated or destroyed, Clear) destroys its frame at once, so locals' destructors run: clean up
// with RAII, never with code after a co_await. A routine that throws is logged and killed.
//
// Timing: every timed wait reads the times given to BeginFrame, sampled once per tick, so every
// routine of a frame sees the same "now". Resume order is start order; a routine started while a
// pass runs is not resumed by that pass.
//
// Awaitables (only these and other Routines can be awaited inside a Routine):
//   WaitNextFrame{}        resumes in the next frame's routine pass (a wait made in frame F resumes in F+1)
//   WaitFrames{n}          resumes in frame F+n; n <= 0 does not suspend
//   WaitSeconds{s}         s seconds of scaled game time (stands still at time scale 0); always suspends
//   WaitRealSeconds{s}     s seconds of real time (ignores the time scale); always suspends
//   WaitEndOfFrame{}       resumes in this frame's end-of-frame pass (after rendering)
//   WaitUntil{cond}        checked now, then once per routine pass until cond() is true
//   WaitWhile{cond}        checked now, then once per routine pass until cond() is false
//   co_await Other(...)    runs the nested routine at once (its first segment inside this resume); the
//                          outer one resumes the moment the nested one ends. Await temporaries only.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// [SECTION] Awaitables
struct WaitNextFrame {};
struct WaitFrames { int count; };
struct WaitSeconds { float seconds; };      // scaled time
struct WaitRealSeconds { float seconds; };  // real (unscaled) time
struct WaitEndOfFrame {};
struct WaitUntil { std::function<bool()> condition; };
struct WaitWhile { std::function<bool()> condition; };

class Routine;
class RoutineScheduler;

namespace detail {

struct RoutineEntry;  // one started routine; private to the scheduler

enum class WaitKind : uint8_t { None, Frame, ScaledTime, RealTime, EndOfFrame, Until, While };

// The awaiter every Wait* turns into inside a Routine. Registers the wait on the routine's entry.
struct WaitAwaiter {
    WaitKind kind = WaitKind::None;
    int frames = 0;
    double seconds = 0.0;
    std::function<bool()> condition;
    RoutineEntry* entry = nullptr;

    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const noexcept {}
};

struct RoutinePromise;

// Runs a nested routine on the same entry; the outer coroutine resumes when the nested one ends.
struct NestedAwaiter {
    std::coroutine_handle<RoutinePromise> nested;
    RoutineEntry* entry = nullptr;

    bool await_ready() const noexcept { return !nested; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> outer) noexcept;
    void await_resume() noexcept;  // frees the finished nested frame
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> handle) noexcept;
    void await_resume() const noexcept {}
};

struct RoutinePromise {
    RoutineEntry* entry = nullptr;  // set when started or nested; null while the Routine is unstarted

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept;

    WaitAwaiter await_transform(WaitNextFrame) const;
    WaitAwaiter await_transform(WaitFrames wait) const;
    WaitAwaiter await_transform(WaitSeconds wait) const;
    WaitAwaiter await_transform(WaitRealSeconds wait) const;
    WaitAwaiter await_transform(WaitEndOfFrame) const;
    WaitAwaiter await_transform(WaitUntil wait) const;
    WaitAwaiter await_transform(WaitWhile wait) const;
    NestedAwaiter await_transform(Routine&& nested) const noexcept;
};

}  // namespace detail

// [SECTION] Routine
// The coroutine return type. Move-only; an unstarted Routine that is dropped destroys its frame without
// running any of its body. Start it with RoutineScheduler::Start (or Component::StartRoutine).
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }  // false once started or moved from

private:
    friend struct detail::RoutinePromise;
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> Release();

    std::coroutine_handle<promise_type> handle_;
};

// [SECTION] RoutineHandle
// Non-owning: polls or stops a started routine. Stays safe to use after the routine ended (reads as
// not running). Valid only while its scheduler lives (the Main() scheduler lives for the process).
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // Kills the routine now (frame destroyed). Called from inside the routine itself, the body runs on
    // to its next co_await and is killed there.
    void Stop();
    const std::string& Name() const { return name_; }
    uint64_t Id() const { return id_; }  // 0 for an empty handle

    bool operator==(const RoutineHandle& other) const { return id_ == other.id_ && scheduler_ == other.scheduler_; }

private:
    friend class RoutineScheduler;
    RoutineHandle(RoutineScheduler* scheduler, uint64_t id, std::string name)
        : scheduler_(scheduler), id_(id), name_(std::move(name)) {}

    RoutineScheduler* scheduler_ = nullptr;
    uint64_t id_ = 0;
    std::string name_;
};

// [SECTION] RoutineScheduler
// Main thread only. Engine::Tick drives Main(): BeginFrame at the top of the tick, ResumeFrame after
// Update, ResumeEndOfFrame after rendering. Tests may drive a scheduler of their own the same way.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();  // kills what is left
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler& Main();  // the engine's scheduler; never destroyed

    // Runs the routine's first segment inside this call. ownerId (a component's InstanceId, 0 for none)
    // is what StopAllOf matches. An empty Routine logs an error and returns an empty handle. The handle
    // reads as not running when the routine ended within its first segment.
    RoutineHandle Start(Routine routine, uint64_t ownerId, std::string name = {});
    void Stop(const RoutineHandle& handle);
    bool IsRunning(const RoutineHandle& handle) const;
    void StopAllOf(uint64_t ownerId);

    // Sampled once per tick: scaled game time and real time in seconds, and the frame number.
    void BeginFrame(double scaledTime, double realTime, int frameCount);
    void ResumeFrame();       // frame, time and condition waiters, in start order
    void ResumeEndOfFrame();  // end-of-frame waiters, in start order

    // Kills every routine and forgets the sampled clock (frame 0, times 0) until the next BeginFrame:
    // Engine::Reset calls it before it resets Time.
    void Clear();
    std::size_t RunningCount() const;  // routines started and not yet ended or killed
    std::size_t RunningCountOf(uint64_t ownerId) const;

    int FrameCount() const { return frame_; }
    double ScaledTime() const { return scaledTime_; }
    double RealTime() const { return realTime_; }

private:
    friend struct detail::WaitAwaiter;
    friend struct detail::NestedAwaiter;
    friend struct detail::FinalAwaiter;
    friend struct detail::RoutinePromise;

    void Resume(detail::RoutineEntry& entry);
    void Kill(detail::RoutineEntry& entry);
    bool IsReady(detail::RoutineEntry& entry);
    void RunPass(bool endOfFrame);
    void Compact();

    std::vector<std::unique_ptr<detail::RoutineEntry>> entries_;  // start order; dead ones removed when idle
    std::unordered_map<uint64_t, detail::RoutineEntry*> live_;
    uint64_t nextId_ = 1;
    int busy_ = 0;  // > 0 while a pass, a resume or a kill is under way: entries_ must not be compacted
    std::size_t dead_ = 0;
    int frame_ = 0;
    double scaledTime_ = 0.0;
    double realTime_ = 0.0;
};

}  // namespace engine
