/*
 * Sends single HTTP requests from a scene object to a loopback server and checks both what arrives
 * there and what the callbacks can read. Start creates the client, attaches the counters and
 * normally calls Request. Frames then run until OnError or OnSuccess fires, after which the client
 * removes itself. Data, Status and ErrorMsg are therefore copied inside the callback. Further
 * cases cover refusals, the time and size limits, and destruction while a transfer is open.
 */
#include "platform/web/HttpClient.h"

#include <gtest/gtest.h>

#include "WebTestScene.h"
#include "engine/core/Log.h"
#include "engine/net/LoopbackHttpServer.h"
#include "foundation/util/CorvaUtil.h"

namespace {

using testnet::LoopbackHttpServer;
using testnet::ReceivedRequest;
using testnet::ScriptedReply;

class HttpClientTest : public webtest::WebTestScene {
protected:
    // Creates a client on `object`, counting its callbacks; the builder's address is the server's.
    HttpClient* Start(HttpClientBuilder builder, bool request = true) {
        HttpClient* client = HttpClient::Create(*object, std::move(builder));
        // The Ref turns empty once the client is gone, while the returned raw pointer would
        // dangle. After frames have run, use the Ref.
        ref = client;
        client->OnError = [this] { ++errors; };
        client->OnSuccess = [this] { ++successes; };
        // The counters have to be attached first, since Request on an inactive object calls
        // OnError before it returns. Pass false to set IsEncode or replace callbacks before the
        // request starts.
        if (request) client->Request();
        return client;
    }
    bool Finished() const { return errors + successes > 0; }

