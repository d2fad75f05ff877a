/*
 * Checks which levels the game log switch holds back, and that a LogCapture leaves the log as it
 * found it. The sink, minimum level and switch are shared by the process, so each test saves what
 * it changes and puts it back.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LogTest, GameLogSwitchDropsOnlyDebugAndInfo) {
    LogCapture capture;
    const bool was = Log::GameLogEnabled();
    Log::SetGameLogEnabled(false);
    LOG_DEBUG("debug ", 1);
    LOG_INFO("info ", 2);
    LOG_WARN("warning ", 3);
    LOG_ERROR("error ", 4);
    Log::SetGameLogEnabled(true);
    LOG_INFO("info again");
    Log::SetGameLogEnabled(was);

    // Five lines are written after the capture starts and two are dropped, which leaves the
    // warning, the error and the later info.
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[0].text, "warning 3");
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    // The directories are stripped from the source path.
    EXPECT_EQ(capture.Lines()[0].file, "LogTest.cpp");
    EXPECT_EQ(capture.Lines()[1].text, "error 4");
    EXPECT_TRUE(capture.Contains("info again", LogLevel::Info));
    EXPECT_FALSE(capture.Contains("info again", LogLevel::Warning));
}

TEST(LogTest, CaptureRestoresThePreviousSinkAndLevel) {
    std::vector<std::string> outer;
    Log::Sink previous = Log::SetSink([&](const LogLine& line) { outer.push_back(line.text); });
    const LogLevel level = Log::MinLevel();
    {
        LogCapture inner;
        LOG_DEBUG("inside");
        EXPECT_TRUE(inner.Contains("inside"));
    }
    EXPECT_EQ(Log::MinLevel(), level);
    LOG_WARN("outside");
    Log::SetSink(std::move(previous));
    // The line logged inside the inner capture did not reach this sink.
    EXPECT_EQ(outer, std::vector<std::string>{"outside"});
}

}  // namespace
}  // namespace engine
