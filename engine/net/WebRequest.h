#pragma once
// [SECTION] WebRequest
// One HTTP exchange over libcurl, driven by the engine's frame loop: Send() hands the transfer to the
// one process-wide multi handle, which a frame hook (Input phase) polls without blocking once per
// frame; IsDone() turns true in the frame the exchange ended. Destroying the request cancels its
// transfer at once: no callback exists, so nothing runs afterwards.
//
// Rules every request follows (no option turns them off):
//   - https, or plain http to a loopback host only (127.0.0.0/8, ::1, "localhost"; the address actually
//     connected to is checked too); any other scheme is refused before anything is sent;
//   - TLS peer and host verification on; redirects are not followed (a 3xx is the answer);
//   - a reply body larger than MaxReplyBytes fails the request;
//   - header names and values holding CR, LF or NUL (or an empty name) refuse the request;
//   - never verbose; the log names the address without its query.
//
//     auto request = WebRequest::Get("https://host/path");
//     request->SetTimeoutSeconds(15);
//     request->Send();
//     ... frames later: if (request->IsDone()) use request->ResponseCode(), Body(), Error()
//
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One part of a multipart/form-data body.
struct MultipartSection {
    std::string name;
    std::string data;         // bytes as they are
    std::string fileName;     // empty: a plain field
    std::string contentType;  // empty: the library's default
};

enum class WebRequestMethod { Get, Post, Put };

class WebRequest {
public:
    static constexpr std::size_t DEFAULT_MAX_REPLY_BYTES = 1024 * 1024;

    // [SECTION] Making one
    static std::unique_ptr<WebRequest> Get(std::string url);
    static std::unique_ptr<WebRequest> Post(std::string url, std::string body);  // raw bytes
    static std::unique_ptr<WebRequest> PostMultipart(std::string url, std::vector<MultipartSection> sections);
    static std::unique_ptr<WebRequest> Put(std::string url, std::string body);

    ~WebRequest();  // cancels a transfer under way
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // [SECTION] Settings (before Send)
    void SetHeader(std::string name, std::string value);  // sent in the order set; a repeat replaces
    void SetTimeoutSeconds(double seconds);               // whole exchange; <= 0: no limit
    void SetMaxReplyBytes(std::size_t bytes);

    // [SECTION] Running
    // Starts the transfer. False when refused (bad address or header) or already sent: the request is
    // then done at once with Error() saying why and nothing was sent.
    bool Send();
    bool IsSent() const { return sent_; }
    bool IsDone() const { return done_; }

    // [SECTION] Outcome (valid once done)
    bool Succeeded() const { return done_ && error_.empty(); }  // transport ok and status below 400
    long ResponseCode() const { return responseCode_; }         // 0 when no answer came
    const std::string& Body() const { return body_; }           // empty after a failure
    const std::string& Error() const { return error_; }         // empty on success

    WebRequestMethod Method() const { return method_; }
    const std::string& Url() const { return url_; }
    const std::vector<std::pair<std::string, std::string>>& Headers() const { return headers_; }

    // [SECTION] Checks used by Send (exposed for callers that check before building a request)
    static bool IsHeaderSafe(const std::string& name, const std::string& value);
    // "scheme://host/path" without query or fragment, for logs.
    static std::string RedactedUrl(const std::string& url);

    // [SECTION] Process-wide
    static std::size_t ActiveCount();  // transfers under way
    // Tests: every connection is refused unless it goes to a loopback address. Cleared by
    // ProcessState::ResetAll.
    static void SetLoopbackOnly(bool loopbackOnly);
    // Tests: pin a host name to an address ("host:port:address", libcurl's resolve form) so that no
    // name server is asked. Cleared by ProcessState::ResetAll.
    static void PinHost(std::string hostPortAddress);

    // Internal, for the pump.
    struct Transfer;

private:
    WebRequest(WebRequestMethod method, std::string url);
    void Finish(long responseCode, std::string error);
    friend struct Transfer;
    friend class WebRequestPump;

    WebRequestMethod method_;
    std::string url_;
    std::string payload_;
    std::vector<MultipartSection> sections_;
    bool multipart_ = false;
    std::vector<std::pair<std::string, std::string>> headers_;
    double timeoutSeconds_ = 0.0;
    std::size_t maxReplyBytes_ = DEFAULT_MAX_REPLY_BYTES;

    bool sent_ = false;
    bool done_ = false;
    long responseCode_ = 0;
    std::string body_;
    std::string error_;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace engine
