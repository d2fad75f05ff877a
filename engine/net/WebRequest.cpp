/*
 * Runs HTTP requests on libcurl's multi interface without blocking the frame. Send checks the
 * address and headers, fills a Transfer with curl options and gives it to the process-wide pump,
 * whose frame hook exists while transfers are active. Poll drives the sockets, turns each finished
 * transfer into a status code and error text, takes it out of the multi handle and calls Finish on
 * its owner. The owner holds the Transfer and the pump keeps a plain pointer, so a Transfer must
 * leave the pump before it is freed.
 */
#include "engine/net/WebRequest.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {

// [SECTION] Transfer: the libcurl side of one sent request
struct WebRequest::Transfer {
    // Plain back pointer, valid because the owner's destructor removes the transfer from the pump
    // first.
    WebRequest* owner = nullptr;
    std::string* body = nullptr;  // the owner's
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    curl_slist* resolveList = nullptr;
    curl_mime* mime = nullptr;
    bool loopbackOnly = false;
    // Set by WriteBody so that Poll can tell an oversized reply from other write errors, which
    // share one curl code.
    bool overCap = false;
    std::size_t cap = 0;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the mime data and both lists.
    ~Transfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (mime != nullptr) curl_mime_free(mime);
        if (headerList != nullptr) curl_slist_free_all(headerList);
        if (resolveList != nullptr) curl_slist_free_all(resolveList);
    }
};

// [SECTION] The pump: one multi handle for the process, polled by a frame hook
class WebRequestPump {
public:
    static WebRequestPump& Get() {
        // Leaked: the frame hook (held by the engine) may outlive static destruction.
        static WebRequestPump* pump = new WebRequestPump();
        return *pump;
    }

    // The multi handle is made on the first request and kept for later ones. On false the transfer
    // was not recorded, so the caller can free it without calling Remove.
    bool Add(WebRequest::Transfer* transfer) {
        if (multi_ == nullptr) multi_ = curl_multi_init();
        if (multi_ == nullptr || curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK) return false;
        active_.push_back(transfer);
        EnsureHook();
        return true;
    }

    // Takes the transfer out of the multi handle; the caller frees it.
    void Remove(WebRequest::Transfer* transfer) {
        auto it = std::find(active_.begin(), active_.end(), transfer);
        if (it == active_.end()) return;
        active_.erase(it);
        curl_multi_remove_handle(multi_, transfer->easy);
        if (active_.empty()) RemoveHook();
    }

    // Never blocks: curl_multi_perform does what the sockets allow now.
    void Poll() {
        if (multi_ == nullptr || active_.empty()) return;
        int running = 0;
        curl_multi_perform(multi_, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            WebRequest::Transfer* transfer = nullptr;
            // Send stored the Transfer pointer as the handle's private data; this is the way back
            // from curl's handle to the request.
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
            if (transfer == nullptr) continue;
            long code = 0;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &code);
            std::string error;
            if (msg->data.result != CURLE_OK) {
                // The cap is tested first because its message is more useful than curl's.
                // WriteBody sets overCap when received bytes pass the cap, while curl reports
                // CURLE_FILESIZE_EXCEEDED when the announced length is already too large.
                if (transfer->overCap || msg->data.result == CURLE_FILESIZE_EXCEEDED) {
                    error = "reply larger than " + std::to_string(transfer->cap) + " bytes";
                } else if (transfer->errorBuffer[0] != '\0') {
                    error = transfer->errorBuffer;
                } else {
                    error = curl_easy_strerror(msg->data.result);
                }
            } else if (code >= 400) {
                // The exchange itself worked, but a status of 400 or more counts as a failure: a
                // 404 gives "HTTP 404", while a 302 leaves the error empty and succeeds.
                error = "HTTP " + std::to_string(code);
            }
            WebRequest* owner = transfer->owner;
            // The message belongs to curl and does not survive removing the handle, so the code
            // and error text are copied out before this. Finish must come after, since it destroys
            // the easy handle.
            Remove(transfer);
            owner->Finish(code, std::move(error));  // frees the transfer
        }
    }

    void CancelAll() {
        // Works on a copy because Remove erases from active_ during the loop.
        std::vector<WebRequest::Transfer*> active = active_;
        for (WebRequest::Transfer* transfer : active) {
            WebRequest* owner = transfer->owner;
            Remove(transfer);
            owner->Finish(0, "cancelled");
        }
    }

    std::size_t ActiveCount() const { return active_.size(); }

    bool loopbackOnly = false;
    std::vector<std::string> pins;

