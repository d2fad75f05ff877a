#pragma once
// [SECTION] InputSource
// Where raw input events come from: the SDL window later, a test or the headless driver now.
// Input pulls from its source once per frame, in the Input phase of Engine::Tick.

#include <deque>

#include "engine/input/InputTypes.h"

namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;

    // Moves the events that arrived since the last call to the back of `out`, oldest first.
    virtual void Poll(std::deque<InputEvent>& out) = 0;
};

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
