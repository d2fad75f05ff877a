/*
 * Checks the static screen description: size, dpi and safe area. The three values are
 * process-wide, so the fixture restores the defaults around a test body. Setting a size also
 * replaces the safe area, so a custom safe area has to be set after the size.
 */
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, RefusesEmptySizesAndBadDpi) {
    LogCapture capture;
    // One bad side is enough to refuse the whole size: 500 is valid, yet neither width nor height
    // changes.
    Screen::SetSize(0, 500);
    Screen::SetSize(500, -1);
    Screen::SetDpi(0.f);
    EXPECT_EQ(Screen::Width(), Screen::DEFAULT_WIDTH);
    EXPECT_EQ(Screen::Height(), Screen::DEFAULT_HEIGHT);
    EXPECT_EQ(Screen::Dpi(), Screen::DEFAULT_DPI);
    EXPECT_TRUE(capture.Contains("refused", LogLevel::Error));
    Screen::SetSize(1536, 2048);
    Screen::SetDpi(264.f);
    EXPECT_EQ(Screen::Width(), 1536);
    EXPECT_EQ(Screen::Height(), 2048);
    EXPECT_EQ(Screen::Dpi(), 264.f);
}

TEST_F(ScreenTest, SafeAreaIsClippedToTheScreenAndResetBySize) {
    EXPECT_EQ(Screen::SafeArea(), glm::vec4(0, 0, 1080, 1920));
    Screen::SetSafeArea({0, 60, 1080, 1800});
    EXPECT_EQ(Screen::SafeArea(), glm::vec4(0, 60, 1080, 1800));
    // The rectangle is x, y, width, height, and its edges are clipped. The left edge -20 becomes 0
    // and the right edge 1980 becomes 1080; the far y edge 100 + 5000 stops at 1920, leaving a
    // height of 1820.
    Screen::SetSafeArea({-20, 100, 2000, 5000});
    EXPECT_EQ(Screen::SafeArea(), glm::vec4(0, 100, 1080, 1820));
    Screen::SetSize(800, 600);
    EXPECT_EQ(Screen::SafeArea(), glm::vec4(0, 0, 800, 600));
}

TEST_F(ScreenTest, TheOneProcessResetPutsTheDefaultScreenBack) {
    Screen::SetSize(540, 960);
    Screen::SetDpi(320.f);
    Screen::SetSafeArea({0, 40, 540, 900});
    ProcessState::ResetAll();
    EXPECT_EQ(Screen::Width(), Screen::DEFAULT_WIDTH);
    EXPECT_EQ(Screen::Height(), Screen::DEFAULT_HEIGHT);
    EXPECT_EQ(Screen::Dpi(), Screen::DEFAULT_DPI);
    EXPECT_EQ(Screen::SafeArea(), glm::vec4(0, 0, Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT));
}

}  // namespace
}  // namespace engine