private:
    // Held by the hook's closure, so its destructor runs when the engine drops the hook by itself.
    // It then clears hookId_, and the next EnsureHook installs a new hook instead of trusting a
    // dead id. The id comparison keeps an old token from clearing a newer hook's id.
    struct HookToken {
        uint64_t id = 0;
        ~HookToken() {
            if (Get().hookId_ == id) Get().hookId_ = 0;
        }
    };

    WebRequestPump() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // The reset callback ends the transfers under way as "cancelled" and returns both test
        // settings to their defaults.
        ProcessState::Register("engine.WebRequest", [] {
            WebRequestPump& pump = Get();
            pump.CancelAll();
            pump.loopbackOnly = false;
            pump.pins.clear();
        });
    }

    void EnsureHook() {
        if (hookId_ != 0) return;
        // Shared so that copies of the closure hold one token, and it dies with the last copy.
        auto token = std::make_shared<HookToken>();
        token->id = Engine::AddFrameHook(FramePhase::Input, [token] { Get().Poll(); });
        hookId_ = token->id;
    }
    void RemoveHook() {
        if (hookId_ == 0) return;
        uint64_t id = hookId_;
        hookId_ = 0;
        Engine::RemoveFrameHook(id);
    }

    CURLM* multi_ = nullptr;
    std::vector<WebRequest::Transfer*> active_;
    uint64_t hookId_ = 0;
};

namespace {

bool IsLoopbackHost(const std::string& host) {
    std::string lower(host);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "localhost" || lower == "[::1]") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, lower.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    return false;
}

// Judges the numeric address of a connection, whatever name led to it.
bool IsLoopbackAddress(const curl_sockaddr* address) {
    if (address->family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&address->addr);
        return (ntohl(in->sin_addr.s_addr) >> 24) == 127;
    }
    if (address->family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&address->addr);
        if (IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr)) return true;
        return IN6_IS_ADDR_V4MAPPED(&in6->sin6_addr) && in6->sin6_addr.s6_addr[12] == 127;
    }
    return false;
}

// curl calls this with the resolved address before connecting. That closes the gap left by the
// text check: a "localhost" that resolves or is pinned to another machine gets no socket here.
curl_socket_t OpenSocket(void* clientp, curlsocktype, curl_sockaddr* address) {
    auto* transfer = static_cast<WebRequest::Transfer*>(clientp);
    if (transfer->loopbackOnly && !IsLoopbackAddress(address)) {
        std::snprintf(transfer->errorBuffer, sizeof transfer->errorBuffer, "refused: not a loopback address");
        return CURL_SOCKET_BAD;
    }
    return ::socket(address->family, address->socktype, address->protocol);
}

// curl may deliver the body in many pieces, so the cap is tested against the running total before
// appending. With a cap of 1000 and 900 bytes held, a piece of 100 still fits and one of 101
// aborts.
size_t WriteBody(char* data, size_t size, size_t count, void* userdata) {
    auto* transfer = static_cast<WebRequest::Transfer*>(userdata);
    const size_t bytes = size * count;
    std::string& body = *transfer->body;
    if (body.size() + bytes > transfer->cap) {
        transfer->overCap = true;
        return 0;  // aborts the transfer (CURLE_WRITE_ERROR)
    }
    body.append(data, bytes);
    return bytes;
}

struct UrlParts {
    std::string scheme, host;
    bool ok = false;
};

