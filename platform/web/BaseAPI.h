#pragma once
// [SECTION] BaseAPI
// One call of the game's web API. SendRequest answers from the reply cache when allowed, else adds
// the host's identification header ("Basic-Info"), sends the request with an HttpClient on the given
// scene object, unscrambles the reply when asked, checks its JSON envelope ({"code": n, "msg": ...};
// a code above 0 is an error) and calls back once.
//
// Calls are shared objects (make them with BaseAPI::Make<T>(...)): a call keeps itself alive until its
// request ends, so the caller may drop it right after SendRequest. Destroying the scene object first
// cancels the request and no callback comes.
//
//     auto call = BaseAPI::Make<ApiSynctime>(*object);
//     call->OnSuccess = [](const std::string& text) { ... };
//     call->Request();
//
// Failures (message, code): the client's error text, 0; "Data is empty!", 0; "encode fail", 1; the
// reply's "msg" and "code" when the code is above 0; "Parse error", 0 when the reply is no JSON
// object or its "code" is not a whole number in 32-bit range (the cache entry is cleared and the
// analytics event "api" / "parse error" is sent).
//
// Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "platform/web/HttpClient.h"
#include "platform/web/HttpClientBuilder.h"

class BaseAPI : public std::enable_shared_from_this<BaseAPI> {
public:
    virtual ~BaseAPI() = 0;
    BaseAPI(const BaseAPI&) = delete;
    BaseAPI& operator=(const BaseAPI&) = delete;

    template <class T, class... Args>
    static std::shared_ptr<T> Make(Args&&... args) {
        return std::shared_ptr<T>(new T(std::forward<Args>(args)...));
    }

    void SendRequest(HttpClientBuilder builder);
    // The cache key: the MD5 (32 lowercase hex digits) of the address without its "vid" parameter.
    static std::string GetCacheFileName(const HttpClientBuilder& builder);
    bool ClearCache(const HttpClientBuilder& builder);

    engine::Ref<HttpClient> httpClient;
    std::function<void(const std::string&)> OnSuccess;
    std::function<void(const std::string& message, int code)> OnError;
    std::function<void(const std::string&)> OnCacheRestore;
    std::function<void()> OnPost;
    bool IsSaveCache = false;
    int Expired = 0;  // seconds a cached reply lives; 0 or less: SimpleCache::DEFAULT_CACHE_TIME
    bool ForceRequest = false;
    bool IsBase64Encoded = false;
    bool IsEncrypted = false;

protected:
    explicit BaseAPI(engine::SceneObject& object) : sceneObject_(&object) {}

private:
    void HandleClientError();
    void HandleClientSuccess();
    void Fail(const std::string& message, int code);

    engine::Ref<engine::SceneObject> sceneObject_;
    std::string cacheKey_;
};
