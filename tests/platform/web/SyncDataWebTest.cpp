#include "platform/time/SyncData.h"

#include <gtest/gtest.h>

#include "WebTestScene.h"
#include "engine/core/Log.h"
#include "engine/net/LoopbackHttpServer.h"

namespace {

using testnet::LoopbackHttpServer;
using testnet::ScriptedReply;

class SyncDataWebTest : public webtest::WebTestScene {
protected:
    // One web sync against a server giving `reply`, the host's transform answering `transformed`.
    void Sync(const ScriptedReply& reply, std::optional<std::string> transformed) {
        LoopbackHttpServer server({reply});
        WebApiConfig::Current().baseUrl = server.Url();
        platform->eudResult = std::move(transformed);
        platform->ClearCalls();
        SyncData::Instance()->Request();
        // The request ends in a frame's poll and its routine completes in that same frame.
        ASSERT_TRUE(TickUntil([&] { return server.RequestCount() == 1 && engine::WebRequest::ActiveCount() == 0; }));
        Frames(1);
        EXPECT_EQ(server.Requests()[0].target, "/config/tssca");
    }
    engine::LogCapture log;
};

TEST_F(SyncDataWebTest, AGoodReplySyncsTheClock) {
    const std::string reply = R"({"data":{"ts":1}})";
    Sync({200, reply}, R"({"data":{"ts":1700000500}})");
    EXPECT_EQ(platform->CallsOf("eud"), std::vector<std::string>{"eud(" + reply + ")"});  // the reply goes through the host
    EXPECT_EQ(SyncData::SyncedTimestamp(), 1700000500);
    EXPECT_EQ(SyncData::Instance()->GetServerTimestamp(), 1700000500);
    EXPECT_TRUE(log.Contains("On server time synced: 1700000500"));
}

TEST_F(SyncDataWebTest, AFailedSyncChangesNothing) {
    struct Row {
        const char* name;
        ScriptedReply reply;
        std::optional<std::string> transformed;
    };
    const std::vector<Row> rows = {
        {"error reply", {500, R"({"data":{"ts":1700000500}})"}, R"({"data":{"ts":1700000500}})"},
        {"API error code", {200, R"({"code":2,"msg":"no"})"}, R"({"data":{"ts":1700000500}})"},
        {"no transform", {200, "{}"}, std::nullopt},
        {"empty transform", {200, "{}"}, ""},
        {"no JSON", {200, "{}"}, "not json"},
        {"ts a text", {200, "{}"}, R"({"data":{"ts":"1700000500"}})"},
        {"ts a fraction", {200, "{}"}, R"({"data":{"ts":1700000500.5}})"},
        {"ts missing", {200, "{}"}, R"({"data":{}})"},
        {"data not an object", {200, "{}"}, R"({"data":5})"},
        {"data missing", {200, "{}"}, R"({"ts":1700000500})"},
        {"root not an object", {200, "{}"}, "[1700000500]"},
    };
    for (bool syncedBefore : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (syncedBefore ? ", synced before" : ", unsynced"));
            Fresh();
            clock->seconds = 1234567890;  // the device clock must never become the server time
            if (syncedBefore) SyncData::Instance()->OnTimestampSynced("1600000000");
            const int64_t before = SyncData::SyncedTimestamp();
            Sync(row.reply, row.transformed);
            EXPECT_EQ(SyncData::SyncedTimestamp(), before);
            EXPECT_NE(SyncData::SyncedTimestamp(), 1234567890);
        }
    }
}

}  // namespace
