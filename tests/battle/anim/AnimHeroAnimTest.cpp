/*
 * Drives the animation wrapper of a unit against a real animator with a small controller, and
 * checks what reaches the animator and what comes back to the unit. The wrapper's calls set
 * parameters or cross-fade into a state. As frames run, the listener on each state and the events
 * in the clips call back into the wrapper, which sets the unit's flags and tells its own
 * listeners. The tests need frames between a request and the state it leads to, while parameters
 * and flags can be read at once. The animator has to be on the object before the wrapper is added.
 */
#include "tests/battle/BattleSeamFakes.h"
#include "battle/anim/AnimHeroAnim.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "battle/anim/AnimStateListener.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/HeroBase.h"
#include "data/records/HeroData.h"
#include "data/tables/Hero.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using engine::SceneObject;

// A unit that records the wrapper's calls into it.
class SpyUnit : public HeroBase {
public:
    // Records the call in place of the base behaviour, so an attack's loop point can be counted
    // without a battle around the unit.
    void OnAttackLoopPoint() override { ++loopPoints; }
    void AnimationCallbackEffect(const std::string& effect) override { effects.push_back(effect); }
    int loopPoints = 0;
    std::vector<std::string> effects;
};

// A listener of the wrapper's frame events.
class FrameSpy : public engine::Component {
public:
    // Being a component, the spy can be destroyed through the engine while it is still registered,
    // which the test of a vanished listener relies on.
    void OnFrame(const std::string& e) { events.push_back(e); }
    std::vector<std::string> events;
};

// Conditions hold their threshold as a float, even for integer parameters. The small state numbers
// used here convert exactly.
engine::AnimatorCondition IntEquals(const char* parameter, int value) {
    return {AnimatorConditionMode::Equals, parameter, static_cast<float>(value)};
}

// The unit animator contract in small: idle, approach, run and attack driven by "State"; a skill and a
// rigid sub-machine entered by cross-fade that return to idle when their clip ends.
std::shared_ptr<const engine::AnimatorController> UnitController() {
    using namespace engine;
    auto listener = Behaviour<AnimStateListener>();
    // These transitions carry a condition and no exit time, so they fire as soon as "State" has
    // the value: 0 idle, 1 approach, 2 run, 3 attack.
    auto byState = [](const char* to, int value) {
        return AnimatorTransitionDef{to, {IntEquals("State", value)}};
    };
    AnimatorStateDef idle{"Idle", "Idle", 1.f, true};
    idle.transitions = {byState("Approach", 1), byState("Run", 2), byState("Attack", 3)};
    AnimatorStateDef approach{"Approach", "", 1.f, true};
    approach.transitions = {byState("Idle", 0), byState("Run", 2), byState("Attack", 3)};
    AnimatorStateDef run{"Run", "", 1.f, true};
    // Run and attack have no way to approach: setting "State" to 1 in either leaves the animator
    // where it is.
    run.transitions = {byState("Idle", 0), byState("Attack", 3)};
    AnimatorStateDef attack{"Attack", "", 1.f, true};
    // The parameter scales this state alone and starts at 1 in the list below, so an attack plays
    // at its plain pace until UpAttackSpeed raises it.
    attack.speedParameter = "AttackSpeed";
    // The event calls the wrapper's method by name, so renaming FrameCallback there breaks this
    // string without a compile error. The same holds for the skill event.
    attack.events = {{0.5f, "FrameCallback", AnimationEventArg::String, "Attack"}};
    attack.transitions = {byState("Idle", 0), byState("Run", 2)};
    AnimatorStateDef skill{"EntryState", "Skill", 0.5f, false};
    skill.events = {{0.25f, "FrameCallback_Skill", AnimationEventArg::Int, "", 1}};
    // No condition, only an exit time of 1: the state is left when its clip has played through.
    // The target is a full path because idle lies outside the sub-machine.
    skill.transitions = {{"Base Layer.Idle", {}, true, 1.f}};
    AnimatorStateDef rigid{"EntryState", "Rigid", 0.3f, false};
    rigid.transitions = {{"Base Layer.Idle", {}, true, 1.f}};
    // One listener object serves all six states. It has to be attached here, before the states are
    // copied into the machines below, or the copies would lack it.
    for (AnimatorStateDef* s : {&idle, &approach, &run, &attack, &skill, &rigid}) s->behaviours = {listener};

    AnimatorControllerDef def;
    def.name = "unit";
    // Of these, the transitions read only "State", and the attack its speed. The others lead
    // nowhere in this controller, so tests can read back what the wrapper wrote without a state
    // change using it up.
    def.parameters = {{"State", AnimatorParameterType::Int},         {"SkillIndex", AnimatorParameterType::Int},
                      {"SkillStepLoop", AnimatorParameterType::Int}, {"RigidEnum", AnimatorParameterType::Int},
                      {"AttackSpeed", AnimatorParameterType::Float, 1.f},
                      {"Win", AnimatorParameterType::Trigger},       {"Loser", AnimatorParameterType::Trigger},
                      {"Die", AnimatorParameterType::Trigger}};
    AnimatorStateMachineDef root;
    root.states = {idle, approach, run, attack};
    root.defaultState = "Idle";
    // Both sub-machines call their state EntryState, so tests tell them apart by the full path.
    root.subMachines = {{"Skill", {skill}}, {"Rigid", {rigid}}};
    def.layers = {{"Base Layer", root}};
    return AnimatorController::Build(def);
}

class AnimHeroAnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // With a fixed step, each tick advances 1/60 s whatever delta it is given, so times in
        // clips turn into frame counts.
        engine::Engine::SetFixedStep(true, 1.f / 60.f);
        unitObject = SceneObject::Create("unit");
        model = SceneObject::Create("model", unitObject);
        animator = model->AddComponent<engine::Animator>(UnitController());
        wrapper = model->AddComponent<AnimHeroAnim>();
        // Added last on purpose: the wrapper has already woken without finding a unit and must
        // still find it later.
        unit = unitObject->AddComponent<SpyUnit>();
    }
    void TearDown() override {
        // The shake fakes capture locals of a test by reference, so they must not stay installed
        // once the test has returned.
        engine::Services::Uninstall<ICameraShake>();
        engine::Engine::Reset();
    }

    // Gives the unit just enough of a sheet for the haste to be read. Haste is written after
    // construction, so whatever the record led to is replaced.
    void GiveSheet(float haste) {
        auto record = std::make_shared<HeroData>();
        record->HeroId = 1;
        record->Lv = 1;
        record->Hero = std::make_shared<Hero>();
        unit->battleHero = std::make_unique<BattleHero>(record, std::vector<EquipmentData>{}, std::vector<Skill>{});
        unit->battleHero->Haste = haste;
    }

    // The zero delta is ignored under the fixed step: 20 frames are a third of a second.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(0.f);
    }
    std::string Current() const { return animator->GetCurrentAnimatorStateInfo(0).FullPath(); }

    SceneObject* unitObject = nullptr;
    SceneObject* model = nullptr;
    engine::Animator* animator = nullptr;
    AnimHeroAnim* wrapper = nullptr;
    SpyUnit* unit = nullptr;
};

TEST_F(AnimHeroAnimTest, FindsItsUnitAboveEvenWhenWokenFirst) {
    EXPECT_EQ(wrapper->Hero(), unit);  // the wrapper woke before the unit was added

    // An object with an animator but no unit above it. The calls below must get by without one.
    SceneObject* loose = SceneObject::Create("loose");
    loose->AddComponent<engine::Animator>(UnitController());
    AnimHeroAnim* orphan = loose->AddComponent<AnimHeroAnim>();
    EXPECT_EQ(orphan->Hero(), nullptr);
    orphan->ReleaseSkill(1);  // no unit to flag: the animation alone
    orphan->Sleep();
    orphan->UnFreeze();
    orphan->OnStateEnter(animator->GetCurrentAnimatorStateInfo(0));
}

