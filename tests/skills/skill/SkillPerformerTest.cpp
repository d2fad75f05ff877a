// The cooling performer of secondary skills, alone and on a unit (the performer factory installed as
// the game installs it), and the one-time secondary-skill set-up of a unit.

#include "skills/skill/SkillPerformer.h"

#include <memory>

#include <gtest/gtest.h>

#include "battle/services/HandleBuffHelper.h"
#include "skills/BuffScene.h"
#include "skills/buffs/Buffs.h"

namespace {

using bufftest::BuffScene;

class SkillPerformerTest : public BuffScene {
protected:
    // The default number 2 is the id that SecondSkillUnit asks for below, so a row made with it
    // can be found as the secondary skill.
    static Skill MakeRow(float cd, int skillNum = 2) {
        Skill row;
        row.SkillNum = skillNum;
        row.CD = cd;
        return row;
    }
};

TEST_F(SkillPerformerTest, CoolsReadiesAndReleasesAtTheNextDo) {
    struct Row {
        const char* name;
        float cd;
        // CD x 60, with a minimum of one: 3 s gives 180 and 0.5 s gives 30. A CD of 0 still takes
        // a frame, because the performer starts cooling and becomes ready in Update.
        int framesBeforeReady;  // frames of 1/60 s until ReadyOn
    };
    const Row rows[] = {{"CD 3 s", 3.f, 180}, {"CD 0.5 s", 0.5f, 30}, {"CD 0: one frame", 0.f, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int released = 0;
        HeroSkill::SkillPerformer performer(MakeRow(row.cd), [&released] { ++released; });
        // A Do while cooling is dropped, not remembered: the count is still 1, not 2, after the
        // later Do that does release.
        performer.Do();
        EXPECT_EQ(released, 0) << "nothing while cooling";
        int frames = 0;
        // The limit of 1000 ends the loop if the performer never gets ready; the longest case
        // needs about 180.
        while (performer.Status() == SkillStatus::Cooling && frames < 1000) {
            Frames(1);
            // This performer belongs to no unit, so the test has to update it after each frame
            // itself.
            performer.Update();
            ++frames;
        }
        // Frame times are summed in single precision: the CD may be reached one frame late.
        EXPECT_GE(frames, row.framesBeforeReady);
        EXPECT_LE(frames, row.framesBeforeReady + 1);
        EXPECT_EQ(performer.Status(), SkillStatus::ReadyOn);
        EXPECT_FLOAT_EQ(performer.timer, 0.f) << "the overshoot is dropped";
        for (int i = 0; i < 120; ++i) {  // a unit that never reaches a loop point keeps it ready
            Frames(1);
            performer.Update();
        }
        EXPECT_EQ(performer.Status(), SkillStatus::ReadyOn);
        performer.Do();
        EXPECT_EQ(released, 1);
        // The release and the return to cooling happen in the same Do. The Do that follows
        // therefore does nothing, even with a CD of 0, since no Update came between.
        EXPECT_EQ(performer.Status(), SkillStatus::Cooling);
        performer.Do();
        EXPECT_EQ(released, 1);
    }
}

TEST_F(SkillPerformerTest, FreezeHoldsItAndTheTimeScaleSlowsIt) {
    int released = 0;
    HeroSkill::SkillPerformer performer(MakeRow(1.f), [&released] { ++released; });
    // Frozen before any time has passed, then run for 120 frames, or 2 s, which is twice the CD.
    // The timer must still be at 0, and Do must not release.
    performer.ChangeStatus(SkillStatus::Freeze);
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        performer.Update();
    }
    performer.Do();
    EXPECT_EQ(released, 0);
    EXPECT_FLOAT_EQ(performer.timer, 0.f);
    performer.ChangeStatus(SkillStatus::Cooling);
    engine::Time::SetTimeScale(0.f);
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        performer.Update();
    }
    EXPECT_EQ(performer.Status(), SkillStatus::Cooling) << "paused time does not cool";
}

// A unit whose secondary skill is a performer for skill 2 and a permanent attack buff.
class SecondSkillUnit : public HeroBase {
public:
    void HandleOtherSkill() override {
        CreateSkillPerformerBySkillId(2);
        HandleBuffHelper::AddBuff(this, std::make_shared<Buff::Basic::AtkBuff>(25.f, DurationType::Permanent, 0.f));
    }
};

// A second run of the set-up would leave two performers and two buffs. One buff of 25 takes the
// attack from 100 to 125.
TEST_F(SkillPerformerTest, SecondSkillSetUpRunsOnceHoweverOftenItIsAsked) {
    auto* unit = MakeUnit<SecondSkillUnit>("unit", {0, 0, 0}, Stats(), BattleHeroCamp::Self);
    // The rows must be in place before the set-up, which asks for its performer by skill id.
    unit->battleHero->skills = {MakeRow(0.f, 1), MakeRow(2.f, 2)};
    unit->HandleOtherSkillOnce();
    unit->HandleOtherSkillOnce();
    EXPECT_TRUE(unit->OtherSkillHandled());
    ASSERT_EQ(unit->skillPerformerQueue.size(), 1u);
    EXPECT_EQ(unit->buffs.size(), 1u);
    EXPECT_FLOAT_EQ(unit->Atk(), 125.f);
    ASSERT_NE(dynamic_cast<HeroSkill::SkillPerformer*>(unit->skillPerformerQueue[0].get()), nullptr)
        << "the unit's performers cool (the installed factory)";
}

TEST_F(SkillPerformerTest, ARefusedReleaseCostsTheWholeCoolDown) {
    auto* unit = MakeUnit<SecondSkillUnit>("unit", {0, 0, 0}, Stats(), BattleHeroCamp::Self);
    unit->battleHero->skills = {MakeRow(0.f, 1), MakeRow(1.f, 2)};
    unit->HandleOtherSkillOnce();
    auto* performer = dynamic_cast<HeroSkill::SkillPerformer*>(unit->skillPerformerQueue[0].get());
    ASSERT_NE(performer, nullptr);
    // Slightly more than the CD of 1 s, to leave room for the extra frame that rounding may cost.
    Seconds(1.05f);  // the unit's own update cools it
    ASSERT_EQ(performer->Status(), SkillStatus::ReadyOn);
    // A rigid unit refuses the release. The performer cools again all the same, and the animation
    // count stays at 0.
    unit->rigid = true;
    performer->Do();
    EXPECT_EQ(performer->Status(), SkillStatus::Cooling);
    EXPECT_EQ(AnimOf(unit)->Count("ReleaseSkill2"), 0);
    unit->rigid = false;
    Seconds(0.5f);
    EXPECT_EQ(performer->Status(), SkillStatus::Cooling) << "a whole cool-down again";
    // 0.5 + 0.6 = 1.1 s since the refusal, just past a full CD. The final count of 1 shows that
    // the refused release was not made up for later.
    Seconds(0.6f);
    EXPECT_EQ(performer->Status(), SkillStatus::ReadyOn);
    performer->Do();
    EXPECT_EQ(AnimOf(unit)->Count("ReleaseSkill2"), 1);
}

}  // namespace
