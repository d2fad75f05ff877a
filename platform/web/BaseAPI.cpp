/*
 * Carries one web call from cache lookup to callback. SendRequest either restores a cached reply
 * or hands the request to an HttpClient, whose callbacks lead to HandleClientError or
 * HandleClientSuccess. The cache key is fixed at the start and used again when the reply is saved
 * or its entry cleared. Callback members have to be set before SendRequest, since a cache hit or
 * an early failure calls them before it returns.
 */
#include "platform/web/BaseAPI.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "foundation/Reg.h"
#include "foundation/util/CorvaUtil.h"
#include "platform/web/PayloadScrambler.h"
#include "platform/web/SimpleCache.h"

// A pure virtual destructor still needs a body, because the destructors of derived classes call
// it.
BaseAPI::~BaseAPI() = default;

std::string BaseAPI::GetCacheFileName(const HttpClientBuilder& builder) {
    return CorvaUtil::Md5Sum(builder.Build(true));
}

bool BaseAPI::ClearCache(const HttpClientBuilder& builder) {
    return SimpleCache::Instance().ClearCache(GetCacheFileName(builder));
}

void BaseAPI::Fail(const std::string& message, int code) {
    // The copy keeps the function alive while it runs, even if the handler assigns a new OnError.
    if (auto onError = OnError) onError(message, code);
}

void BaseAPI::SendRequest(HttpClientBuilder builder) {
    cacheKey_ = GetCacheFileName(builder);
    if (IsSaveCache && !ForceRequest) {
        std::optional<std::string> cached = SimpleCache::Instance().ReadCache(cacheKey_);
        if (cached && !cached->empty()) {
            LOG_INFO("CacheRestore>>>>>>>", *cached);
            // A cache hit reports through OnCacheRestore instead of OnSuccess and sends nothing.
            if (auto onRestore = OnCacheRestore) onRestore(*cached);
            return;
        }
    }
    // Empty when no shared pointer owns the call. The client's callbacks below each hold this
    // pointer, which keeps the call alive after the caller lets go of it.
    std::shared_ptr<BaseAPI> self = weak_from_this().lock();
    if (!self) {
        LOG_ERROR("BaseAPI: a call must be made with BaseAPI::Make; nothing sent");
        Fail("the call is not shared", 0);
        return;
    }
    engine::SceneObject* object = sceneObject_.Get();
    if (object == nullptr) {
        LOG_WARN("BaseAPI: the scene object is gone; nothing sent");
        Fail("the scene object is gone", 0);
        return;
    }
    if (std::optional<std::string> header = Reg::PlatformAPI().GetHttpHeader(); header && !header->empty()) {
        builder.Header("Basic-Info", *header);
    }
    HttpClient* client = HttpClient::Create(*object, std::move(builder));
    client->OnError = [self] { self->HandleClientError(); };
    client->OnSuccess = [self] { self->HandleClientSuccess(); };
    client->OnPost = [self] {
        if (auto onPost = self->OnPost) onPost();
    };
    client->IsEncode = IsBase64Encoded;
    // Stored before the request starts, because both result handlers read the error text or data
    // through this ref.
    httpClient = client;
    client->Request();
}

void BaseAPI::HandleClientError() {
    const HttpClient* client = httpClient.Get();
    const std::string message = client != nullptr ? client->ErrorMsg : std::string("the client is gone");
    LOG_WARN("Error>>>>>>>", message);
    Fail(message, 0);
}

void BaseAPI::HandleClientSuccess() {
    const HttpClient* client = httpClient.Get();
    const std::string data = client != nullptr && client->Data ? *client->Data : std::string();
    if (data.empty()) {
        Fail("Data is empty!", 0);
        return;
    }
    const std::string text = IsEncrypted ? PayloadScrambler::eud(data) : data;
    if (text.empty()) {
        Fail("encode fail", 1);
        return;
    }
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    // False for text that is no JSON as well, since the parser then returns a discarded value. An
    // object without "code" keeps code 0 and passes as a success.
    bool readable = root.is_object();
    int64_t code = 0;
    if (readable) {
        if (auto it = root.find("code"); it != root.end()) {
            // A whole number in 32-bit range; anything else makes the reply unreadable.
            if (it->is_number_unsigned()) {
                // Tested before the signed case, because is_number_integer is true for unsigned
                // values too. A code of 2147483648 is refused here instead of being narrowed to
                // int later.
                readable = it->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
            } else if (it->is_number_integer()) {
                const int64_t value = it->get<int64_t>();
                readable = value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
            } else {
                readable = false;
            }
            if (readable) code = it->get<int64_t>();
        }
    }
    if (!readable) {
        SimpleCache::Instance().ClearCache(cacheKey_);
        Fail("Parse error", 0);
        Reg::PlatformAPI().ReportEvent("api", "parse error", "");
        return;
    }
    if (code > 0) {
        std::string message;
        if (auto it = root.find("msg"); it != root.end() && !it->is_null()) {
            // A "msg" that is no string is passed on as its JSON text, so 12 becomes "12"; a
            // missing or null one leaves the message empty.
            message = it->is_string() ? it->get<std::string>() : it->dump();
        }
        Fail(message, static_cast<int>(code));
        return;
    }
    if (IsSaveCache) {
        // Reached only after all checks, so an error reply is never stored.
        SimpleCache::Instance().SaveCache(cacheKey_, data, Expired > 0 ? Expired : SimpleCache::DEFAULT_CACHE_TIME);
    }
    if (auto onSuccess = OnSuccess) onSuccess(text);
}
