/*
 * Checks how texts from the host are read: ParseInt32 and ParseInt64 must take the whole text as
 * an optional minus sign and ASCII digits within range, and IsValidUtf8 must accept only
 * well-formed bytes. Both tests run a table of texts against expected results.
 */
#include "platform/host/HostText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(HostTextTest, WholeNumbersOnlyWithinTheirRange) {
    struct Row {
        const char* text;
        std::optional<int32_t> int32;
        std::optional<int64_t> int64;
    };
    // Both widths are tested on the same text, so the rows at the limits show where they part:
    // 2147483648 is 2^31, one past the int32_t maximum, and gives a value just for 64 bits.
    // Leading zeros are plain decimal, so "007" is 7.
    const Row rows[] = {
        {"0", 0, 0},
        {"1", 1, 1},
        {"-7", -7, -7},
        {"007", 7, 7},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", std::nullopt, 2147483648LL},
        {"-2147483648", std::numeric_limits<int32_t>::min(), -2147483648LL},
        {"9223372036854775807", std::nullopt, std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", std::nullopt, std::numeric_limits<int64_t>::min()},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"+1", std::nullopt, std::nullopt},
        {" 1", std::nullopt, std::nullopt},
        {"1 ", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
        {"\xd9\xa3", std::nullopt, std::nullopt},  // Arabic-Indic three
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "\"" << row.text << "\"");
        // std::nullopt differs from an optional holding 0. An unreadable text must therefore give
        // no value, and a reader that fell back to zero would fail here.
        EXPECT_EQ(HostText::ParseInt32(row.text), row.int32);
        EXPECT_EQ(HostText::ParseInt64(row.text), row.int64);
    }
}

TEST(HostTextTest, Utf8Validation) {
    struct Row {
        const char* bytes;
        bool valid;
    };
    // Each invalid row breaks one rule of the encoding. The last shows that a valid beginning does
    // not excuse a bad byte at the end.
    const Row rows[] = {
        {"plain", true},
        {"caf\xc3\xa9", true},
        {"\xe4\xb8\xad\xe6\x96\x87", true},
        {"\xf0\x9f\x98\x80", true},
        {"\xc3", false},              // cut short
        {"\x80", false},              // continuation first
        {"\xc0\xaf", false},          // overlong
        {"\xed\xa0\x80", false},      // surrogate
        {"\xf4\x90\x80\x80", false},  // past U+10FFFF
        {"ab\xff", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bytes);
        EXPECT_EQ(HostText::IsValidUtf8(row.bytes), row.valid);
    }
}

}  // namespace
