#pragma once
// [SECTION] QueueInputSource

#include <deque>

#include "engine/input/InputSource.h"

namespace engine {

// A source fed by hand: tests and the headless driver push events, the next frame consumes them.
class QueueInputSource final : public InputSource {
public:
    void Push(const InputEvent& event) { pending_.push_back(event); }
    std::size_t PendingCount() const { return pending_.size(); }

    void Poll(std::deque<InputEvent>& out) override {
        for (const InputEvent& e : pending_) out.push_back(e);
        pending_.clear();
    }

private:
    std::deque<InputEvent> pending_;
};

}  // namespace engine
