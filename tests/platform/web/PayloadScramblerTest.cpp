#include "platform/web/PayloadScrambler.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "foundation/platform/WebApiConfig.h"

namespace {

class PayloadScramblerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ProcessState::ResetAll(); }
    void TearDown() override { engine::ProcessState::ResetAll(); }
};

TEST_F(PayloadScramblerTest, AsciiRoundTripsForEveryShift) {
    std::string ascii;
    for (int b = 0; b < 128; ++b) ascii += static_cast<char>(b);
    for (int shift : {1, 64, 127, 23}) {
        SCOPED_TRACE(shift);
        WebApiConfig::Current().scramblerShift = shift;
        const std::string scrambled = PayloadScrambler::eudd(ascii);
        EXPECT_NE(scrambled, ascii);
        EXPECT_EQ(scrambled.size(), ascii.size());
        EXPECT_EQ(PayloadScrambler::eud(scrambled), ascii);
        EXPECT_EQ(PayloadScrambler::eudd(PayloadScrambler::eud(ascii)), ascii);
    }
}

TEST_F(PayloadScramblerTest, KnownBytes) {
    WebApiConfig::Current().scramblerShift = 23;
    EXPECT_EQ(PayloadScrambler::eudd("A"), "X");                      // 65 + 23
    EXPECT_EQ(PayloadScrambler::eudd("z"), std::string(1, '\x11'));   // (122 + 23) mod 128
    EXPECT_EQ(PayloadScrambler::eud("\x05"), "n");                    // 5 - 23 + 128
    EXPECT_EQ(PayloadScrambler::eud("\xff"), std::string(1, 'h'));    // (255 - 23) mod 128
    EXPECT_EQ(PayloadScrambler::eud(""), "");
}

TEST_F(PayloadScramblerTest, BytesAbove127ComeOutBelow128) {
    std::string high;
    for (int b = 128; b < 256; ++b) high += static_cast<char>(b);
    high += "é中";
    for (int shift : {1, 64, 127}) {
        SCOPED_TRACE(shift);
        WebApiConfig::Current().scramblerShift = shift;
        for (const std::string& out : {PayloadScrambler::eud(high), PayloadScrambler::eudd(high)}) {
            ASSERT_EQ(out.size(), high.size());
            for (unsigned char c : out) EXPECT_LT(c, 128);
        }
    }
}

TEST_F(PayloadScramblerTest, ShiftOutsideTheRangeFallsBackToTheDefault) {
    const int fallback = WebApiConfig{}.scramblerShift;
    WebApiConfig::Current().scramblerShift = fallback;
    const std::string expected = PayloadScrambler::eudd("payload");
    for (int shift : {0, 128, -5, 1000}) {
        SCOPED_TRACE(shift);
        engine::LogCapture log;
        WebApiConfig::Current().scramblerShift = shift;
        EXPECT_EQ(PayloadScrambler::eudd("payload"), expected);
        EXPECT_TRUE(log.Contains("outside 1..127", engine::LogLevel::Error));
    }
}

}  // namespace
