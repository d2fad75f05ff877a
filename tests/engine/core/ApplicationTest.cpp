/*
 * Checks that Application turns a target frame rate into the wait left in a frame, and that the
 * process-wide reset, which the fixture also runs after each test, clears that rate.
 */
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void TearDown() override { ProcessState::ResetAll(); }
};

TEST_F(ApplicationTest, PacingWaitsOutTheRestOfTheFrame) {
    struct Row {
        int fps;
        double frameSeconds;
        double wait;
    };
    // At 60 fps a frame lasts about 16.7 ms, so 4 ms of work leaves about 12.7 ms to wait.
    const Row rows[] = {
        {0, 0.001, 0.0},             // unpaced
        {60, 0.004, 1.0 / 60 - 0.004},
        {60, 0.02, 0.0},             // a late frame does not wait
        {30, 0.0, 1.0 / 30},
        {-5, 0.0, 0.0},              // negative reads as 0
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.fps << " fps, frame " << row.frameSeconds);
        Application::SetTargetFrameRate(row.fps);
        EXPECT_NEAR(Application::PacingDelay(row.frameSeconds), row.wait, 1e-9);
    }
    // Relies on the -5 row being last: its negative rate was stored as 0.
    EXPECT_EQ(Application::TargetFrameRate(), 0);
}

TEST_F(ApplicationTest, TheResetUnpacesTheLoop) {
    Application::SetTargetFrameRate(60);
    ProcessState::ResetAll();
    EXPECT_EQ(Application::TargetFrameRate(), 0);
}

}  // namespace
}  // namespace engine
