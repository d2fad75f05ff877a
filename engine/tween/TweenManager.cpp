/*
 * Owns the tween cores in reusable slots and advances the top-level ones whenever Step runs. A
 * core is named by slot index and generation, which Resolve checks, so a stale pair yields null.
 * Killing only marks a core and queues it in dead_; the memory goes when the outermost Busy/Unbusy
 * pair closes, so callbacks may kill cores that are still running. Code that walks cores and runs
 * callbacks must therefore stay inside such a pair.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {
uint64_t engineHookId = 0;
}

TweenManager& TweenManager::Main() {
    static TweenManager manager;
    static const bool registered = ProcessState::Register("engine.TweenManager", [] { manager.Clear(); });
    (void)registered;
    return manager;
}

// Defined here because destroying the slots' unique_ptr needs TweenCore as a complete type.
TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

uint32_t TweenManager::Insert(std::unique_ptr<TweenCore> core) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    core->manager = this;
    core->index = index;
    core->generation = slot.generation;
    active_.push_back(core.get());
    slot.core = std::move(core);
    return index;
}

TweenCore* TweenManager::Resolve(uint32_t index, uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    if (slot.generation != generation || !slot.core || slot.core->killed) return nullptr;
    return slot.core.get();
}

void TweenManager::Step(float scaledDt, float unscaledDt) {
    if (stepping_) {
        LOG_ERROR("TweenManager: Step called from inside a tween step; ignored");
        return;
    }
    stepping_ = true;
    Busy();
    // Tweens added by callbacks in this step wait for the next one. Indexing survives the
    // reallocation such an insert can cause, and active_ does not shrink while busy_ is above 0.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* core = active_[i];
        if (core->killed || core->parent != nullptr) continue;
        if (!core->target.IsAlive()) {
            KillCore(core, false);
            continue;
        }
        const float dt = (core->unscaled ? unscaledDt : scaledDt) * core->timeScale;
        core->Advance(dt);
    }
    stepping_ = false;
    Unbusy();
}

void TweenManager::AttachToEngine() {
    // Drops an earlier hook first, so attaching twice does not step the tweens twice a frame.
    if (engineHookId != 0) Engine::RemoveFrameHook(engineHookId);
    engineHookId = Engine::AddFrameHook(FramePhase::Tweens, [] {
        TweenManager::Main().Step(Time::DeltaTime(), Time::UnscaledDeltaTime());
    });
}

void TweenManager::DetachFromEngine() {
    if (engineHookId != 0) Engine::RemoveFrameHook(engineHookId);
    engineHookId = 0;
}

void TweenManager::KillCore(TweenCore* core, bool fireOnKill) {
    if (core == nullptr || core->killed) return;
    Busy();
    // Marked before onKill runs, so a callback that kills the same core again returns at the top,
    // and Resolve already gives null for it.
    core->killed = true;
    dead_.push_back(core);
    // The children die with their sequence, silently: they were never the caller's to kill.
    std::vector<TweenCore*> pending{core};
    while (!pending.empty()) {
        TweenCore* c = pending.back();
        pending.pop_back();
        if (!c->IsSequence()) continue;
        static_cast<SequenceCore*>(c)->ForEachChild([&](TweenCore* child) {
            if (child->killed) return;
            child->killed = true;
            dead_.push_back(child);
            pending.push_back(child);
        });
    }
    // Must come before Unbusy, which may free core.
    if (fireOnKill && core->onKill) core->onKill();
    Unbusy();
}

// The slot keeps owning the child; only its place in active_ goes, at the next FreeDead. Until
// then the loops here skip it by its parent.
void TweenManager::Adopt(SequenceCore* sequence, TweenCore* child) { child->parent = sequence; }

void TweenManager::Unbusy() {
    if (--busy_ == 0) FreeDead();
}

void TweenManager::FreeDead() {
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [](const TweenCore* c) { return c->killed || c->parent != nullptr; }),
                  active_.end());
    if (dead_.empty()) return;
    std::vector<TweenCore*> dead;
    // Swapped out because destroying a core destroys its callbacks, and what those captured may
    // kill further tweens and add to dead_.
    dead.swap(dead_);
    for (TweenCore* core : dead) {
        const uint32_t index = core->index;
        Slot& slot = slots_[index];
        slot.core.reset();
        ++slot.generation;
        freeSlots_.push_back(index);
    }
}

int TweenManager::Kill(const void* targetKey, bool complete) {
    // KillMatching reads a null key as every target, so null is stopped here rather than killing
    // everything.
    return targetKey == nullptr ? 0 : KillMatching(targetKey, complete);
}

int TweenManager::Complete(const void* targetKey, bool withCallbacks) {
    return targetKey == nullptr ? 0 : CompleteMatching(targetKey, withCallbacks);
}

int TweenManager::KillAll(bool complete) { return KillMatching(nullptr, complete); }

int TweenManager::CompleteAll(bool withCallbacks) { return CompleteMatching(nullptr, withCallbacks); }

int TweenManager::KillMatching(const void* targetKey, bool complete) {
    Busy();
    int n = 0;
    const std::vector<TweenCore*> snapshot = active_;
    for (TweenCore* core : snapshot) {
        if (core->killed || core->parent != nullptr) continue;
        if (targetKey != nullptr && core->target.key != targetKey) continue;
        // Endless tweens are refused by CompleteNow and just killed. If completing already killed
        // the core through autoKill, KillCore returns at once, so onKill fires once.
        if (complete && core->target.IsAlive() && core->applying == 0) core->CompleteNow(false);
        KillCore(core, true);
        ++n;
    }
    Unbusy();
    return n;
}

int TweenManager::CompleteMatching(const void* targetKey, bool withCallbacks) {
    Busy();
    int n = 0;
    const std::vector<TweenCore*> snapshot = active_;
    for (TweenCore* core : snapshot) {
        if (core->killed || core->parent != nullptr || core->complete) continue;
        if (targetKey != nullptr && core->target.key != targetKey) continue;
        // Endless tweens have no end to jump to, and a sequence in the middle of its pass must not
        // be moved under itself; neither is counted.
        if (core->loops < 0 || core->applying > 0) continue;
        if (!core->target.IsAlive()) {
            KillCore(core, false);
            continue;
        }
        core->CompleteNow(withCallbacks);
        ++n;
    }
    Unbusy();
    return n;
}

bool TweenManager::IsTweening(const void* targetKey) const {
    for (const TweenCore* core : active_) {
        if (!core->killed && core->parent == nullptr && core->target.key == targetKey && core->playing &&
            !core->complete)
            return true;
    }
    return false;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const TweenCore* core : active_)
        if (!core->killed && core->parent == nullptr) ++n;
    return n;
}

int TweenManager::PlayingCount() const {
    int n = 0;
    // A tween still waiting out its delay counts as playing.
    for (const TweenCore* core : active_)
        if (!core->killed && core->parent == nullptr && core->playing && !core->complete) ++n;
    return n;
}

void TweenManager::Clear() {
    // Cores may still be on the call stack, so they are only marked here and freed by the
    // outermost Unbusy.
    if (busy_ > 0) {
        LOG_ERROR("TweenManager: Clear called during a tween step or callback; killing instead");
        for (TweenCore* core : std::vector<TweenCore*>(active_)) KillCore(core, false);
        return;
    }
    active_.clear();
    dead_.clear();
    freeSlots_.clear();
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].core) {
            slots_[i].core.reset();
            ++slots_[i].generation;
        }
        freeSlots_.push_back(i);
    }
    // Insert takes from the back, so after the reversal slot 0 is reused first: 0, 1, 2 becomes 2,
    // 1, 0.
    std::reverse(freeSlots_.begin(), freeSlots_.end());
}

}  // namespace engine
