/*
 * Runs an Animator on a small two-state controller and measures how AtkIdleState spaces out
 * attacks. The behaviour sits on both states, and the AtkIdle bool stays up for the length of the
 * pause. The controller leaves Idle when the bool drops and comes back when the attack clip ends,
 * which starts the next pause. The tests watch that bool frame by frame.
 */
#include "battle/unit/AtkIdleState.h"

#include "battle/unit/InjuredState.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Time.h"
#include "tests/battle/unit/UnitTestScene.h"

namespace {

// Idle (paced) and Attack; Attack goes back to Idle when its clip ends, Idle to Attack once the pause
// is over.
std::shared_ptr<const engine::AnimatorController> PacedController() {
    using namespace engine;
    AnimatorStateDef idle{"Idle", "Idle", 1.f, true};
    idle.transitions = {AnimatorTransitionDef{"Attack", {{AnimatorConditionMode::IfNot, "AtkIdle"}}}};
    idle.behaviours = {Behaviour<AtkIdleState>()};
    AnimatorStateDef attack{"Attack", "", 0.4f, false};
    // There is no condition here, only the exit time: the state is left after the full clip, 0.4
    // s, whatever AtkIdle says.
    attack.transitions = {AnimatorTransitionDef{"Idle", {}, true, 1.f}};
    attack.behaviours = {Behaviour<AtkIdleState>()};
    AnimatorControllerDef def;
    def.name = "paced";
    def.parameters = {{"AtkIdle", AnimatorParameterType::Bool}};
    AnimatorStateMachineDef root;
    root.states = {idle, attack};
    root.defaultState = "Idle";
    def.layers = {{"Base Layer", root}};
    return AnimatorController::Build(def);
}

class AtkIdleStateTest : public unittest::UnitScene {
protected:
    void Build(float atkSpeed) {
        engine::SceneObject* object = engine::SceneObject::Create("Unit");
        engine::SceneObject* model = engine::SceneObject::Create("Model", object);
        animator = model->AddComponent<engine::Animator>(PacedController());
        model->AddComponent<unittest::FakeHeroAnim>();
        unit = object->AddComponent<HeroBase>();
        auto data = unittest::MakeHeroData({});
        unit->InitData(data, std::make_unique<BattleHero>(data, std::vector<EquipmentData>{}, std::vector<Skill>{}),
                       BattleHeroCamp::Self, BattleHeroType::Hero);
        // Written after InitData, because that call hands the unit the sheet that holds the attack
        // speed.
        unit->battleHero->AtkSpeed = atkSpeed;
    }
    // Frames until AtkIdle first drops after it was raised.
    int FramesHeld() {
        // The bool may not be up yet right after Build, so a few frames are allowed for it. Both
        // loops are bounded, so a bool that never rises or never drops fails the test instead of
        // hanging it.
        int frames = 0;
        while (!animator->GetBool("AtkIdle") && frames < 10) {
            Frames(1);
            ++frames;
        }
        EXPECT_TRUE(animator->GetBool("AtkIdle"));
        int held = 0;
        while (animator->GetBool("AtkIdle") && held < 600) {
            Frames(1);
            ++held;
        }
        return held;
    }
    engine::Animator* animator = nullptr;
    HeroBase* unit = nullptr;
};

TEST_F(AtkIdleStateTest, PauseLastsOneOverAttackSpeedOfScaledTime) {
    struct Row {
        float atkSpeed, timeScale;
        int frames;  // 1/60 s real frames the bool stays up
    };
    // The expected count is 60 / (attack speed x time scale): speed 2 pauses for 0.5 s, which is
    // 30 frames, or 15 when time runs twice as fast.
    const Row rows[] = {{2.f, 1.f, 30}, {2.f, 2.f, 15}, {1.f, 1.f, 60}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "attack speed " << row.atkSpeed << " at time scale " << row.timeScale);
        Build(row.atkSpeed);
        engine::Time::SetTimeScale(row.timeScale);
        const int held = FramesHeld();
        // One frame either way is accepted, since the pause can only be seen to start and end on
        // whole frames.
        EXPECT_GE(held, row.frames - 1);
        EXPECT_LE(held, row.frames + 1);
        // The time scale is global and must be put back for the next row and the next test. The
        // checks above do not abort, so this line is reached even when they fail.
        engine::Time::SetTimeScale(1.f);
        engine::SceneObject::Destroy(unit->GetSceneObject());
    }
}

TEST_F(AtkIdleStateTest, EveryReturnToIdleStartsAnotherPause) {
    Build(2.f);
    int raises = 0;
    bool last = false;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        const bool now = animator->GetBool("AtkIdle");
        // Only the change from down to up is counted, so a pause lasting many frames counts once.
        if (now && !last) ++raises;
        last = now;
    }
    // 0.5 s idle, 0.4 s attack: a cycle of about 0.9 s, so three pauses start in 3 s.
    EXPECT_GE(raises, 3);
    // Pauses starting at about 0, 0.9, 1.8 and 2.7 s would make four in the 180 frames. A little
    // delay in each cycle can push the last one out.
    EXPECT_LE(raises, 4);
    EXPECT_EQ(InjuredState::Injured(), engine::AnimatorRuntime::StringToHash("Injured"));
}

}  // namespace