TEST_F(AnimHeroAnimTest, SpeedIsStoredAsGivenAndPlayedNeverBelowZero) {
    struct Row {
        float speed;
        float played;
    };
    for (const Row& row : {Row{-1.f, 0.f}, Row{0.f, 0.f}, Row{0.6f, 0.6f}, Row{1.5f, 1.5f}}) {
        // A negative speed comes back unchanged from the wrapper, while the animator gets 0: -1 is
        // stored as -1 and played as 0.
        SCOPED_TRACE(row.speed);
        wrapper->SetAnimatorSpeed(row.speed);
        EXPECT_FLOAT_EQ(wrapper->AnimatorSpeed(), row.speed);
        EXPECT_FLOAT_EQ(animator->Speed(), row.played);
    }
}

TEST_F(AnimHeroAnimTest, OnlyTheRunStateAtPositiveSpeedLetsTheUnitMove) {
    Frames(1);
    EXPECT_FALSE(wrapper->CanMove()) << "idle";
    wrapper->Approach();
    Frames(2);
    EXPECT_EQ(Current(), "Base Layer.Approach");
    EXPECT_FALSE(wrapper->CanMove());
    wrapper->Run();
    Frames(2);
    EXPECT_EQ(Current(), "Base Layer.Run");
    EXPECT_TRUE(wrapper->CanMove());
    wrapper->SetAnimatorSpeed(-1.f);
    EXPECT_FALSE(wrapper->CanMove()) << "frozen in Run";
    // The speed goes back first, so that the last check fails to move because of the idle state
    // and not because of the freeze.
    wrapper->SetAnimatorSpeed(1.f);
    wrapper->Idle();
    Frames(2);
    EXPECT_FALSE(wrapper->CanMove());
}

TEST_F(AnimHeroAnimTest, EnteringAttackIsTheLoopPointAndItsClipEventsReachListeners) {
    auto* spy = unitObject->AddComponent<FrameSpy>();
    wrapper->AddFrameEventListener(AnimHeroAnim::FrameListener::Bind(spy, &FrameSpy::OnFrame));
    Frames(1);
    wrapper->Attack();
    Frames(2);
    EXPECT_EQ(Current(), "Base Layer.Attack");
    EXPECT_EQ(unit->loopPoints, 1);
    // Forty frames are 0.67 s, past the event at 0.5 s but short of its next turn in the looping
    // clip at 1.5 s, so exactly one event is expected.
    Frames(40);  // past 0.5 s of the clip
    EXPECT_EQ(spy->events, (std::vector<std::string>{"Attack"}));

    // A listener that is gone is skipped (no call into freed memory) and dropped.
    SceneObject::Destroy(spy);
    // Called directly, with no clip involved. The dead entry is dropped by the time this call
    // returns.
    wrapper->FrameCallback("Attack");
    EXPECT_EQ(wrapper->FrameEventListenerCount(), 0);
}

TEST_F(AnimHeroAnimTest, SkillSetsInSkillUntilAnIdleStateIsEntered) {
    std::vector<std::tuple<float, float, bool>> shakes;
    engine::Services::Install<ICameraShake>(
        std::make_unique<battletest::CameraShakeFn>([&](float d, float s, bool v) { shakes.emplace_back(d, s, v); }));
    Frames(1);
    wrapper->ReleaseSkill(1);
    // The flag is up before any frame has run, so nothing can start another action in the gap
    // before the animator enters the skill state.
    EXPECT_TRUE(unit->inSkill);
    EXPECT_EQ(animator->GetInteger("SkillIndex"), 1);
    Frames(1);
    EXPECT_EQ(Current(), "Base Layer.Skill.EntryState");
    EXPECT_TRUE(unit->inSkill);
    // One frame entered the state and twenty more bring the clip to about 0.35 s: past the event
    // at 0.25 s, short of the end at 0.5 s.
    Frames(20);  // the skill clip's event at 0.25 s
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_EQ(shakes[0], std::make_tuple(0.25f, 0.4f, true));
    Frames(20);  // the clip (0.5 s) ends and returns to Idle
    EXPECT_EQ(Current(), "Base Layer.Idle");
    EXPECT_FALSE(unit->inSkill);
}