    engine::Ref<HttpClient> ref;
    int errors = 0;
    int successes = 0;
    engine::LogCapture log;
};

TEST_F(HttpClientTest, TransportTable) {
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end.
    const std::string binary("\x00\x01\xfe\xff", 4);
    struct Row {
        const char* name;
        // A function and not a finished builder, because each row starts its own server and the
        // address is not known when the table is made.
        std::function<HttpClientBuilder(const std::string&)> build;
        std::string method;
        std::function<void(const ReceivedRequest&)> check;
    };
    const std::vector<Row> rows = {
        {"get sends no body",
         [](const std::string& url) { return HttpClientBuilder(url).Path("g").Body("ignored"); }, "GET",
         [](const ReceivedRequest& r) {
             EXPECT_EQ(r.body, "");
             EXPECT_EQ(r.target, "/g");
         }},
        {"raw post",
         [](const std::string& url) {
             // Both a text body and a multipart field are set, and the text body wins.
             return HttpClientBuilder(url).Method(HttpMethod::Post).Body("{\"k\":\"ü\"}").MultiPartBody({"f", "v", "", ""});
         },
         "POST", [](const ReceivedRequest& r) { EXPECT_EQ(r.body, "{\"k\":\"ü\"}"); }},
        {"multipart when the body is empty",
         [](const std::string& url) {
             // An empty body counts as no body, so the multipart fields are sent instead.
             return HttpClientBuilder(url).Method(HttpMethod::Post).Body("").MultiPartBody({"f", "v1", "", ""}).MultiPartBody(
                 {"g", "v2", "", ""});
         },
         "POST",
         [](const ReceivedRequest& r) {
             // Searching for name, blank line and value in one piece ties each value to its own
             // field. The comparison of positions then shows that the fields keep the order in
             // which they were added.
             const std::size_t f = r.body.find("name=\"f\"\r\n\r\nv1\r\n");
             const std::size_t g = r.body.find("name=\"g\"\r\n\r\nv2\r\n");
             EXPECT_NE(f, std::string::npos);
             EXPECT_NE(g, std::string::npos);
             EXPECT_LT(f, g);
         }},
        {"put bytes", [&](const std::string& url) { return HttpClientBuilder(url).Method(HttpMethod::Put).Bytes(binary); },
         "PUT", [&](const ReceivedRequest& r) { EXPECT_EQ(r.body, binary); }},
        {"headers in order, Content-Type replaced ignoring case",
         [](const std::string& url) {
             return HttpClientBuilder(url).Header("X-A", "1").Header("content-TYPE", "text/old").Header("X-B", "2").ContentType(
                 "application/x-test");
         },
         "GET",
         [](const ReceivedRequest& r) {
             // HTTP header names ignore case, so sending "content-TYPE" next to the builder's own
             // type would give the server two. The builder's type takes the place of the header.
             EXPECT_EQ(r.HeaderCount("Content-Type"), 1);
             EXPECT_EQ(r.Header("Content-Type"), "application/x-test");
             EXPECT_EQ(r.Header("X-A"), "1");
             EXPECT_EQ(r.Header("X-B"), "2");
         }},
        {"an empty content type keeps the builder's header",
         [](const std::string& url) { return HttpClientBuilder(url).Header("Content-Type", "text/plain").ContentType(""); },
         "GET",
         [](const ReceivedRequest& r) {
             // With an empty type nothing is replaced, and no second Content-Type is added beside
             // the one set by hand.
             EXPECT_EQ(r.HeaderCount("Content-Type"), 1);
             EXPECT_EQ(r.Header("Content-Type"), "text/plain");
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The counters belong to the fixture and would carry over from the row before.
        errors = successes = 0;
        LoopbackHttpServer server({{200, "fine"}});
        HttpClient* client = Start(row.build(server.Url()), false);
        int posts = 0;
        // Starts at a count that the server cannot have reached, so the later 0 must have been
        // stored by OnPost.
        std::size_t seenAtPost = 99;
        client->OnPost = [&] {
            ++posts;
            seenAtPost = server.RequestCount();
        };
        client->Request();
        ASSERT_TRUE(TickUntil([&] { return Finished(); }));
        EXPECT_EQ(successes, 1);
        EXPECT_EQ(errors, 0);
        // A PUT sends a body too, yet OnPost is for POST alone.
        EXPECT_EQ(posts, row.method == "POST" ? 1 : 0);
        if (posts == 1) {
            EXPECT_EQ(seenAtPost, 0u);  // OnPost comes before anything is sent
        }
        const auto received = server.Requests();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].method, row.method);
        row.check(received[0]);
    }
}

TEST_F(HttpClientTest, SuccessKeepsTheReplyAndTheClientRemovesItself) {
    LoopbackHttpServer server({{200, "{\"a\":1}"}});
    HttpClient* client = Start(HttpClientBuilder(server.Url()));
    std::optional<std::string> dataAtCallback;
    int statusAtCallback = 0;
    // This replaces the counting callback set by Start, so it has to count by itself, or Finished
    // would stay false and the wait would run out.
    client->OnSuccess = [&] {
        ++successes;
        dataAtCallback = ref->Data;
        statusAtCallback = ref->Status;
    };
    ASSERT_TRUE(TickUntil([&] { return Finished(); }));
    EXPECT_EQ(dataAtCallback, "{\"a\":1}");
    EXPECT_EQ(statusAtCallback, 200);
    EXPECT_FALSE(ref);  // removed after its one callback
    // The component goes, but the scene object that carried it stays alive.
    EXPECT_EQ(object->GetComponent<HttpClient>(), nullptr);
    EXPECT_TRUE(object->IsAlive());
    Frames(3);
    EXPECT_EQ(successes, 1);
}

TEST_F(HttpClientTest, RequestTwiceSendsOne) {
    // A second reply is ready, so a second request would be answered and counted.
    LoopbackHttpServer server({{200, "one"}, {200, "two"}});
    HttpClient* client = Start(HttpClientBuilder(server.Url()));
    client->Request();
    EXPECT_TRUE(client->isStartRequest);
    ASSERT_TRUE(TickUntil([&] { return Finished(); }));
    // Gives a stray second connection real time to reach the server before the count is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(server.ConnectionCount(), 1);
    EXPECT_EQ(successes, 1);
}

TEST_F(HttpClientTest, FailuresGiveOnErrorAndNoData) {
    struct Row {
        const char* name;
        ScriptedReply reply;
        int status;
        std::string error;
    };
    WebApiConfig::Current().maxReplyBytes = 1000;
    // The 1001 bytes are one over the limit set above. That row also shows that a Status of 200
    // does not mean success: the status had arrived before the reply grew too long. Callers have
    // to go by which callback fires.
    const std::vector<Row> rows = {
        {"404", {404, "not here"}, 404, "HTTP 404"},
        {"500", {500, "broken"}, 500, "HTTP 500"},
        {"oversized reply", ScriptedReply{.fillBytes = 1001}, 200, "reply larger than 1000 bytes"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        errors = successes = 0;
        LoopbackHttpServer server({row.reply});
        HttpClient* client = Start(HttpClientBuilder(server.Url()), false);
        // Starts with a text, so that finding no value later proves that the callback ran and saw
        // Data empty.
        std::optional<std::string> data = "unset";
        int status = -1;
        std::string message;
        client->OnError = [&] {
            ++errors;
            data = ref->Data;
            status = ref->Status;
            message = ref->ErrorMsg;
        };
        client->Request();
        ASSERT_TRUE(TickUntil([&] { return Finished(); }));
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(data, std::nullopt);
        EXPECT_EQ(status, row.status);
        EXPECT_EQ(message, row.error);
        // The capture spans all rows, but the three messages differ, so a match can come only from
        // the row's own request.
        EXPECT_TRUE(log.Contains(row.error, engine::LogLevel::Warning));
    }
}

TEST_F(HttpClientTest, TimeoutGivesOnError) {
    LoopbackHttpServer server({ScriptedReply{.noAnswer = true}});
    const auto start = std::chrono::steady_clock::now();
    Start(HttpClientBuilder(server.Url()));
    ASSERT_TRUE(TickUntil([&] { return Finished(); }, std::chrono::milliseconds(4000)));
    EXPECT_EQ(errors, 1);
    // The client has to give up by itself within 2500 ms; the 4000 ms above just bound the test's
    // wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
}

TEST_F(HttpClientTest, IsEncodeKeepsTheBytesAsBase64) {
    // The length counts three raw bytes and the five of " text". 0xFF never occurs in UTF-8, so
    // treating the reply as text on the way would damage it.
    const std::string bytes("\x00\xff\x80 text", 8);
    LoopbackHttpServer server({{200, bytes}});
    HttpClient* client = Start(HttpClientBuilder(server.Url()), false);
    client->IsEncode = true;
    std::optional<std::string> data;
    client->OnSuccess = [&] {
        ++successes;
        data = ref->Data;
    };
    client->Request();
    ASSERT_TRUE(TickUntil([&] { return Finished(); }));
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(*data, CorvaUtil::Base64Encode(bytes));
    // Decoding back to all 8 bytes shows that nothing was lost, the zero byte included.
    EXPECT_EQ(CorvaUtil::Base64Decode(*data), bytes);
}

TEST_F(HttpClientTest, RefusedRequestsSendNothingAndGiveOnError) {
    LoopbackHttpServer server({{200, "never"}});
    struct Row {
        const char* name;
        HttpClientBuilder builder;
    };
    // Plain http is accepted for the loopback server but refused for another host. A line break
    // inside a name or value would end the header line early. The last row gives the length 3
    // because the NUL would otherwise cut the text to "a".
    const std::vector<Row> rows = {
        {"plain http to a non-loopback host", HttpClientBuilder("http://api.idlehero.example").Path("x")},
        {"CR LF in a header value", HttpClientBuilder(server.Url()).Header("X-A", "1\r\nX-Injected: 2")},
        {"LF in a header name", HttpClientBuilder(server.Url()).Header("X\nA", "1")},
        {"NUL in the content type", HttpClientBuilder(server.Url()).ContentType(std::string("a\0b", 3))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        errors = successes = 0;
        Start(row.builder);
        ASSERT_TRUE(TickUntil([&] { return Finished(); }));
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(successes, 0);
    }
    Frames(2);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Checked after all rows and a short wait: the refusals come before any connection is opened.
    EXPECT_EQ(server.ConnectionCount(), 0);
}

TEST_F(HttpClientTest, DestroyedMidFlightCallsNothing) {
    struct Row {
        const char* name;
        bool destroyObject;
    };
    for (const Row& row : {Row{"client destroyed", false}, Row{"object destroyed", true}}) {
        SCOPED_TRACE(row.name);
        errors = successes = 0;
        if (!object->IsAlive()) object = engine::SceneObject::Create("Web2");
        LoopbackHttpServer server({ScriptedReply{200, "late", 2000}});
        HttpClient* client = Start(HttpClientBuilder(server.Url()));
        client->OnPost = [&] { ++errors; };
        Frames(2);
        ASSERT_TRUE(ref);
        // One transfer is open here and none directly after Destroy, with no frame in between, so
        // the transfer is dropped inside Destroy itself.
        EXPECT_EQ(engine::WebRequest::ActiveCount(), 1u);
        // The cast gives both branches of the choice the same pointer type.
        engine::SceneObject::Destroy(row.destroyObject ? static_cast<engine::Object*>(object) : ref.Get());
        EXPECT_EQ(engine::WebRequest::ActiveCount(), 0u);
        // Ticks on for 400 ms of real time, so that a late callback from the dropped transfer
        // would still be noticed.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
        while (std::chrono::steady_clock::now() < end) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(errors, 0);
        EXPECT_EQ(successes, 0);
    }
}

TEST_F(HttpClientTest, InactiveObjectFailsAtOnce) {
    LoopbackHttpServer server({{200, "never"}});
    object->SetActive(false);
    Start(HttpClientBuilder(server.Url()));
    // No frame has run yet, so the error came from within Request. The refused requests above are
    // instead awaited with TickUntil.
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(successes, 0);
    // Later frames must not start the failed request after all.
    Frames(2);
    EXPECT_EQ(server.ConnectionCount(), 0);
}

}  // namespace
