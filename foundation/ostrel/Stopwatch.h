#pragma once
// A stopwatch on the engine's steady clock (injectable): it never runs backwards, ignores wall-clock
// changes, the game's time scale and pauses of the frame loop.

#include <cstdint>

#include "engine/core/Clock.h"

namespace Ostrel {

class Stopwatch {
public:
    void Start() {
        if (running_) return;
        startNs_ = engine::Clock::Steady().NowNanoseconds();
        running_ = true;
    }
    void Stop() {
        if (!running_) return;
        accumulatedNs_ += engine::Clock::Steady().NowNanoseconds() - startNs_;
        running_ = false;
    }
    bool IsRunning() const { return running_; }
    int64_t ElapsedNanoseconds() const {
        return accumulatedNs_ + (running_ ? engine::Clock::Steady().NowNanoseconds() - startNs_ : 0);
    }
    int64_t ElapsedWholeSeconds() const { return ElapsedNanoseconds() / 1000000000; }

private:
    int64_t startNs_ = 0;
    int64_t accumulatedNs_ = 0;
    bool running_ = false;
};

}  // namespace Ostrel
