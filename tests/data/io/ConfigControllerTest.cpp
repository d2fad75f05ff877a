/*
 * Checks how configuration switches are read from JSON text that a fake platform supplies. Each
 * test sets the fake's configString and then calls the static getters, which fetch the text again
 * on each read. The fake is installed before a test and uninstalled after it, so no text carries
 * over.
 */
#include "data/io/ConfigController.h"

#include <gtest/gtest.h>

#include "data/io/EnumNames.h"
#include "engine/core/Services.h"
#include "foundation/Reg.h"
#include "foundation/platform/FakePlatformAPI.h"

namespace {

class ConfigControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = FakePlatformAPI::Install();
    }
    void TearDown() override { engine::Services::Uninstall<IPlatformAPI>(); }
    // Set by Install and never deleted here; TearDown removes the fake through Services.
    FakePlatformAPI* platform = nullptr;
};

TEST_F(ConfigControllerTest, SwitchesAndDefaults) {
    struct Case {
        std::optional<std::string> text;
        bool debug, bigBrick, test;
        int interval, enable;
    };
    // Absent, empty, malformed or non-object text gives the defaults: switches off, interval 60,
    // enable 1. Once "interstial" is present, whatever cannot be read from it is 0 instead, as
    // with the lone interval_enable or the value 5. Numbers are cut to whole ones, so 0.9 is off
    // and 45.9 is 45; the text "2" counts as on, "yes" as off.
    const Case cases[] = {
        {std::nullopt, false, false, false, 60, 1},
        {"", false, false, false, 60, 1},
        {"not json {", false, false, false, 60, 1},
        {"[1, 2]", false, false, false, 60, 1},
        {R"({"is_debug_mode": 1, "is_bigbrick": 0})", true, false, false, 60, 1},
        {R"({"interstial": {"interval_enable": 0}})", false, false, false, 0, 0},
        {R"({"is_automove": "2", "is_bigbrick": 0.9, "interstial": {"interval": 45.9, "interval_enable": 1}})", false, false, true, 45, 1},
        {R"({"is_debug_mode": "yes", "is_bigbrick": 1e30, "interstial": 5})", false, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("(none)"));
        platform->configString = c.text;
        EXPECT_EQ(ConfigController::IsDebugMode(), c.debug);
        EXPECT_EQ(ConfigController::IsBigBrickMode(), c.bigBrick);
        EXPECT_EQ(ConfigController::IsTestMode(), c.test);
        EXPECT_EQ(ConfigController::GetInterstialInterval(), c.interval);
        EXPECT_EQ(ConfigController::GetInterstialIntervalEnable(), c.enable);
    }
}

TEST_F(ConfigControllerTest, EveryReadAsksForTheCurrentTextWithoutForcing) {
    platform->configString = R"({"is_debug_mode": 1})";
    EXPECT_TRUE(ConfigController::IsDebugMode());
    platform->configString = R"({"is_debug_mode": 0})";
    EXPECT_FALSE(ConfigController::IsDebugMode());
    const auto calls = platform->CallsOf("GetConfigString");
    // Two reads make two platform calls, so nothing is cached between them.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(EqualsIgnoreCaseAscii(calls[0], "GetConfigString(false)")) << calls[0];
    EXPECT_FALSE(ConfigController::GetTrigger("missing").has_value());
}

}  // namespace
