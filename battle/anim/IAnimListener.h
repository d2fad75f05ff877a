#pragma once
// Receives the state entries and exits of an animator, reported by the AnimStateListener behaviours
// placed on its states. Implemented by a component on the animator's object.

namespace engine {
struct AnimatorStateInfo;
}

class IAnimListener {
public:
    virtual ~IAnimListener() = default;
    virtual void OnStateEnter(const engine::AnimatorStateInfo& info) = 0;
    virtual void OnStateExit(const engine::AnimatorStateInfo& info) = 0;
};
