/*
 * Describes a unit's animation state machine as plain data and builds it into a shared controller.
 * Describe fills states, transitions and clip events from the kind's timings, using the small
 * helpers above it; For keeps the built results in two maps, one by kind and one by kind and hero,
 * so each key is built once. At play time the State, SkillIndex and RigidEnum parameters choose
 * most transitions, and the clip events call back by function name.
 */
#include "content/UnitAnimatorFactory.h"

#include <algorithm>
#include <map>

#include "battle/anim/AnimStateListener.h"
#include "content/HeroClipEvents.h"
#include "content/UnitKindTable.h"
#include "engine/core/ProcessState.h"

namespace {

using engine::AnimationEventArg;
using engine::AnimationEventDef;
using engine::AnimatorCondition;
using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using engine::AnimatorStateDef;
using engine::AnimatorTransitionDef;

// The full path, because the states inside the Skill and Rigid machines return to it too.
constexpr const char* IDLE = "Base Layer.Idle";

std::vector<engine::StateMachineBehaviourFactory> Listener() {
    return {[] { return std::make_unique<AnimStateListener>(); }};
}

// Condition thresholds are floats, hence the cast. Unlike AtEnd this asks for no exit time, so the
// change does not wait for the clip to finish.
AnimatorTransitionDef WhenState(const std::string& destination, int state) {
    AnimatorTransitionDef t;
    t.destination = destination;
    t.conditions = {AnimatorCondition{AnimatorConditionMode::Equals, "State", static_cast<float>(state)}};
    return t;
}

AnimatorTransitionDef WhenInt(const std::string& destination, const char* parameter, int value) {
    AnimatorTransitionDef t;
    t.destination = destination;
    t.conditions = {AnimatorCondition{AnimatorConditionMode::Equals, parameter, static_cast<float>(value)}};
    return t;
}

// exitTime counts in clip lengths, so 1 means one full pass; there is no other condition.
AnimatorTransitionDef AtEnd(const std::string& destination) {
    AnimatorTransitionDef t;
    t.destination = destination;
    t.hasExitTime = true;
    t.exitTime = 1.f;
    return t;
}

// Used from any state, so without the ban on self-transitions a repeated Die trigger would start
// the death state again.
AnimatorTransitionDef OnTrigger(const std::string& destination, const char* trigger) {
    AnimatorTransitionDef t;
    t.destination = destination;
    t.conditions = {AnimatorCondition{AnimatorConditionMode::If, trigger, 0.f}};
    t.canTransitionToSelf = false;
    return t;
}

AnimationEventDef FrameText(float time, const char* text) {
    AnimationEventDef e;
    e.time = time;
    e.functionName = "FrameCallback";
    e.arg = AnimationEventArg::String;
    e.stringParameter = text;
    return e;
}

AnimationEventDef FrameSkill(float time, int skill) {
    AnimationEventDef e;
    e.time = time;
    e.functionName = "FrameCallback_Skill";
    e.arg = AnimationEventArg::Int;
    e.intParameter = skill;
    return e;
}

AnimationEventDef HeroEvent(const HeroClipEvent& event, float length) {
    AnimationEventDef e;
    e.time = std::clamp(event.time, 0.f, length);
    e.functionName = event.function;
    if (event.function == "FrameCallback_Skill") {
        e.arg = AnimationEventArg::Int;
        e.intParameter = event.intParameter;
    } else {
        e.arg = AnimationEventArg::String;
        e.stringParameter = event.text;
    }
    return e;
}

// A kind without a skill clip of its own (length 0) casts in the time of its attack clip. A hero with clip
// events of its own for this state raises those instead of the kind's one hit.
AnimatorStateDef SkillState(const char* name, float clip, float hit, float fallbackClip, int skill,
                            const std::vector<HeroClipEvent>* heroEvents) {
    AnimatorStateDef s;
    s.name = name;
    s.length = clip > 0.f ? clip : fallbackClip;
    if (heroEvents != nullptr) {
        for (const HeroClipEvent& event : *heroEvents) {
            if (event.state == name) s.events.push_back(HeroEvent(event, s.length));
        }
    }
    // Checked after the loop, so a hero whose events all belong to Skill1 still gets the kind's
    // hit in Skill2. The clamp matters with the fallback clip: a hit at 0.9 s in a 0.7 s attack
    // clip moves to 0.7.
    if (s.events.empty()) s.events = {FrameSkill(std::clamp(hit, 0.f, s.length), skill)};
    s.transitions = {AtEnd(IDLE)};
    s.behaviours = Listener();
    return s;
}

}  // namespace

