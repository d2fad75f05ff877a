// The battle's time speed under the freezes: a skill being aimed and the pause dialog hold the time
// scale at 0; when the last freeze ends the battle runs at the speed chosen meanwhile.

#include <gtest/gtest.h>

#include <vector>

#include "battle/camera/TimeManager.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"

namespace {

using Freeze = TimeManager::Freeze;

// The switch and the held freezes live in process-wide state, so it is cleared on both sides of a
// test. A freeze left held would otherwise keep the scale at 0 for whatever runs next.
class TimeManagerFreezeTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ProcessState::ResetAll(); }
    void TearDown() override { engine::ProcessState::ResetAll(); }
};

// One call on the time manager and the scale expected right after it. Speed reads on, Hold and
// Release read reason, Reset reads neither; the rows still fill all the fields because they are
// set by position.
struct Step {
    enum Kind { Speed, Hold, Release, Reset } kind;
    bool on = false;  // Speed: the switch
    Freeze reason = Freeze::Aim;
    float scale = 1.f;  // the time scale after the step
};

TEST_F(TimeManagerFreezeTest, TheScaleFollowsTheSwitchOnlyWhileNothingFreezesIt) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the second case the switch goes to 1.5, aiming drops the scale to 0, switching off leaves
    // it at 0, and the release gives 1, not the 1.5 from before the aim. In the last case the
    // reset also drops the speed-up, so the late release finds 1.
    const Case cases[] = {
        {"speed-up, pause, resume", {{Step::Speed, true, Freeze::Aim, 1.5f}, {Step::Hold, false, Freeze::Pause, 0.f},
                                     {Step::Release, false, Freeze::Pause, 1.5f}}},
        {"switch pressed while aiming", {{Step::Speed, true, Freeze::Aim, 1.5f}, {Step::Hold, false, Freeze::Aim, 0.f},
                                         {Step::Speed, false, Freeze::Aim, 0.f}, {Step::Release, false, Freeze::Aim, 1.f}}},
        {"pause over an aim", {{Step::Hold, false, Freeze::Aim, 0.f}, {Step::Hold, false, Freeze::Pause, 0.f},
                               {Step::Release, false, Freeze::Pause, 0.f}, {Step::Release, false, Freeze::Aim, 1.f}}},
        {"a release of what was not held", {{Step::Speed, true, Freeze::Aim, 1.5f}, {Step::Release, false, Freeze::Pause, 1.5f}}},
        {"leaving drops every freeze", {{Step::Speed, true, Freeze::Aim, 1.5f}, {Step::Hold, false, Freeze::Aim, 0.f},
                                        {Step::Hold, false, Freeze::Pause, 0.f}, {Step::Reset, false, Freeze::Aim, 1.f},
                                        {Step::Release, false, Freeze::Pause, 1.f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ProcessState::ResetAll();
        engine::Time::SetTimeScale(1.f);
        TimeManager& time = TimeManager::Instance();
        int index = 0;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(index++);
            switch (step.kind) {
                case Step::Speed: time.ChangeTimeSpeed(step.on); break;
                case Step::Hold: time.Hold(step.reason); break;
                case Step::Release: time.Release(step.reason); break;
                case Step::Reset: time.ResetTime(); break;
            }
            // Checked after every step, so a wrong value in the middle of a sequence cannot be
            // hidden by a correct end. The running speeds here are 1 and 1.5, so an expected 0
            // always means a freeze.
            EXPECT_FLOAT_EQ(engine::Time::TimeScale(), step.scale);
            EXPECT_EQ(time.IsFrozen(), step.scale == 0.f);
        }
    }
}

}  // namespace
