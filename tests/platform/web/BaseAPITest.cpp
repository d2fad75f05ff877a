/*
 * Runs web API calls against a loopback HTTP server and checks whether each one ends in success,
 * an error or a cache restore. MakeCall ties the three callbacks to an Outcome, SendRequest starts
 * the call, and Run ticks frames until one of the callbacks has fired. The cases cover the reading
 * of the reply's code, unscrambling, the cache with its key and life, the header taken from the
 * host, what may reach the log, and how long a call lives. Platform and wall clock are fakes that
 * the tests change directly.
 */
#include "platform/web/BaseAPI.h"

#include <gtest/gtest.h>

#include "WebTestScene.h"
#include "engine/core/Log.h"
#include "engine/net/LoopbackHttpServer.h"
#include "platform/web/ApiSynctime.h"
#include "platform/web/PayloadScrambler.h"
#include "platform/web/SimpleCache.h"

namespace {

using testnet::LoopbackHttpServer;
using testnet::ScriptedReply;

// A call of the web API with nothing of its own.
class TestCall : public BaseAPI {
public:
    explicit TestCall(engine::SceneObject& object) : BaseAPI(object) {}
};

// The callbacks are counted, not just noted, so a call that reports twice or by two routes shows
// up. The code starts at -1, which tells a callback that passed 0 from no callback at all.
struct Outcome {
    int successes = 0, errors = 0, restores = 0;
    std::string text, message;
    int code = -1;
    bool Done() const { return successes + errors + restores > 0; }
};

class BaseAPITest : public webtest::WebTestScene {
protected:
    // The callbacks hold the Outcome by reference, so it has to outlive the call and its running
    // request. Declare it before the call.
    template <class T = TestCall>
    std::shared_ptr<T> MakeCall(Outcome& outcome) {
        auto call = BaseAPI::Make<T>(*object);
        call->OnSuccess = [&outcome](const std::string& text) {
            ++outcome.successes;
            outcome.text = text;
        };
        call->OnError = [&outcome](const std::string& message, int code) {
            ++outcome.errors;
            outcome.message = message;
            outcome.code = code;
        };
        call->OnCacheRestore = [&outcome](const std::string& text) {
            ++outcome.restores;
            outcome.text = text;
        };
        return call;
    }
    bool Run(Outcome& outcome) { return TickUntil([&] { return outcome.Done(); }); }
    // This counts every event sent to the host, whatever its kind. ReplyTable clears the recorded
    // calls before each row, so the count there belongs to that row alone.
    std::size_t ParseErrorReports() const { return platform->CallsOf("ReportEvent").size(); }