engine::AnimatorControllerDef UnitAnimatorFactory::Describe(const UnitKind& kind) { return Describe(kind, nullptr); }

engine::AnimatorControllerDef UnitAnimatorFactory::Describe(const UnitKind& kind, const std::vector<HeroClipEvent>* heroEvents) {
    engine::AnimatorControllerDef def;
    def.name = "Unit_" + kind.kind;
    // AttackSpeed starts at 1 because it scales the attack state; at 0 the attack would stand
    // still.
    def.parameters = {
        {"State", AnimatorParameterType::Int},
        {"SkillIndex", AnimatorParameterType::Int},
        {"SkillStepLoop", AnimatorParameterType::Int},
        {"RigidEnum", AnimatorParameterType::Int},
        {"AttackSpeed", AnimatorParameterType::Float, 1.f},
        {"Win", AnimatorParameterType::Trigger},
        {"Loser", AnimatorParameterType::Trigger},
        {"Die", AnimatorParameterType::Trigger},
    };

    engine::AnimatorLayerDef layer;
    layer.name = "Base Layer";
    engine::AnimatorStateMachineDef& root = layer.stateMachine;
    root.defaultState = "Idle";

    AnimatorStateDef idle;
    idle.name = "Idle";
    idle.tag = "Idle";
    idle.length = 1.f;
    idle.loop = true;
    idle.transitions = {WhenState("Approach", 1), WhenState("Run", 2), WhenState("Attack", 3)};
    idle.behaviours = Listener();

    AnimatorStateDef approach;
    approach.name = "Approach";
    approach.length = kind.approachClip;
    approach.events = {FrameText(kind.approachClip, "ApproachEnd")};
    approach.transitions = {WhenState("Idle", 0), WhenState("Run", 2), WhenState("Attack", 3)};
    approach.behaviours = Listener();

    AnimatorStateDef run;
    run.name = "Run";
    run.length = RUN_CLIP_SECONDS;
    run.loop = true;
    run.transitions = {WhenState("Idle", 0), WhenState("Approach", 1), WhenState("Attack", 3)};
    run.behaviours = Listener();

    AnimatorStateDef attack;
    attack.name = "Attack";
    attack.length = kind.attackClip;
    attack.speedParameter = "AttackSpeed";
    attack.events = {FrameText(std::clamp(kind.attackHit, 0.f, kind.attackClip), "Attack")};
    // The attack repeats through a transition to itself instead of the loop flag, so that each
    // pass counts as a new entry. A changed State can end it in the middle of a pass.
    attack.transitions = {WhenState("Idle", 0), WhenState("Approach", 1), WhenState("Run", 2), AtEnd("Attack")};
    attack.behaviours = Listener();

    AnimatorStateDef win;
    win.name = "Win";
    win.length = 1.f;
    win.loop = true;
    win.behaviours = Listener();
    // Copied once win is complete, so later changes to win would not reach it. Win, Loser and Die
    // have no transitions of their own; only the any-state triggers lead out of them.
    AnimatorStateDef loser = win;
    loser.name = "Loser";
    AnimatorStateDef die;
    die.name = "Die";
    die.length = kind.dieClip > 0.f ? kind.dieClip : 1.f;
    die.behaviours = Listener();

    root.states = {idle, approach, run, attack, win, loser, die};

    engine::AnimatorStateMachineDef skill;
    skill.name = "Skill";
    AnimatorStateDef skillEntry;
    skillEntry.name = "EntryState";
    // An index other than 1 or 2 goes back to Idle at the end, so the unit does not get stuck
    // here.
    skillEntry.transitions = {WhenInt("Skill1", "SkillIndex", 1), WhenInt("Skill2", "SkillIndex", 2), AtEnd(IDLE)};
    skillEntry.behaviours = Listener();
    skill.states = {skillEntry, SkillState("Skill1", kind.skillClip, kind.skillHit, kind.attackClip, 1, heroEvents),
                    SkillState("Skill2", kind.skill2Clip, kind.skill2Hit, kind.attackClip, 2, heroEvents)};
    skill.defaultState = "EntryState";

    engine::AnimatorStateMachineDef rigid;
    rigid.name = "Rigid";
    AnimatorStateDef rigidEntry;
    rigidEntry.name = "EntryState";
    rigidEntry.tag = "Rigid";
    // There is no AtEnd here: the state's own transitions cover only 0, 1 and 2, so a new
    // RigidEnum value needs one too.
    rigidEntry.transitions = {WhenInt("Flinch", "RigidEnum", 1), WhenInt("Sleep", "RigidEnum", 2),
                              WhenInt(IDLE, "RigidEnum", 0)};
    rigidEntry.behaviours = Listener();
    AnimatorStateDef flinch;
    flinch.name = "Flinch";
    flinch.tag = "Rigid";
    flinch.length = FLINCH_SECONDS;
    flinch.transitions = {AtEnd(IDLE)};
    flinch.behaviours = Listener();
    AnimatorStateDef sleep;
    sleep.name = "Sleep";
    sleep.tag = "Rigid";
    sleep.length = 1.f;
    sleep.loop = true;
    sleep.transitions = {WhenInt(IDLE, "RigidEnum", 0)};
    sleep.behaviours = Listener();
    rigid.states = {rigidEntry, flinch, sleep};
    rigid.defaultState = "EntryState";

    // No transition above leads into either machine. They have to be entered directly, with
    // SkillIndex or RigidEnum already set, since their entry states choose by it.
    root.subMachines = {skill, rigid};
    root.anyStateTransitions = {OnTrigger("Die", "Die"), OnTrigger("Win", "Win"), OnTrigger("Loser", "Loser")};
    def.layers = {layer};
    return def;
}

