// The HUD's clock: the time left cut to whole seconds toward zero, as minutes and seconds.

#include <gtest/gtest.h>

#include "skills/hud/GameHUD.h"

TEST(GameHUDClockTest, TheTimeLeftShowsWholeSecondsCutTowardZero) {
    struct Row {
        float seconds;
        const char* text;
    };
    for (const Row row : {Row{95.7f, "01:35"}, Row{0.4f, "00:00"}, Row{600.f, "10:00"}, Row{59.99f, "00:59"},
                          Row{60.f, "01:00"}, Row{-0.3f, "00:00"}}) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(GameHUD::TimeText(row.seconds), row.text);
    }
}
