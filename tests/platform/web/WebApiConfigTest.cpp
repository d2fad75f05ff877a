#include "foundation/platform/WebApiConfig.h"

#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"
#include "foundation/Reg.h"

namespace {

TEST(WebApiConfigTest, TheResourceHoldsThePresentValues) {
    engine::ProcessState::ResetAll();
    const WebApiConfig& config = WebApiConfig::Current();
    EXPECT_EQ(config.baseUrl, "https://api.idlehero.example");
    EXPECT_EQ(config.synctimePath, "config/tssca");
    EXPECT_EQ(config.timeoutSeconds, 15.0);
    EXPECT_EQ(config.maxReplyBytes, 1048576u);
    EXPECT_EQ(config.scramblerShift, WebApiConfig{}.scramblerShift);
    EXPECT_EQ(Reg::GetUrl("config/tssca"), "https://api.idlehero.example" + std::string("config/tssca"));

    WebApiConfig::Current().baseUrl = "http://127.0.0.1:1";
    EXPECT_EQ(Reg::GetUrl("/x"), "http://127.0.0.1:1/x");
    engine::ProcessState::ResetAll();
    EXPECT_EQ(Reg::GetUrl(""), Reg::API_BASE_URL);
}

TEST(WebApiConfigTest, BadValuesKeepTheirDefaults) {
    const WebApiConfig defaults;
    struct Row {
        const char* json;
        const char* refused;  // "" when all is taken
    };
    const std::vector<Row> rows = {
        {R"({"baseUrl":"https://other.example/","timeoutSeconds":2.5,"maxReplyBytes":10,"scramblerShift":127})", ""},
        {"not json", "not a JSON object"},
        {"[1]", "not a JSON object"},
        {R"({"baseUrl":""})", "baseUrl"},
        {R"({"baseUrl":5})", "baseUrl"},
        {R"({"timeoutSeconds":0})", "timeoutSeconds"},
        {R"({"timeoutSeconds":"15"})", "timeoutSeconds"},
        {R"({"maxReplyBytes":-1})", "maxReplyBytes"},
        {R"({"maxReplyBytes":0})", "maxReplyBytes"},
        {R"({"scramblerShift":0})", "scramblerShift"},
        {R"({"scramblerShift":128})", "scramblerShift"},
        {R"({"scramblerShift":-3})", "scramblerShift"},
        {R"({"scramblerShift":1.5})", "scramblerShift"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        std::string errors;
        const WebApiConfig config = WebApiConfig::Parse(row.json, &errors);
        if (std::string(row.refused).empty()) {
            EXPECT_EQ(errors, "");
            EXPECT_EQ(config.baseUrl, "https://other.example");
            EXPECT_EQ(config.timeoutSeconds, 2.5);
            EXPECT_EQ(config.maxReplyBytes, 10u);
            EXPECT_EQ(config.scramblerShift, 127);
            continue;
        }
        EXPECT_NE(errors.find(row.refused), std::string::npos) << errors;
        EXPECT_EQ(config.baseUrl, defaults.baseUrl);
        EXPECT_EQ(config.timeoutSeconds, defaults.timeoutSeconds);
        EXPECT_EQ(config.maxReplyBytes, defaults.maxReplyBytes);
        EXPECT_EQ(config.scramblerShift, defaults.scramblerShift);
    }
}

}  // namespace