std::shared_ptr<const engine::AnimatorController> UnitAnimatorFactory::For(const UnitKind& kind) {
    static engine::ProcessLocal<std::map<std::string, std::shared_ptr<const engine::AnimatorController>>> built(
        "content.UnitAnimatorFactory.built");
    // A reference into the map, so the controller built below is stored there. The kind's name
    // alone is the key: a kind with the same name but other timings would get the first one's
    // controller.
    auto& slot = (*built)[kind.kind];
    if (!slot) slot = engine::AnimatorController::Build(Describe(kind));
    return slot;
}

std::shared_ptr<const engine::AnimatorController> UnitAnimatorFactory::For(const UnitKind& kind, int heroId,
                                                                          const std::vector<HeroClipEvent>* heroEvents) {
    // Without events nothing would differ from the kind's controller, so the shared one serves.
    if (heroEvents == nullptr || heroEvents->empty()) return For(kind);
    static engine::ProcessLocal<std::map<std::string, std::shared_ptr<const engine::AnimatorController>>> built(
        "content.UnitAnimatorFactory.builtForHeroes");
    // Hero 12 of a kind "Soldier" gets the key "Soldier#12". The events are not part of it, so the
    // first list passed for a hero holds.
    auto& slot = (*built)[kind.kind + "#" + std::to_string(heroId)];
    if (!slot) {
        engine::AnimatorControllerDef def = Describe(kind, heroEvents);
        def.name += "_" + std::to_string(heroId);
        slot = engine::AnimatorController::Build(def);
    }
    return slot;
}
