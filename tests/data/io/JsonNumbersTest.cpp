/*
 * Checks that a JSON number becomes an int or a float only when that type can hold it. The first
 * test hands parsed literals straight to the converters; the second goes through the JSON readers
 * of the records, where a refused number leaves the member at its default and puts a warning with
 * the key's name in the log.
 */
#include "data/io/JsonNumbers.h"

#include <climits>

#include <gtest/gtest.h>

#include "data/records/ChapterConfig.h"
#include "data/records/HeroData.h"
#include "data/tables/LevelConfig.h"
#include "engine/core/Log.h"

namespace {

// A whole number written with a fraction part still counts, so 3.0 gives 3, while 3.5 gives
// nothing instead of being rounded.
TEST(JsonNumbersTest, OnlyNumbersThatFitAnIntExactlyAreTaken) {
    const struct {
        const char* json;
        std::optional<int> expected;
    } rows[] = {
        {"7", 7},
        {"-2147483648", INT_MIN},
        {"2147483647", INT_MAX},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"1e40", std::nullopt},
        {"-1e40", std::nullopt},
        {"3.0", 3},
        {"3.5", std::nullopt},
        {"\"3\"", std::nullopt},
        {"true", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        EXPECT_EQ(json_numbers::ToInt(nlohmann::json::parse(row.json)), row.expected);
    }
    EXPECT_EQ(json_numbers::ToFloat(nlohmann::json::parse("1e40")), std::nullopt);
    EXPECT_EQ(json_numbers::ToFloat(nlohmann::json::parse("0.25")), 0.25f);
}

// Each configuration record read from outside keeps its default for a number that does not fit, and
// says so in the log.
TEST(JsonNumbersTest, ConfigurationRecordsKeepTheirDefaultsForNumbersOutOfRange) {
    engine::LogCapture log;
    // 4294967296 is 2^32, whose low 32 bits are 0, so a plain narrowing would also give 0. The
    // "levelCount" warning checked below is what shows that the number was refused.
    const auto chapter = nlohmann::json::parse(R"({"id": 1e40, "levelCount": 4294967296})").get<ChapterData>();
    EXPECT_EQ(chapter.id, 0);
    EXPECT_EQ(chapter.levelCount, 0);
    const auto level = nlohmann::json::parse(R"({"Id": 2, "Count": -1e300})").get<Chapter>();
    EXPECT_EQ(level.Id, 2);
    EXPECT_EQ(level.Count, 0);
    HeroData hero;
    from_json(nlohmann::json::parse(R"({"HeroId": 5, "Lv": 9223372036854775807, "Star": 2.5})"), hero);
    EXPECT_EQ(hero.HeroId, 5);
    EXPECT_EQ(hero.Lv, 0);
    EXPECT_EQ(hero.Star, 0);
    EXPECT_TRUE(log.Contains("\"Lv\"", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("\"levelCount\"", engine::LogLevel::Warning));
}

}  // namespace
