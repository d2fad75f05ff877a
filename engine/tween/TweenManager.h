#pragma once
// [SECTION] TweenManager
// Owns every tween and sequence and steps the top-level ones once per frame, in creation order.
// Handles (Tween, Sequence) name a core by slot and generation, so a handle of a killed tween reads
// as inactive, never as a dangling pointer. Killed cores are freed once no step or callback is
// running.
//
// Frame step: Step(scaledDt, unscaledDt). A tween set to unscaled update takes the unscaled time (it
// runs while the time scale is 0); each tween multiplies by its own time scale. A tween created
// during a step first moves in the next one. A top-level tween whose target object is gone is killed
// before it would move, without touching the target and without callbacks.
//
// In the game the engine's Tweens frame phase drives Main() (AttachToEngine); tests call Step by hand.
// Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

class TweenCore;
class SequenceCore;

class TweenManager {
public:
    static TweenManager& Main();

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // [SECTION] Frame step
    void Step(float scaledDt, float unscaledDt);
    // Drives Main() from the engine's Tweens frame phase with Time::DeltaTime and UnscaledDeltaTime.
    // Engine::Reset drops frame hooks: attach again after it. Attaching twice keeps one hook.
    static void AttachToEngine();
    static void DetachFromEngine();

    // [SECTION] By target (top-level tweens and sequences whose target key matches; nested tweens
    // belong to their sequence). Each returns how many tweens it affected.
    int Kill(const void* targetKey, bool complete = false);
    int Complete(const void* targetKey, bool withCallbacks = false);
    int KillAll(bool complete = false);
    int CompleteAll(bool withCallbacks = false);
    bool IsTweening(const void* targetKey) const;  // a live, playing, unfinished tween of that target

    int ActiveCount() const;   // live top-level tweens, playing or paused
    int PlayingCount() const;  // of those, the ones playing and not complete

    // Frees every tween at once without callbacks (tests, shutdown). Refused while a step runs.
    void Clear();

    // The ease of new tweens that set none (OutQuad to start with).
    Ease DefaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease == Ease::Unset ? Ease::OutQuad : ease; }

    // [SECTION] For the tween module (handles and factories)
    template <class Core>
    Core* Create();
    TweenCore* Resolve(uint32_t index, uint32_t generation) const;  // null when killed or freed
    void KillCore(TweenCore* core, bool fireOnKill);
    void Adopt(SequenceCore* sequence, TweenCore* child);  // child leaves the frame list
    // Nest Busy/Unbusy around anything that runs callbacks: cores are freed only at depth 0.
    void Busy() { ++busy_; }
    void Unbusy();

private:
    struct Slot {
        std::unique_ptr<TweenCore> core;
        uint32_t generation = 1;
    };
    uint32_t Insert(std::unique_ptr<TweenCore> core);
    void FreeDead();
    // Kill / Complete over the live top-level tweens of targetKey, or of every target when it is null.
    int KillMatching(const void* targetKey, bool complete);
    int CompleteMatching(const void* targetKey, bool withCallbacks);

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<TweenCore*> active_;  // top-level, creation order; compacted when not busy
    std::vector<TweenCore*> dead_;
    int busy_ = 0;
    bool stepping_ = false;
    Ease defaultEase_ = Ease::OutQuad;
};

template <class Core>
Core* TweenManager::Create() {
    auto owned = std::make_unique<Core>();
    Core* core = owned.get();
    core->ease = defaultEase_;
    Insert(std::move(owned));
    return core;
}

}  // namespace engine
