/*
 * Carries one web request from the description in an HttpClientBuilder to a single callback.
 * Request() starts the Send() routine, which turns the builder into an engine::WebRequest, waits
 * for it and ends in Complete(). Complete() records the outcome, calls OnSuccess or OnError and
 * destroys the component. Callbacks may destroy the client, so an engine::Ref is tested after each
 * one before members are touched again.
 */
#include "platform/web/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/platform/WebApiConfig.h"
#include "foundation/util/CorvaUtil.h"

namespace {

// Folds ASCII letters only, so the result does not depend on the locale. HTTP header names ignore
// case: "content-type" matches "Content-Type".
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

HttpClient* HttpClient::Create(engine::SceneObject& object, HttpClientBuilder builder) {
    HttpClient* client = object.AddComponent<HttpClient>();
    client->httpClientBuilder = std::move(builder);
    return client;
}

void HttpClient::Request() {
    if (isStartRequest) return;
    isStartRequest = true;
    engine::RoutineHandle handle = StartRoutine(Send(), "HttpClient");
    // A routine that is not running may also have finished inside StartRoutine, or OnPost may have
    // destroyed the client. completed_ and IsAlive() rule those cases out, so only a routine that
    // never ran is reported here.
    if (!handle.IsRunning() && !completed_ && IsAlive()) {
        // The routine could not start (object inactive): nothing was sent.
        ErrorMsg = "the client is not active";
        Complete();
    }
}

void HttpClient::OnDestroy() { request_.reset(); }  // cancels a transfer under way

engine::Routine HttpClient::Send() {
    const engine::Ref<HttpClient> self(this);
    // A reference, while url is fixed before OnPost runs: a body or header that OnPost sets on the
    // builder is sent, a path or parameter it adds is not.
    const HttpClientBuilder& b = httpClientBuilder;
    const std::string url = b.Build(false);
    switch (b.httpMethod) {
        case HttpMethod::Put:
            request_ = engine::WebRequest::Put(url, b.uploadBytes.value_or(std::string()));
            break;
        case HttpMethod::Post:
            if (OnPost) {
                // Called through a copy, so the running function stays alive if it reassigns
                // OnPost or destroys the client.
                auto onPost = OnPost;
                onPost();
                if (!self) co_return;
            }
            // A non-empty body wins over multipart sections; an empty one counts as absent. With
            // neither, the POST goes out with an empty body.
            if (b.body && !b.body->empty()) {
                request_ = engine::WebRequest::Post(url, *b.body);
            } else if (!b.multiPartBodyData.empty()) {
                request_ = engine::WebRequest::PostMultipart(url, b.multiPartBodyData);
            } else {
                request_ = engine::WebRequest::Post(url, std::string());
            }
            break;
        default:
            request_ = engine::WebRequest::Get(url);
            break;
    }
    const WebApiConfig& config = WebApiConfig::Current();
    request_->SetTimeoutSeconds(config.timeoutSeconds);
    request_->SetMaxReplyBytes(config.maxReplyBytes);
    const bool setContentType = !b.contentType.empty();
    for (const auto& [name, value] : b.headers) {
        // contentType replaces a header of that name in whatever case. It is sent from `headers`
        // only when contentType is empty.
        if (setContentType && SameNameIgnoringCase(name, "Content-Type")) continue;
        request_->SetHeader(name, value);
    }
    if (setContentType) request_->SetHeader("Content-Type", b.contentType);

    if (request_->Send()) {
        // A null request_ also ends the wait, because OnDestroy resets it; the line below then
        // leaves without a callback.
        co_await engine::WaitUntil{[this] { return !request_ || request_->IsDone(); }};
        if (!self || !request_) co_return;
    }
    Complete();
}

void HttpClient::Complete() {
    if (completed_) return;
    completed_ = true;
    const engine::Ref<HttpClient> self(this);
    if (request_) {
        Status = static_cast<int>(request_->ResponseCode());
        if (!request_->Succeeded()) ErrorMsg = request_->Error();
    }
    // Copied out of the member, so the callback can replace the handlers or destroy the client
    // while it runs.
    std::function<void()> callback;
    if (!ErrorMsg.empty()) {
        Data.reset();
        LOG_WARN("HttpClient: ", engine::WebRequest::RedactedUrl(httpClientBuilder.Build(false)), ": ", ErrorMsg);
        callback = OnError;
    } else {
        // request_ is set on this path: the one call to Complete() made without a request fills
        // ErrorMsg first. Data takes its own copy because `bytes` belongs to the request released
        // below.
        const std::string& bytes = request_->Body();
        Data = IsEncode ? CorvaUtil::Base64Encode(bytes) : bytes;
        callback = OnSuccess;
    }
    request_.reset();
    if (callback) callback();
    if (self) engine::SceneObject::Destroy(self.Get());
}