    engine::LogCapture log;
};

TEST_F(BaseAPITest, ReplyTable) {
    struct Row {
        const char* name;
        ScriptedReply reply;
        bool encrypted;
        bool ok;
        std::string message;
        int code;
        bool parseError;
    };
    // A code has to be an integer within signed 32 bits: 2147483647 still passes through to
    // OnError, while 4294967299 is a parse error. Cut down to 32 bits, the latter would become 3
    // and look like a real code. Failures that have no code of their own, such as an HTTP status,
    // an empty reply or unreadable text, report 0. A msg that is not a text is handed on in
    // written form, so 5 becomes "5".
    const std::vector<Row> rows = {
        {"code 0 succeeds", {200, R"({"code":0,"data":{}})"}, false, true, "", 0, false},
        {"missing code counts as 0", {200, R"({"data":{"ts":1}})"}, false, true, "", 0, false},
        {"negative code is no error", {200, R"({"code":-4})"}, false, true, "", 0, false},
        {"code above 0", {200, R"({"code":3,"msg":"x"})"}, false, false, "x", 3, false},
        {"code at the 32-bit top, msg not a text", {200, R"({"code":2147483647,"msg":5})"}, false, false, "5", 2147483647, false},
        {"code without msg", {200, R"({"code":7})"}, false, false, "", 7, false},
        {"transport failure", {500, "{}"}, false, false, "HTTP 500", 0, false},
        {"empty reply", {200, ""}, false, false, "Data is empty!", 0, false},
        {"empty reply, encrypted", {200, ""}, true, false, "Data is empty!", 0, false},
        {"not JSON", {200, "<html>"}, false, false, "Parse error", 0, true},
        {"root not an object", {200, "[1,2]"}, false, false, "Parse error", 0, true},
        {"root a number", {200, "12"}, false, false, "Parse error", 0, true},
        {"code a text", {200, R"({"code":"3"})"}, false, false, "Parse error", 0, true},
        {"code a fraction", {200, R"({"code":3.5})"}, false, false, "Parse error", 0, true},
        {"code above 32 bits", {200, R"({"code":4294967299,"msg":"x"})"}, false, false, "Parse error", 0, true},
        {"code below 32 bits", {200, R"({"code":-2147483649})"}, false, false, "Parse error", 0, true},
        {"code huge", {200, R"({"code":18446744073709551615})"}, false, false, "Parse error", 0, true},
        {"scrambled text not unscrambled", {200, R"({"code":0})"}, true, false, "Parse error", 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        platform->ClearCalls();
        LoopbackHttpServer server({row.reply});
        Outcome outcome;
        auto call = MakeCall(outcome);
        call->IsEncrypted = row.encrypted;
        call->SendRequest(HttpClientBuilder(server.Url()).Path("api"));
        ASSERT_TRUE(Run(outcome));
        // Two more frames give a second callback the chance to arrive, which the exact counts
        // below would catch.
        Frames(2);
        EXPECT_EQ(outcome.successes, row.ok ? 1 : 0);
        EXPECT_EQ(outcome.errors, row.ok ? 0 : 1);
        if (row.ok) {
            // OnSuccess gets the whole reply, not just its data part.
            EXPECT_EQ(outcome.text, row.reply.body);
        } else {
            EXPECT_EQ(outcome.message, row.message);
            EXPECT_EQ(outcome.code, row.code);
        }
        // HTTP failures and empty replies are errors too, but the host hears just of text that
        // could not be read as an object with a valid code.
        EXPECT_EQ(ParseErrorReports(), row.parseError ? 1u : 0u);
        if (row.parseError) {
            EXPECT_EQ(platform->CallsOf("ReportEvent")[0], "ReportEvent(api,parse error,)");
        }
    }
}

TEST_F(BaseAPITest, EncryptedRepliesAreUnscrambledAndCachedAsReceived) {
    const std::string plain = R"({"code":0,"data":{"v":1}})";
    const std::string scrambled = PayloadScrambler::eudd(plain);
    LoopbackHttpServer server({{200, scrambled}});
    const HttpClientBuilder builder = HttpClientBuilder(server.Url()).Path("cfg").Param("vid", "v1");
    Outcome first;
    auto call = MakeCall(first);
    call->IsEncrypted = true;
    call->IsSaveCache = true;
    call->SendRequest(builder);
    ASSERT_TRUE(Run(first));
    EXPECT_EQ(first.successes, 1);
    EXPECT_EQ(first.text, plain);
    // The cache hands the text back with a line break at its end, so a restored text differs from
    // the reply by that one character. Comparisons with cached text have to append it.
    EXPECT_EQ(SimpleCache::Instance().ReadCache(BaseAPI::GetCacheFileName(builder)), scrambled + "\n");

    // A later call with another "vid" is answered from the cache, scrambled as stored, and sends nothing.
    Outcome second;
    auto again = MakeCall(second);
    again->IsEncrypted = true;
    again->IsSaveCache = true;
    again->SendRequest(HttpClientBuilder(server.Url()).Path("cfg").Param("vid", "v2"));
    // No Run is needed: the restore happens inside SendRequest, before any frame. Although
    // IsEncrypted is set, OnCacheRestore gets the scrambled text, whereas OnSuccess got the plain
    // one.
    EXPECT_EQ(second.restores, 1);  // at once
    EXPECT_EQ(second.text, scrambled + "\n");
    EXPECT_TRUE(log.Contains("CacheRestore>>>>>>>"));
    Frames(3);
    // The single connection is the first call's.
    EXPECT_EQ(server.ConnectionCount(), 1);
    EXPECT_EQ(second.successes + second.errors, 0);
}

TEST_F(BaseAPITest, CacheKeyIgnoresOnlyVid) {
    auto key = [](HttpClientBuilder b) { return BaseAPI::GetCacheFileName(b); };
    const std::string base = "https://h.example";
    const std::string a = key(HttpClientBuilder(base).Path("p").Param("x", "1").Param("vid", "one"));
    EXPECT_EQ(a, key(HttpClientBuilder(base).Path("p").Param("x", "1").Param("vid", "two")));
    // Leaving "vid" out altogether gives the same key, so a skipped "vid" leaves no trace such as
    // a stray separator.
    EXPECT_EQ(a, key(HttpClientBuilder(base).Path("p").Param("x", "1")));
    EXPECT_NE(a, key(HttpClientBuilder(base).Path("p").Param("x", "2").Param("vid", "one")));
    EXPECT_TRUE(SimpleCache::IsValidKey(a));
}

TEST_F(BaseAPITest, CacheLifeAndForceRequest) {
    // The three replies differ in n, so each text tells which request it came from: 1, then 1
    // again from the cache, 2 when forced and 3 after expiry.
    LoopbackHttpServer server({{200, R"({"code":0,"n":1})"}, {200, R"({"code":0,"n":2})"}, {200, R"({"code":0,"n":3})"}});
    const HttpClientBuilder builder = HttpClientBuilder(server.Url()).Path("life");
    auto send = [&](bool force) {
        Outcome outcome;
        auto call = MakeCall(outcome);
        call->IsSaveCache = true;
        // A life in seconds, counted from the moment of saving.
        call->Expired = 10;
        call->ForceRequest = force;
        call->SendRequest(builder);
        EXPECT_TRUE(Run(outcome));
        Frames(1);
        return outcome;
    };
    EXPECT_EQ(send(false).text, R"({"code":0,"n":1})");
    clock->seconds += 10;  // expiry equal to now: still read
    Outcome cached = send(false);
    EXPECT_EQ(cached.restores, 1);
    EXPECT_EQ(cached.text, std::string(R"({"code":0,"n":1})") + "\n");
    EXPECT_EQ(send(true).text, R"({"code":0,"n":2})");  // forced, and saved again for 10 s from now
    // Counted from the first send, the first entry expires at 10 and is still read at 10. The
    // forced reply is saved at 10 and expires at 20. The clock now stands at 21, so the entry is
    // too old and a request goes out.
    clock->seconds += 11;
    EXPECT_EQ(send(false).text, R"({"code":0,"n":3})");
    // Four sends but three connections, as the cached answer opened none.
    EXPECT_EQ(server.ConnectionCount(), 3);
}

TEST_F(BaseAPITest, UnreadableReplyClearsTheCacheEntry) {
    LoopbackHttpServer server({{200, "garbage"}});
    const HttpClientBuilder builder = HttpClientBuilder(server.Url()).Path("bad");
    const std::string key = BaseAPI::GetCacheFileName(builder);
    // The entry is there before the call, so its absence afterwards shows that a bad reply removes
    // it and does not merely go unsaved.
    SimpleCache::Instance().SaveCache(key, "old");
    Outcome outcome;
    auto call = MakeCall(outcome);
    call->IsSaveCache = true;
    // Without this the old entry would be restored and the garbage never fetched.
    call->ForceRequest = true;
    call->SendRequest(builder);
    ASSERT_TRUE(Run(outcome));
    EXPECT_EQ(outcome.message, "Parse error");
    EXPECT_EQ(SimpleCache::Instance().ReadCache(key), std::nullopt);
    // An empty read alone could also mean an entry that is ignored; this shows that its file is
    // gone from disk.
    EXPECT_FALSE(std::filesystem::exists(SimpleCache::Instance().EntryPath(key)));
}

TEST_F(BaseAPITest, BasicInfoIsSentAndNeverLogged) {
    // The host's header text and the "vid" value both carry the word SECRET. The server has to
    // receive both, while no log line may contain the word.
    platform->httpHeader = "device=abc; token=SECRET-INFO";
    // One success and one failure, so that the lines logged for a failed request are searched as
    // well.
    LoopbackHttpServer server({{200, R"({"code":0})"}, {404, "no"}});
    for (int i = 0; i < 2; ++i) {
        Outcome outcome;
        auto call = MakeCall(outcome);
        call->SendRequest(HttpClientBuilder(server.Url()).Path("who").Param("vid", "SECRET-VID").Param("a", "1"));
        ASSERT_TRUE(Run(outcome));
        Frames(1);
    }
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].Header("Basic-Info"), "device=abc; token=SECRET-INFO");
    EXPECT_EQ(received[0].target, "/who?vid=SECRET-VID&a=1");
    // Makes sure that the failure was logged at all; with an empty log the loop below would check
    // nothing.
    EXPECT_TRUE(log.Contains("HTTP 404"));
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
    }
}

