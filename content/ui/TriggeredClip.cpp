/*
 * Builds a two-state animator definition in memory: the trigger moves it from the idle loop into
 * the clip, and the clip's end brings it back.
 */
#include "content/ui/TriggeredClip.h"

namespace content {

engine::AnimatorControllerDef IdleWithTriggeredClip(const std::string& name, const std::string& clip, float length) {
    engine::AnimatorControllerDef def;
    def.name = name;
    def.parameters = {{clip, engine::AnimatorParameterType::Trigger}};
    engine::AnimatorLayerDef layer;
    layer.name = "Base Layer";
    engine::AnimatorStateDef idle;
    idle.name = "idle";
    idle.loop = true;
    idle.transitions = {{clip, {{engine::AnimatorConditionMode::If, clip}}}};
    engine::AnimatorStateDef once;
    once.name = clip;
    once.length = length;
    engine::AnimatorTransitionDef back;
    // This transition has no condition, only an exit time, so the clip plays out before idle
    // resumes.
    back.destination = "idle";
    back.hasExitTime = true;
    once.transitions = {back};
    layer.stateMachine.states = {idle, once};
    layer.stateMachine.defaultState = "idle";
    def.layers = {layer};
    return def;
}

}  // namespace content