TEST_F(AnimHeroAnimTest, SkillFrameEventsAndTheCameraShake) {
    auto* spy = unitObject->AddComponent<FrameSpy>();
    wrapper->AddFrameEventListener(AnimHeroAnim::FrameListener::Bind(spy, &FrameSpy::OnFrame));
    int shakes = 0;
    engine::Services::Install<ICameraShake>(std::make_unique<battletest::CameraShakeFn>([&](float, float, bool) { ++shakes; }));
    // Both numbers reach the listeners as "Skill" plus the number, but only 1 shakes the camera.
    wrapper->FrameCallback_Skill(2);
    EXPECT_EQ(shakes, 0);
    wrapper->FrameCallback_Skill(1);
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(spy->events, (std::vector<std::string>{"Skill2", "Skill1"}));
}

TEST_F(AnimHeroAnimTest, FlinchOnlyFromIdleAndRigidEndsWhenTheRigidStateIsLeft) {
    Frames(1);
    wrapper->Attack();
    Frames(2);
    ASSERT_EQ(Current(), "Base Layer.Attack");
    // Outside idle the hit is dropped whole: neither the flag nor the parameter changes, so the
    // unit cannot stay rigid without a rigid state to end it.
    wrapper->Injured();
    EXPECT_FALSE(unit->rigid);
    EXPECT_EQ(animator->GetInteger("RigidEnum"), 0);
    Frames(2);
    EXPECT_EQ(Current(), "Base Layer.Attack") << "a hit while attacking does not flinch";

    wrapper->Idle();
    Frames(2);
    ASSERT_EQ(Current(), "Base Layer.Idle");
    wrapper->Injured();
    EXPECT_TRUE(unit->rigid);
    EXPECT_EQ(animator->GetInteger("RigidEnum"), 1);
    Frames(1);
    EXPECT_EQ(Current(), "Base Layer.Rigid.EntryState");
    EXPECT_TRUE(unit->rigid);
    // The clip lasts 18 frames, so 20 are enough to leave the state, and leaving it clears the
    // flag.
    Frames(20);  // 0.3 s clip
    EXPECT_EQ(Current(), "Base Layer.Idle");
    EXPECT_FALSE(unit->rigid);
}

TEST_F(AnimHeroAnimTest, SleepHoldsTheUnitFromAnyStateAndWakingClearsTheParameter) {
    Frames(1);
    wrapper->Attack();
    Frames(2);
    // Unlike a hit, sleep cuts into an attack. It writes 2 to "RigidEnum" where a hit writes 1.
    wrapper->Sleep();
    EXPECT_TRUE(unit->rigid);
    EXPECT_EQ(animator->GetInteger("RigidEnum"), 2);
    Frames(1);
    EXPECT_EQ(Current(), "Base Layer.Rigid.EntryState");
    wrapper->AwakeFromSleep();
    EXPECT_EQ(animator->GetInteger("RigidEnum"), 0);
}

TEST_F(AnimHeroAnimTest, FreezeKeepsTheRequestedSpeedAndUnFreezeUsesHaste) {
    // Haste counts in percent: 50 gives a speed of 1 + 50 / 100 = 1.5.
    GiveSheet(50.f);
    wrapper->SetAnimatorSpeed(0.6f);
    wrapper->Freeze();
    EXPECT_FLOAT_EQ(animator->Speed(), 0.f);
    EXPECT_FLOAT_EQ(wrapper->AnimatorSpeed(), 0.6f);
    // Unfreezing plays at the haste speed and not at the 0.6 asked for earlier, yet that request
    // stays stored.
    wrapper->UnFreeze();
    EXPECT_FLOAT_EQ(animator->Speed(), 1.5f);
    EXPECT_FLOAT_EQ(wrapper->AnimatorSpeed(), 0.6f);
}