TEST_F(BaseAPITest, HostHeaderWithALineBreakRefusesTheRequest) {
    // Sent as it stands, the line break would end the header and turn the rest into a header of
    // its own.
    platform->httpHeader = "abc\r\nX-Injected: 1";
    LoopbackHttpServer server({{200, R"({"code":0})"}});
    Outcome outcome;
    auto call = MakeCall(outcome);
    call->SendRequest(HttpClientBuilder(server.Url()).Path("who"));
    ASSERT_TRUE(Run(outcome));
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_NE(outcome.message.find("refused"), std::string::npos) << outcome.message;
    Frames(2);
    EXPECT_EQ(server.ConnectionCount(), 0);
    // The refused value must not turn up in the log either.
    for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.text.find("X-Injected"), std::string::npos) << line.text;
}

TEST_F(BaseAPITest, ACallDroppedAfterSendingStillCallsBack) {
    LoopbackHttpServer server({{200, R"({"code":0,"ok":true})"}});
    Outcome outcome;
    std::weak_ptr<TestCall> weak;
    {
        // The test's strong reference ends with this block, and the weak pointer does not prolong
        // the call's life, so from there on something else has to hold it.
        auto call = MakeCall(outcome);
        weak = call;
        call->SendRequest(HttpClientBuilder(server.Url()).Path("drop"));
    }
    EXPECT_FALSE(weak.expired());  // kept by its running request
    ASSERT_TRUE(Run(outcome));
    EXPECT_EQ(outcome.successes, 1);
    Frames(2);
    EXPECT_TRUE(weak.expired());  // gone with its client
}

