#pragma once
// [SECTION] AnimStateListener
// A state behaviour that forwards entering and leaving its state to the IAnimListener component on the
// animator's object. The listener is looked up once per behaviour instance (a miss is remembered too:
// nothing is forwarded then); it is held by handle, so a destroyed listener is skipped.

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
}
class IAnimListener;

class AnimStateListener : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::AnimatorRuntime& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::AnimatorRuntime& animator, const engine::AnimatorStateInfo& state, int layer) override;

private:
    IAnimListener* Listener(engine::AnimatorRuntime& animator);

    bool searched = false;
    engine::Ref<engine::Component> listener;
};