// Uses curl's own parser, so the scheme and host that Send checks are read the way the transfer
// will read them. Without flags it guesses no scheme, so "host/path" fails and ok stays false.
UrlParts ParseUrl(const std::string& url) {
    UrlParts parts;
    CURLU* handle = curl_url();
    if (handle == nullptr) return parts;
    if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            parts.scheme = scheme;
            parts.host = host;
            parts.ok = true;
        }
        // Freed on both outcomes, since the scheme may have been allocated when the host failed; a
        // null pointer is fine here.
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(handle);
    return parts;
}

}  // namespace

// [SECTION] WebRequest
WebRequest::WebRequest(WebRequestMethod method, std::string url) : method_(method), url_(std::move(url)) {}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::unique_ptr<WebRequest>(new WebRequest(WebRequestMethod::Get, std::move(url)));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    std::unique_ptr<WebRequest> request(new WebRequest(WebRequestMethod::Post, std::move(url)));
    request->payload_ = std::move(body);
    return request;
}

std::unique_ptr<WebRequest> WebRequest::PostMultipart(std::string url, std::vector<MultipartSection> sections) {
    std::unique_ptr<WebRequest> request(new WebRequest(WebRequestMethod::Post, std::move(url)));
    request->sections_ = std::move(sections);
    // Marks the body as multipart even when the section list is empty, so Send does not fall back
    // to the raw payload.
    request->multipart_ = true;
    return request;
}

std::unique_ptr<WebRequest> WebRequest::Put(std::string url, std::string body) {
    std::unique_ptr<WebRequest> request(new WebRequest(WebRequestMethod::Put, std::move(url)));
    request->payload_ = std::move(body);
    return request;
}

WebRequest::~WebRequest() {
    // The easy handle has to leave the multi handle before the member's destructor cleans it up.
    // After Finish the pointer is null and nothing is left to cancel.
    if (transfer_) WebRequestPump::Get().Remove(transfer_.get());
}