TEST_F(BaseAPITest, SceneObjectDestroyedMidFlightCallsNothing) {
    LoopbackHttpServer server({ScriptedReply{200, R"({"code":0})", 2000}});
    Outcome outcome;
    std::weak_ptr<TestCall> weak;
    {
        auto call = MakeCall(outcome);
        weak = call;
        call->SendRequest(HttpClientBuilder(server.Url()).Path("gone"));
    }
    // Lets the request get under way first, so that the object is destroyed with a transfer still
    // open.
    Frames(2);
    engine::SceneObject::Destroy(object);
    // Ticks on for 400 ms of real time, because a callback that outlived the object would come
    // whenever the network delivers, not necessarily in the next frame.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (std::chrono::steady_clock::now() < end) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(outcome.Done());
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(engine::WebRequest::ActiveCount(), 0u);
}

TEST_F(BaseAPITest, ApiSynctimeAsksTheServerTimeUncached) {
    LoopbackHttpServer server({{200, R"({"data":{"ts":1700000123}})"}, {200, R"({"data":{"ts":1700000124}})"}});
    // ApiSynctime takes its address from the settings and gets no builder from the test, so the
    // settings are pointed at the loopback server.
    WebApiConfig::Current().baseUrl = server.Url();
    for (int i = 0; i < 2; ++i) {
        Outcome outcome;
        auto call = MakeCall<ApiSynctime>(outcome);
        EXPECT_FALSE(call->IsSaveCache);
        EXPECT_TRUE(call->ForceRequest);
        call->IsSaveCache = true;  // even so: ForceRequest sends it
        call->Request();
        ASSERT_TRUE(Run(outcome));
        EXPECT_EQ(outcome.successes, 1);
        Frames(1);
    }
    const auto received = server.Requests();
    // Both calls reached the server, although the first reply could have answered the second one
    // from the cache.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, "/config/tssca");
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json");
}

TEST_F(BaseAPITest, DefaultSettingsOfflineFailWithinTheTimeout) {
    // The default address, pinned to this machine so that no name server is asked; nothing listens
    // for TLS there, or what does cannot prove it is the API server.
    engine::WebRequest::PinHost("api.idlehero.example:443:127.0.0.1");
    ASSERT_EQ(WebApiConfig::Current().baseUrl, "https://api.idlehero.example");
    Outcome outcome;
    auto call = MakeCall<ApiSynctime>(outcome);
    const auto start = std::chrono::steady_clock::now();
    call->Request();
    // The 3000 ms merely stop the test from hanging. The limit under test is the 2000 ms below.
    ASSERT_TRUE(TickUntil([&] { return outcome.Done(); }, std::chrono::milliseconds(3000)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.code, 0);
    // The wording depends on how the connection fails on the machine, so it is enough that there
    // is one.
    EXPECT_FALSE(outcome.message.empty());
}

TEST_F(BaseAPITest, ACallNotMadeSharedSendsNothing) {
    LoopbackHttpServer server({{200, R"({"code":0})"}});
    Outcome outcome;
    TestCall onStack(*object);  // could not keep itself alive while its request runs
    onStack.OnError = [&](const std::string& message, int code) {
        ++outcome.errors;
        outcome.message = message;
        outcome.code = code;
    };
    onStack.SendRequest(HttpClientBuilder(server.Url()));
    // The error comes from within SendRequest, before any frame has run, so no ticking is needed.
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_TRUE(log.Contains("BaseAPI::Make", engine::LogLevel::Error));
    Frames(2);
    EXPECT_EQ(server.ConnectionCount(), 0);
}

}  // namespace
