/*
 * Passes an animator's state reports to the listener on its host object, which is resolved on the
 * first report.
 */
#include "battle/anim/AnimStateListener.h"

#include "battle/anim/IAnimListener.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

IAnimListener* AnimStateListener::Listener(engine::AnimatorRuntime& animator) {
    if (!searched) {
        // Set before the search, so a missing host also counts as a miss and is not retried.
        searched = true;
        if (engine::Animator* host = animator.Host()) {
            // The handle holds a Component, so the interface is cross-cast for storage and cast
            // back below; a null stays null through both casts.
            if (auto* found = host->GetComponent<IAnimListener>()) listener = dynamic_cast<engine::Component*>(found);
        }
    }
    return dynamic_cast<IAnimListener*>(listener.Get());
}

void AnimStateListener::OnStateEnter(engine::AnimatorRuntime& animator, const engine::AnimatorStateInfo& state,
                                     int /*layer*/) {
    if (IAnimListener* l = Listener(animator)) l->OnStateEnter(state);
}

void AnimStateListener::OnStateExit(engine::AnimatorRuntime& animator, const engine::AnimatorStateInfo& state,
                                    int /*layer*/) {
    if (IAnimListener* l = Listener(animator)) l->OnStateExit(state);
}
