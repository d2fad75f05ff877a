/*
 * Drives the web request class against a scripted server on the loopback address and checks what
 * each side saw. A request is made, configured and sent, then frames are ticked until it reports
 * done; the server runs on its own thread in real time, so ticking is mixed with short sleeps.
 * Server-side records show what really went over the wire, including that nothing did. Process
 * state is reset around each test, so a transfer left over from one cannot disturb the next.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/FixedStepTest.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/net/LoopbackHttpServer.h"

namespace engine {
namespace {

using testnet::LoopbackHttpServer;
using testnet::ScriptedReply;
using namespace std::chrono_literals;

// Fixture that starts each test from reset process state with requests limited to loopback, and
// captures the log for the whole test.
class WebRequestTest : public FixedStepTest {
protected:
    void SetUp() override {
        ProcessState::ResetAll();
        FixedStepTest::SetUp();
        // Comes after both the reset and the base setup, so neither can override the limit.
        WebRequest::SetLoopbackOnly(true);
    }
    void TearDown() override {
        // The reverse of the setup order: the fixed-step base is taken down before process state
        // is reset.
        FixedStepTest::TearDown();
        ProcessState::ResetAll();
    }

    // Ticks frames (real time passing) until the request is done or `limit` went by.
    static bool TickUntilDone(const WebRequest& request, std::chrono::milliseconds limit = 3s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        // Bounded by the steady clock so that a stuck request fails the test instead of hanging
        // it. Each tick lets the request make progress, and the 1 ms sleep leaves time for the
        // server thread.
        while (!request.IsDone() && std::chrono::steady_clock::now() < end) {
            Engine::Tick(STEP);
            std::this_thread::sleep_for(1ms);
        }
        return request.IsDone();
    }

    LogCapture log_;
};

TEST_F(WebRequestTest, EachMethodSendsItsBodyAsGiven) {
    // The length is passed explicitly because the data holds a NUL; without it the string would
    // end after "a". The CR, LF and non-ASCII byte show that bodies are sent without text
    // conversion.
    const std::string binary("a\0b\r\n\xff", 6);
    struct Row {
        const char* name;
        std::function<std::unique_ptr<WebRequest>(const std::string&)> make;
        const char* method;
        std::function<void(const testnet::ReceivedRequest&)> check;
    };
    const std::vector<Row> rows = {
        {"get", [](const std::string& url) { return WebRequest::Get(url); }, "GET",
         [](const testnet::ReceivedRequest& r) {
             EXPECT_EQ(r.body, "");
             // Header gives "" for an absent header, so this checks that a GET announces no body.
             EXPECT_EQ(r.Header("Content-Length"), "");
         }},
        {"raw post", [&](const std::string& url) { return WebRequest::Post(url, binary); }, "POST",
         [&](const testnet::ReceivedRequest& r) { EXPECT_EQ(r.body, binary); }},
        {"put", [&](const std::string& url) { return WebRequest::Put(url, binary); }, "PUT",
         [&](const testnet::ReceivedRequest& r) { EXPECT_EQ(r.body, binary); }},
        {"multipart",
         [](const std::string& url) {
             return WebRequest::PostMultipart(url, {{"field", "value 1", "", ""},
                                                    {"file", std::string("\x01\x02", 2), "a.bin", "application/octet-stream"}});
         },
         "POST",
         [](const testnet::ReceivedRequest& r) {
             EXPECT_NE(r.Header("Content-Type").find("multipart/form-data; boundary="), std::string::npos);
             // The blank line directly after the name shows that an empty file name and content
             // type add nothing to the section.
             const std::size_t field = r.body.find("name=\"field\"\r\n\r\nvalue 1\r\n");
             const std::size_t file = r.body.find("name=\"file\"; filename=\"a.bin\"");
             EXPECT_NE(field, std::string::npos);
             EXPECT_NE(file, std::string::npos);
             EXPECT_LT(field, file);  // sections in order
             EXPECT_NE(r.body.find("Content-Type: application/octet-stream\r\n\r\n\x01\x02\r\n"), std::string::npos);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LoopbackHttpServer server({{200, "ok"}});
        auto request = row.make(server.Url() + "/p/q?x=1");
        request->SetHeader("X-First", "1");
        request->SetHeader("X-Second", "two words");
        // Shorter than the 3 s that TickUntilDone waits, so a stalled transfer ends with an error
        // that can be printed.
        request->SetTimeoutSeconds(2);
        ASSERT_TRUE(request->Send());
        ASSERT_TRUE(TickUntilDone(*request));
        EXPECT_TRUE(request->Succeeded()) << request->Error();
        EXPECT_EQ(request->ResponseCode(), 200);
        EXPECT_EQ(request->Body(), "ok");
        const auto received = server.Requests();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].method, row.method);
        EXPECT_EQ(received[0].target, "/p/q?x=1");
        EXPECT_EQ(received[0].Header("X-First"), "1");
        EXPECT_EQ(received[0].Header("X-Second"), "two words");
        // A client that sent Expect could wait for an interim reply, and this server reads the
        // whole body before it says anything.
        EXPECT_EQ(received[0].HeaderCount("Expect"), 0);
        row.check(received[0]);
    }
}

TEST_F(WebRequestTest, StatusDecidesSuccessAndRedirectsAreNotFollowed) {
    struct Row {
        int status;
        bool ok;
        std::string error;
        std::string body;
    };
    // Success is any status below 400, with 399 and 400 on either side of the limit. Failed rows
    // expect an empty body although the server sends one, so error pages are not handed to the
    // caller.
    const std::vector<Row> rows = {
        {200, true, "", "hello"},
        {204, true, "", ""},
        {302, true, "", "moved"},
        {399, true, "", "odd"},
        {400, false, "HTTP 400", ""},
        {404, false, "HTTP 404", ""},
        {500, false, "HTTP 500", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        ScriptedReply reply{row.status, row.status == 204 ? "" : (row.ok ? row.body : "error page")};
        // Sent with every status, and it points at a port other than the server's. Following it
        // for 302 would lose the "moved" body and the status checked below.
        reply.headers = {{"Location", "http://127.0.0.1:1/elsewhere"}};
        LoopbackHttpServer server({reply, reply});
        auto request = WebRequest::Get(server.Url() + "/s");
        request->SetTimeoutSeconds(2);
        ASSERT_TRUE(request->Send());
        ASSERT_TRUE(TickUntilDone(*request));
        EXPECT_EQ(request->Succeeded(), row.ok);
        EXPECT_EQ(request->ResponseCode(), row.status);
        EXPECT_EQ(request->Error(), row.error);
        EXPECT_EQ(request->Body(), row.body);
        // A second reply is scripted, so a repeated request would be answered and counted here
        // instead of going unnoticed.
        EXPECT_EQ(server.ConnectionCount(), 1);
    }
}

TEST_F(WebRequestTest, TimeoutEndsAnUnansweredRequest) {
    LoopbackHttpServer server({ScriptedReply{.noAnswer = true}});
    auto request = WebRequest::Get(server.Url() + "/slow");
    request->SetTimeoutSeconds(1);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(request->Send());
    // The 4 s limit is well above the request's own 1 s timeout, so it is the request that ends
    // the wait.
    ASSERT_TRUE(TickUntilDone(*request, 4s));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(request->Succeeded());
    // No status line ever arrived, so there is no code to report.
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
    // The lower bound proves that it really waited and did not fail early; 100 ms is left for
    // timer slack.
    EXPECT_GE(took, 900ms);
    EXPECT_LT(took, 3s);
}

TEST_F(WebRequestTest, ReplyOverTheCapFails) {
    constexpr std::size_t CAP = 4096;
    struct Row {
        const char* name;
        ScriptedReply reply;
        bool ok;
    };
    // The cap is inclusive: 4096 bytes pass and 4097 fail. The last row sends 163840 bytes without
    // announcing a length, so the limit has to be applied to the bytes as they arrive.
    const std::vector<Row> rows = {
        {"exactly the cap", ScriptedReply{.fillBytes = CAP}, true},
        {"one byte over, length announced", ScriptedReply{.fillBytes = CAP + 1}, false},
        {"far over, length unannounced", ScriptedReply{.fillBytes = CAP * 40, .omitLength = true}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LoopbackHttpServer server({row.reply});
        auto request = WebRequest::Get(server.Url() + "/big");
        request->SetTimeoutSeconds(2);
        request->SetMaxReplyBytes(CAP);
        ASSERT_TRUE(request->Send());
        ASSERT_TRUE(TickUntilDone(*request));
        EXPECT_EQ(request->Succeeded(), row.ok) << request->Error();
        if (row.ok) {
            EXPECT_EQ(request->Body().size(), CAP);
        } else {
            EXPECT_EQ(request->Error(), "reply larger than 4096 bytes");
            // What was received before the cap was hit must not be exposed as a partial body.
            EXPECT_TRUE(request->Body().empty());
        }
    }
}

TEST_F(WebRequestTest, RefusedRequestsSendNothing) {
    LoopbackHttpServer server({{200, "never"}});
    const std::string local = server.Url() + "/x";
    struct Row {
        const char* name;
        std::string url;
        std::pair<std::string, std::string> header;
    };
    // Each row has one fault: bad addresses come with a harmless header, and bad headers with the
    // working local address. A line break in a header would otherwise begin a new header line on
    // the wire, such as "Injected: 1".
    const std::vector<Row> rows = {
        {"plain http to a named host", "http://api.idlehero.example/x", {"A", "b"}},
        {"plain http to a public address", "http://192.0.2.1/x", {"A", "b"}},
        {"another scheme", "ftp://127.0.0.1:" + std::to_string(server.Port()) + "/x", {"A", "b"}},
        {"a file", "file:///etc/hostname", {"A", "b"}},
        {"not an address", "::not a url::", {"A", "b"}},
        {"CR in a value", local, {"A", "b\rInjected: 1"}},
        {"LF in a value", local, {"A", "b\nInjected: 1"}},
        {"NUL in a value", local, {"A", std::string("b\0c", 3)}},
        {"LF in a name", local, {"A\nB", "c"}},
        {"empty name", local, {"", "c"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto request = WebRequest::Get(row.url);
        request->SetHeader(row.header.first, row.header.second);
        EXPECT_FALSE(request->Send());
        // Done without a single tick, so callers that wait for completion do not wait forever
        // after a refusal.
        EXPECT_TRUE(request->IsDone());
        EXPECT_FALSE(request->Succeeded());
        // rfind from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(request->Error().rfind("refused: ", 0), 0u) << request->Error();
        EXPECT_EQ(WebRequest::ActiveCount(), 0u);
    }
    // Frames and real time pass first, so that a connection opened by mistake would have reached
    // the server before the count is read.
    Frames(3);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.ConnectionCount(), 0);
}

TEST_F(WebRequestTest, SendingTwiceSendsOnce) {
    LoopbackHttpServer server({{200, "one"}, {200, "two"}});
    auto request = WebRequest::Get(server.Url() + "/once");
    request->SetTimeoutSeconds(2);
    EXPECT_TRUE(request->Send());
    // Refused while the first send is under way, and again below once it is done; neither attempt
    // may disturb the first result.
    EXPECT_FALSE(request->Send());
    ASSERT_TRUE(TickUntilDone(*request));
    EXPECT_FALSE(request->Send());
    EXPECT_EQ(request->Body(), "one");
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.ConnectionCount(), 1);
}

TEST_F(WebRequestTest, DestroyingCancelsTheTransfer) {
    LoopbackHttpServer server({ScriptedReply{200, "late", 2000}, ScriptedReply{200, "second", 0}});
    auto request = WebRequest::Get(server.Url() + "/cancel");
    request->SetTimeoutSeconds(2);
    ASSERT_TRUE(request->Send());
    // About 25 ms of ticking against a reply delayed by 2000 ms, so the request is certain to be
    // in flight when it is destroyed.
    for (int i = 0; i < 5; ++i) {
        Engine::Tick(STEP);
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(WebRequest::ActiveCount(), 1u);
    request.reset();
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
    // The pump goes on with other requests.
    auto next = WebRequest::Get(server.Url() + "/after");
    next->SetTimeoutSeconds(2);
    ASSERT_TRUE(next->Send());
    ASSERT_TRUE(TickUntilDone(*next));
    // The server handles one connection at a time and drops the first when its client hangs up.
    // Getting the second reply within the timeout therefore shows that destroying the request
    // closed its connection.
    EXPECT_EQ(next->Body(), "second");
}

TEST_F(WebRequestTest, ProcessResetCancelsWhatIsUnderWay) {
    LoopbackHttpServer server({ScriptedReply{.noAnswer = true}});
    auto request = WebRequest::Get(server.Url() + "/reset");
    request->SetTimeoutSeconds(2);
    ASSERT_TRUE(request->Send());
    Frames(2);
    ProcessState::ResetAll();
    // No tick follows the reset, so the reset itself must finish the request. The object outlives
    // it and has to stay readable, with an error that tells its owner why it ended.
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "cancelled");
}

TEST_F(WebRequestTest, LogsNeverCarryTheQuery) {
    // Refused for plain http to a named host, which makes the class log the address without any
    // network traffic.
    auto request = WebRequest::Get("http://api.idlehero.example/path?vid=secret");
    EXPECT_FALSE(request->Send());
    // Proves that the address was logged at all; without it, the check for the missing query value
    // would pass on an empty log.
    EXPECT_TRUE(log_.Contains("http://api.idlehero.example/path"));
    EXPECT_FALSE(log_.Contains("secret"));
    // The fragment is cut off together with the query.
    EXPECT_EQ(WebRequest::RedactedUrl("https://h/p?q=1#f"), "https://h/p");
}

}  // namespace
}  // namespace engine