TEST_F(AnimHeroAnimTest, EndAnimationsTriggerFromIdleAndAttackSpeedAdds) {
    Frames(1);
    wrapper->Attack();
    // Winning also puts "State" back to 0, so the pending attack does not start from idle.
    wrapper->Win();
    EXPECT_EQ(animator->GetInteger("State"), 0);
    EXPECT_TRUE(animator->GetBool("Win"));
    wrapper->Die();
    EXPECT_TRUE(animator->GetBool("Die"));
    wrapper->UpAttackSpeed(0.5f);
    wrapper->UpAttackSpeed(0.25f);
    // The raises add to the starting value and do not multiply: 1 + 0.5 + 0.25 = 1.75.
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 1.75f);
    wrapper->StopSkillLoop();
    EXPECT_EQ(animator->GetInteger("SkillStepLoop"), -1);
}

TEST_F(AnimHeroAnimTest, EffectBundlesByKeyAndBursts) {
    SceneObject* container = SceneObject::Create("container", model);
    container->GetTransform().SetLocalPosition({0, 1, 0});
    SceneObject* burst = SceneObject::Create("burst", model);
    burst->SetActive(false);
    auto* par = burst->AddComponent<engine::ParticleSystem>();
    // Without this, activating the object could start the particles by itself, and the check for
    // playing would prove nothing about the wrapper.
    par->SetPlayOnAwake(false);
    wrapper->parSys = {Key2Par{"hit", &container->GetTransform(), par, nullptr}, Key2Par{"hit", nullptr, nullptr, nullptr}};
    unitObject->GetTransform().SetPosition({5, 0, 0});

    EXPECT_EQ(wrapper->GetSkillParSysByKey("hit").fxContainer.Get(), &container->GetTransform()) << "first wins";
    // An unknown key yields a bundle with an empty key, which is how a caller can tell that
    // nothing was found.
    EXPECT_TRUE(wrapper->GetSkillParSysByKey("none").key.empty());

    // The prefix "key " selects a bundle by its key; text without it is taken as a path, as
    // further down.
    wrapper->FrameCallback_ParticleSystem("key hit");
    EXPECT_TRUE(burst->ActiveSelf());
    EXPECT_TRUE(par->IsPlaying());
    EXPECT_EQ(burst->GetTransform().Parent(), nullptr) << "under the unit's parent (the world here)";
    // The burst is placed at its container: the unit at (5, 0, 0) plus the container's own offset
    // (0, 1, 0).
    EXPECT_EQ(burst->GetTransform().Position(), glm::vec3(5, 1, 0));

    // A path under the wrapper's parent (the unit object).
    SceneObject* fx = SceneObject::Create("fx", unitObject);
    SceneObject* spark = SceneObject::Create("spark", fx);
    spark->SetActive(false);
    auto* sparkPar = spark->AddComponent<engine::ParticleSystem>();
    sparkPar->SetPlayOnAwake(false);
    wrapper->FrameCallback_ParticleSystem("fx/spark");
    EXPECT_TRUE(spark->ActiveSelf());
    EXPECT_TRUE(sparkPar->IsPlaying());
    wrapper->FrameCallback_ParticleSystem("fx/none");  // matches nothing: plays nothing
}

TEST_F(AnimHeroAnimTest, ClipEffectEventsReachTheUnitsHook) {
    wrapper->AnimationCallbackEffect("slash");
    EXPECT_EQ(unit->effects, (std::vector<std::string>{"slash"}));
}

TEST_F(AnimHeroAnimTest, WithoutAnimatorTheCallsDoNothing) {
    // Placed under the unit, so a unit is there to be found. The flag staying down after Injured
    // is then due to the missing animator.
    SceneObject* bare = SceneObject::Create("bare", unitObject);
    AnimHeroAnim* lone = nullptr;
    {
        engine::LogCapture log;
        lone = bare->AddComponent<AnimHeroAnim>();
        EXPECT_TRUE(log.Contains("no animator", engine::LogLevel::Warning));
    }
    lone->StopSkillLoop();
    lone->AwakeFromSleep();
    lone->Injured();
    EXPECT_FALSE(unit->rigid);
    EXPECT_FALSE(lone->CanMove());
}

}  // namespace
