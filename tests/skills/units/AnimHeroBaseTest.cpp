/*
 * Drives an animated unit through a spy subclass that notes which handler is reached and at which
 * animator speed a release ends. Events enter through the animator wrapper and come out as attack,
 * skill or custom calls, or as a state change. Releases and time stops go the other way, from the
 * unit to the wrapper's speed. The last test leaves the wrapper out: an error is logged and the
 * unit keeps working without it.
 */
#include "skills/units/AnimHeroBase.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "skills/UnitScene.h"
#include "battle/anim/AnimHeroAnim.h"
#include "engine/core/Log.h"

namespace {

// Records what the frame events reach.
class SpyHero : public AnimHeroBase {
public:
    void CustomFrameCallback(const std::string& s) override { calls.push_back("custom:" + s); }
    void SkillAttack(int index) override { calls.push_back("skill:" + std::to_string(index)); }
    void Attack(AttackInfo info) override {
        calls.push_back(std::string("attack:") + (info.attackType == AttackType::Common ? "common" : "skill") +
                        (info.isAddEnergy ? "+energy" : ""));
    }
    // The speed is noted before the base method runs, because that call sets it back to normal. A
    // unit without a wrapper notes -1, which no real speed in these tests equals.
    void ReleaseSkillEnd(bool self) override {
        speedsAtEnd.push_back(GetAnimHeroAnim() != nullptr ? GetAnimHeroAnim()->AnimatorSpeed() : -1.f);
        AnimHeroBase::ReleaseSkillEnd(self);
    }
    std::vector<std::string> calls;
    std::vector<float> speedsAtEnd;
};

class AnimHeroBaseTest : public ::testing::Test {
protected:
    void SetUp() override { unitscene::StartScene(); }
    void TearDown() override { unitscene::EndScene(); }
};

TEST_F(AnimHeroBaseTest, FrameEventDispatchTable) {
    struct Row {
        const char* event;
        std::vector<std::string> calls;
        ERoleState state;
    };
    // Matching is by exact case, so "attack" does nothing, and a skill needs a known number:
    // "Skill1" gives index 0, "Skill" and "SkillX" give nothing. After "cus" single letters are
    // stripped, not the word: "cussuper" loses c, u, s, s, u and leaves "per", while the capital S
    // of "cusScatter" stops the stripping.
    const std::vector<Row> rows = {
        {"", {}, ERoleState::None},
        {"cusHit", {"custom:Hit"}, ERoleState::None},
        {"cusScatter", {"custom:Scatter"}, ERoleState::None},
        {"cussuper", {"custom:per"}, ERoleState::None},  // every leading c, u and s goes
        {"cus", {"custom:"}, ERoleState::None},
        {"cusSkill1", {"custom:Skill1"}, ERoleState::None},
        {"Attack", {"attack:common+energy"}, ERoleState::None},
        {"Skill1", {"skill:0"}, ERoleState::None},
        {"Skill2", {"skill:1"}, ERoleState::None},
        {"Skill3", {"skill:2"}, ERoleState::None},
        {"SkillX", {}, ERoleState::None},
        {"Skill", {}, ERoleState::None},
        {"attack", {}, ERoleState::None},
        {"Other", {}, ERoleState::None},
        {"ApproachEnd", {}, ERoleState::FindTarget},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        // A new hero for each row, so its list of calls and its state start out empty.
        SpyHero* hero = unitscene::MakeUnit<SpyHero>("hero", {0, 0, 0});
        engine::LogCapture log;
        // Delivered the way the clips deliver it: through the wrapper's receiver.
        hero->GetAnimHeroAnim()->FrameCallback(row.event);
        EXPECT_EQ(hero->calls, row.calls);
        EXPECT_EQ(hero->State(), row.state);
        engine::SceneObject::Destroy(hero->GetSceneObject());
        unitscene::Frames(1);
    }
}

TEST_F(AnimHeroBaseTest, ReleaseSlowsTheCasterFreezesTheOthersAndEndsAtNormalSpeed) {
    // The 50 is haste, which makes the normal speed 1 + 50 / 100 = 1.5.
    SpyHero* hero = unitscene::MakeUnit<SpyHero>("hero", {0, 0, 0}, 100.f, 10.f, 50.f);
    AnimHeroAnim* wrapper = hero->GetAnimHeroAnim();
    ASSERT_NE(wrapper, nullptr);

    // True marks the caster, which ends its release at 0.6 of its normal speed, 0.9. False marks a
    // bystander, which is held at 0.
    hero->OnHeroReleaseSkill(true);
    hero->OnHeroReleaseSkill(false);
    ASSERT_EQ(hero->speedsAtEnd.size(), 2u);
    EXPECT_FLOAT_EQ(hero->speedsAtEnd[0], 0.6f * 1.5f);
    EXPECT_FLOAT_EQ(hero->speedsAtEnd[1], 0.f);
    EXPECT_FLOAT_EQ(wrapper->AnimatorSpeed(), 1.5f) << "the base release ends within the same call";
}

TEST_F(AnimHeroBaseTest, TimeStopHoldsAtZeroAndReleasesToNormalSpeed) {
    SpyHero* hero = unitscene::MakeUnit<SpyHero>("hero", {0, 0, 0}, 100.f, 10.f, 20.f);
    AnimHeroAnim* wrapper = hero->GetAnimHeroAnim();
    // A speed that is not the normal one, set beforehand to show what the release goes back to: 1
    // + 20 / 100 = 1.2 from the haste, not the 0.6 that was in force before the stop.
    wrapper->SetAnimatorSpeed(0.6f);
    hero->StaticSelf(true);
    EXPECT_FLOAT_EQ(wrapper->AnimatorSpeed(), 0.f);
    hero->StaticSelf(false);
    EXPECT_FLOAT_EQ(wrapper->AnimatorSpeed(), 1.2f);
}

TEST_F(AnimHeroBaseTest, UnitWithoutTheAnimatorWrapperIsReported) {
    engine::LogCapture log;
    // The last argument leaves the wrapper out. The log capture has to be open already, since the
    // error is reported while the unit is being made.
    SpyHero* hero = unitscene::MakeUnit<SpyHero>("hero", {0, 0, 0}, 100.f, 10.f, 0.f, false);
    EXPECT_TRUE(log.Contains("没有KelvarHeroAnim", engine::LogLevel::Error));
    EXPECT_EQ(hero->GetAnimHeroAnim(), nullptr);
    hero->StaticSelf(true);  // nothing to drive: no crash
    hero->OnHeroReleaseSkill(true);
    EXPECT_EQ(hero->speedsAtEnd, std::vector<float>{-1.f}) << "the base release still runs";
    hero->GetAnimHeroAnim();
    hero->FrameEvent("Skill1");  // called directly it still dispatches
    EXPECT_EQ(hero->calls, std::vector<std::string>{"skill:0"});
}

}  // namespace
