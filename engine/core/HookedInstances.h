#pragma once
// [SECTION] HookedInstances
// The live instances of one component kind, in creation order, and the one frame hook that steps
// them. The hook exists while the list is not empty, so Engine::Reset (which destroys every object
// before it clears the hooks) leaves no stale hook behind.
//
// Walk visits the instances there when it starts: one made during the walk waits for the next walk,
// one removed during it is nulled (never visited again) and swept when the outermost walk ends.
// Keep one per kind for the whole process (a leaked static), as the hook refers to it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

template <class T>
class HookedInstances {
public:
    HookedInstances(FramePhase phase, void (*step)()) : phase_(phase), step_(step) {}
    HookedInstances(const HookedInstances&) = delete;
    HookedInstances& operator=(const HookedInstances&) = delete;

    void Add(T* item) {
        items_.push_back(item);
        if (hookId_ == 0) hookId_ = Engine::AddFrameHook(phase_, step_);
    }

    void Remove(T* item) {
        if (walking_ > 0) {
            std::replace(items_.begin(), items_.end(), item, static_cast<T*>(nullptr));
            dirty_ = true;
            return;
        }
        std::erase(items_, item);
        DropHookIfIdle();
    }

    template <class Visit>
    void Walk(Visit&& visit) {
        ++walking_;
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (T* item = items_[i]) visit(item);
        }
        if (--walking_ == 0 && dirty_) {
            std::erase(items_, static_cast<T*>(nullptr));
            dirty_ = false;
            DropHookIfIdle();
        }
    }

private:
    void DropHookIfIdle() {
        if (items_.empty() && hookId_ != 0) {
            Engine::RemoveFrameHook(hookId_);
            hookId_ = 0;
        }
    }

    FramePhase phase_;
    void (*step_)();
    std::vector<T*> items_;
    uint64_t hookId_ = 0;
    int walking_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
