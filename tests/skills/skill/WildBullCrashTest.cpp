/*
 * Casts the charge in a running scene and lets frames carry it out. During the charge the unit's
 * own component is switched off while hits and pushes go on; at the end the unit and its nav agent
 * must be enabled again and the charge's helpers gone. The second test ends the battle in between,
 * which must keep the unit from going back to its search for a target.
 */
#include "skills/skill/WildBullCrash.h"

#include <gtest/gtest.h>

#include "engine/nav/NavMeshAgent.h"
#include "foundation/timer/UpdaterEntity.h"
#include "skills/effects/EffectScene.h"
#include "skills/skill/Thruster.h"

namespace {

using effecttest::EffectScene;

class WildBullCrashTest : public EffectScene {};

TEST_F(WildBullCrashTest, TheChargePushesAndReHitsThenStandsOnTheMeshLookingForATarget) {
    Skill row = Row(4.f, 10.f, 3.f);
    HeroBase* ox = MakeCaster("ox", {0.f, 0.f, -5.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {row});
    ox->GetTransform().LookAt(glm::vec3(0.f, 0.f, 30.f));
    HeroBase* target = MakeUnit("target", {0.f, 0.f, 0.f}, Stats(100000.f, 1.f), BattleHeroCamp::Enemy);
    const float before = target->HP();
    HeroSkill::OxKing::WildBullCrash(ox, &row, nullptr).Do(nullptr);
    EXPECT_FALSE(ox->Enabled()) << "the unit component pauses during the charge";
    // Six frames are 0.1 s, or 2.5 units of the way. The target starts 5 units off, so it comes
    // within 4 after one unit, and the push must have begun by now.
    Frames(6);  // 25 units/s: within Range 4 of the target after about 3 frames
    ASSERT_NE(target->GetComponent<Thruster>(), nullptr);
    Seconds(1.3f);
    // The charge (25 units/s) keeps catching up with a push of 50 units/s for 0.15 s: hit more than once.
    EXPECT_LE(target->HP(), before - 2 * 10.f);
    EXPECT_TRUE(ox->Enabled());
    EXPECT_TRUE(ox->GetComponent<engine::NavMeshAgent>()->Enabled());
    // No updater component may stay behind on the unit once the charge is over.
    EXPECT_TRUE(ox->GetComponents<UpdaterEntity>().empty());
    EXPECT_LE(ox->GetTransform().Position().z, 30.f + 0.01f) << "back on the floor after charging past its edge";
    const ERoleState state = ox->State();  // looked for a target again (and may have found one)
    EXPECT_TRUE(state == ERoleState::FindTarget || state == ERoleState::Moving || state == ERoleState::Attacking)
        << ERoleStateName(state);
}

TEST_F(WildBullCrashTest, ACasterWhoseBattleEndedDoesNotLookForATargetAgain) {
    Skill row = Row(4.f, 10.f, 3.f);
    HeroBase* ox = MakeCaster("ox", {0.f, 0.f, -5.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {row});
    HeroSkill::OxKing::WildBullCrash(ox, &row, nullptr).Do(nullptr);
    // Two frames after the cast, so the battle ends before the charge has finished.
    Frames(2);
    ox->GameOver(true);
    const ERoleState after = ox->State();
    // Guards the last check: if ending the battle itself led to FindTarget, the comparison after
    // 1.3 s would say nothing about the charge.
    ASSERT_NE(after, ERoleState::FindTarget);
    Seconds(1.3f);
    EXPECT_NE(ox->State(), ERoleState::FindTarget);
}

}  // namespace