void WebRequest::SetHeader(std::string name, std::string value) {
    for (auto& header : headers_) {
        // Names are matched byte for byte, and a replaced header keeps its original place in the
        // order.
        if (header.first == name) {
            header.second = std::move(value);
            return;
        }
    }
    headers_.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetTimeoutSeconds(double seconds) { timeoutSeconds_ = seconds; }
void WebRequest::SetMaxReplyBytes(std::size_t bytes) { maxReplyBytes_ = bytes; }

bool WebRequest::IsHeaderSafe(const std::string& name, const std::string& value) {
    // The length 3 is given explicitly so that the NUL becomes part of the searched set instead of
    // ending the literal.
    auto bad = [](const std::string& text) { return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos; };
    return !name.empty() && !bad(name) && !bad(value);
}

std::string WebRequest::RedactedUrl(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

std::size_t WebRequest::ActiveCount() { return WebRequestPump::Get().ActiveCount(); }
// Send copies this flag into each Transfer, so a change affects later requests and not those under
// way.
void WebRequest::SetLoopbackOnly(bool loopbackOnly) { WebRequestPump::Get().loopbackOnly = loopbackOnly; }
void WebRequest::PinHost(std::string hostPortAddress) { WebRequestPump::Get().pins.push_back(std::move(hostPortAddress)); }

// The one place where a request becomes done, for success, failure, refusal and cancelling alike.
// Freeing the transfer first ends curl's use of body_.
void WebRequest::Finish(long responseCode, std::string error) {
    transfer_.reset();
    done_ = true;
    responseCode_ = responseCode;
    error_ = std::move(error);
    // Drops a partly received body, and also the page that came with an HTTP error status.
    if (!error_.empty()) body_.clear();
}

bool WebRequest::Send() {
    if (sent_) {
        LOG_WARN("WebRequest: ", RedactedUrl(url_), " was already sent");
        return false;
    }
    // Set before the checks, so a refused request counts as sent and cannot be tried again.
    sent_ = true;
    WebRequestPump& pump = WebRequestPump::Get();

    // Logs and records the same reason, and returns false so that each check can end Send in one
    // statement.
    auto refuse = [&](const std::string& why) {
        LOG_ERROR("WebRequest: refused ", RedactedUrl(url_), ": ", why);
        Finish(0, "refused: " + why);
        return false;
    };

    const UrlParts parts = ParseUrl(url_);
    if (!parts.ok) return refuse("not a valid address");
    const bool plainHttp = parts.scheme == "http";
    if (parts.scheme != "https" && !plainHttp) return refuse("only https is allowed");
    if (plainHttp && !IsLoopbackHost(parts.host)) return refuse("plain http only to a loopback host");
    for (const auto& [name, value] : headers_) {
        if (!IsHeaderSafe(name, value)) return refuse("header name or value holds a line break or NUL");
    }

    auto transfer = std::make_unique<Transfer>();
    transfer->owner = this;
    // curl writes straight into the request's own string, which outlives the transfer.
    transfer->body = &body_;
    transfer->cap = maxReplyBytes_;
    // Plain http always gets the address check at connect time; https gets it when the
    // process-wide flag is set.
    transfer->loopbackOnly = plainHttp || pump.loopbackOnly;
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr) return refuse("no transfer handle");
    CURL* easy = transfer->easy;

    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // cancelling never waits for a name lookup
    // Limits curl to the scheme that was just checked.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, plainHttp ? "http" : "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Through a proxy, OpenSocket would see the proxy's address and not the target's.
    if (transfer->loopbackOnly) curl_easy_setopt(easy, CURLOPT_PROXY, "");  // never through a proxy
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &OpenSocket);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // Lets curl fail early when the server announces a longer body; WriteBody covers replies that
    // announce no length.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxReplyBytes_));
    if (timeoutSeconds_ > 0.0) {
        // Rounded up because curl takes 0 as no limit: 0.0004 seconds becomes 1 ms, not 0.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(timeoutSeconds_ * 1000.0)));
    }
    for (const std::string& pin : pump.pins) transfer->resolveList = curl_slist_append(transfer->resolveList, pin.c_str());
    // curl keeps the pointer and does not copy the list, so the Transfer owns it until the easy
    // handle is gone.
    if (transfer->resolveList != nullptr) curl_easy_setopt(easy, CURLOPT_RESOLVE, transfer->resolveList);

    switch (method_) {
        case WebRequestMethod::Get:
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            break;
        case WebRequestMethod::Post:
            if (multipart_) {
                transfer->mime = curl_mime_init(easy);
                for (const MultipartSection& section : sections_) {
                    curl_mimepart* part = curl_mime_addpart(transfer->mime);
                    curl_mime_name(part, section.name.c_str());
                    // The explicit size lets section data contain NUL bytes, and curl makes its
                    // own copy.
                    curl_mime_data(part, section.data.data(), section.data.size());
                    if (!section.fileName.empty()) curl_mime_filename(part, section.fileName.c_str());
                    if (!section.contentType.empty()) curl_mime_type(part, section.contentType.c_str());
                }
                curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer->mime);
            } else {
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
                // The size is given because the payload may contain NUL bytes. curl does not copy
                // POSTFIELDS, so payload_ must stay unchanged until the transfer ends.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(payload_.size()));
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, payload_.data());
            }
            break;
        case WebRequestMethod::Put:
            // POSTFIELDS below makes curl send a POST with a body; this replaces just the method
            // word in the request line.
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(payload_.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, payload_.data());
            break;
    }

    for (const auto& [name, value] : headers_) {
        // In curl's list format "Name:" with nothing after it removes a header, while "Name;"
        // sends it with an empty value. So X-Flag with no value is passed as "X-Flag;".
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->headerList = curl_slist_append(transfer->headerList, line.c_str());
    }
    transfer->headerList = curl_slist_append(transfer->headerList, "Expect:");  // no 100-continue round trip
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);

    // Moving the unique_ptr leaves the Transfer at the same address, so the pointers already given
    // to curl stay valid.
    transfer_ = std::move(transfer);
    if (!pump.Add(transfer_.get())) {
        // Add recorded nothing, so the transfer can be freed here without going through Remove.
        transfer_.reset();
        return refuse("the transfer could not be started");
    }
    return true;
}

}  // namespace engine
