#pragma once
// [SECTION] HttpClient
// One request of the web API, as a component added to a scene object for that request: Request()
// sends it from a routine resumed once per frame, the outcome is kept (Data, Status, ErrorMsg), one
// callback comes (OnError or OnSuccess), then the component removes itself. Destroy the component or
// its object first and the transfer is cancelled: no callback comes.
//
//     HttpClient* client = HttpClient::Create(*object, HttpClientBuilder().Path("config/tssca"));
//     client->OnSuccess = [ref = engine::Ref<HttpClient>(client)] { ... ref->Data ... };
//     client->Request();
//
// The pointer Create returns is valid until the end of the frame the client completes in; keep a
// Ref<HttpClient> across frames. Timeout and reply cap come from WebApiConfig.
//
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/net/WebRequest.h"
#include "platform/web/HttpClientBuilder.h"

class HttpClient : public engine::Component {
public:
    static constexpr int TIME_OUT = 15;  // seconds; the default of WebApiConfig::timeoutSeconds

    // Adds a new client to `object`, holding `builder`.
    static HttpClient* Create(engine::SceneObject& object, HttpClientBuilder builder);

    // Starts the request once; later calls do nothing.
    void Request();

    void OnDestroy() override;

    std::optional<std::string> Data;  // the reply (Base64 of its bytes with IsEncode); null after a failure
    int Status = 0;                   // HTTP response code; 0 when none came
    std::string ErrorMsg;             // why it failed
    HttpClientBuilder httpClientBuilder;
    bool isStartRequest = false;
    std::function<void()> OnError, OnSuccess, OnPost;
    bool IsEncode = false;

private:
    engine::Routine Send();
    void Complete();

    std::unique_ptr<engine::WebRequest> request_;
    bool completed_ = false;
};
