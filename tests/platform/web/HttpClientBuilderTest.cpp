/*
 * Checks how a chain of Path, Param and Header calls becomes a URL and a header list, without
 * sending anything. Build joins the paths and the percent-encoded parameters onto the base address
 * in the order they were added. A builder made without an address takes it from the current
 * settings, which belong to the whole process and are reset around the test that changes them.
 */
#include "platform/web/HttpClientBuilder.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "foundation/platform/WebApiConfig.h"

namespace {

TEST(HttpClientBuilderTest, BuildTable) {
    struct Row {
        const char* name;
        HttpClientBuilder builder;
        bool ignoreVid;
        std::string expected;
    };
    const std::string base = "https://h.example";
    // Having any parameter is enough for Build to write the "?", even if the one parameter is then
    // skipped, hence "/p?". The "&" goes between parameters that are really written, so a skipped
    // "vid" in the middle leaves "?a=1&z=2" with no doubled separator. A slash in a path divides
    // segments and stays, while in a value it becomes %2F. Text is encoded byte by byte as UTF-8,
    // so é turns into %C3%A9.
    const std::vector<Row> rows = {
        {"base only", HttpClientBuilder(base), false, base},
        {"paths in order, slash kept", HttpClientBuilder(base).Path("config/tssca").Path("x"), false,
         base + "/config/tssca/x"},
        {"parameters in insertion order", HttpClientBuilder(base).Param("b", "2").Param("a", "1").Param("c", 3), false,
         base + "?b=2&a=1&c=3"},
        {"vid kept", HttpClientBuilder(base).Param("a", "1").Param("vid", "v9").Param("z", "2"), false,
         base + "?a=1&vid=v9&z=2"},
        {"vid skipped without a separator", HttpClientBuilder(base).Param("a", "1").Param("vid", "v9").Param("z", "2"),
         true, base + "?a=1&z=2"},
        {"vid first skipped", HttpClientBuilder(base).Param("vid", "v9").Param("z", "2"), true, base + "?z=2"},
        {"only vid ends with ?", HttpClientBuilder(base).Path("p").Param("vid", "v9"), true, base + "/p?"},
        {"no parameters, no ?", HttpClientBuilder(base).Path("p"), true, base + "/p"},
        {"encoded values and names", HttpClientBuilder(base).Param("a b", "x&y=z").Param("u", "é/?#+%"), false,
         base + "?a%20b=x%26y%3Dz&u=%C3%A9%2F%3F%23%2B%25"},
        {"unreserved kept", HttpClientBuilder(base).Param("k", "AZaz09-._~"), false, base + "?k=AZaz09-._~"},
        {"encoded path segment", HttpClientBuilder(base).Path("a b/c?d#e"), false, base + "/a%20b/c%3Fd%23e"},
        {"negative number", HttpClientBuilder(base).Param("n", -42), false, base + "?n=-42"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.builder.Build(row.ignoreVid), row.expected);
    }
}

TEST(HttpClientBuilderTest, SecondParameterOrHeaderOfOneNameIsDropped) {
    engine::LogCapture log;
    HttpClientBuilder builder("https://h.example");
    builder.Param("a", "1").Param("a", "2").Header("X", "1").Header("X", "2").Header("x", "3");
    // The first value wins: adding "a" again neither replaces it nor appends another pair.
    EXPECT_EQ(builder.Build(false), "https://h.example?a=1");
    ASSERT_EQ(builder.headers.size(), 2u);  // header names are compared as given
    EXPECT_EQ(builder.headers[0], (std::pair<std::string, std::string>("X", "1")));
    EXPECT_EQ(builder.headers[1], (std::pair<std::string, std::string>("x", "3")));
    EXPECT_TRUE(log.Contains("a second parameter \"a\" is dropped", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("a second header \"X\" is dropped", engine::LogLevel::Warning));
}

TEST(HttpClientBuilderTest, DefaultsFollowTheSettings) {
    // An earlier test may have changed the settings, and the defaults can be checked only after a
    // reset.
    engine::ProcessState::ResetAll();
    HttpClientBuilder builder;
    EXPECT_EQ(builder.baseUrl, "https://api.idlehero.example");
    EXPECT_EQ(builder.httpMethod, HttpMethod::Get);
    EXPECT_EQ(builder.contentType, "application/json");
    // Body and bytes are optional values, so "not set" can be told from "set but empty".
    EXPECT_FALSE(builder.body.has_value());
    EXPECT_FALSE(builder.uploadBytes.has_value());
    WebApiConfig::Current().baseUrl = "http://127.0.0.1:9";
    // The new address reaches a builder created after the change.
    EXPECT_EQ(HttpClientBuilder().Path("x").Build(false), "http://127.0.0.1:9/x");
    engine::ProcessState::ResetAll();
    EXPECT_EQ(HttpClientBuilder().baseUrl, "https://api.idlehero.example");
}

}  // namespace
