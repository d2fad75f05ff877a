/*
 * Collects the parts of a request through chained setters and turns them into an address with
 * Build(). The setters store text as given; escaping happens in Build(), so callers pass raw names
 * and values, not encoded ones. HttpClient::Send reads the remaining public fields directly.
 */
#include "platform/web/HttpClientBuilder.h"

#include "engine/core/Log.h"
#include "foundation/platform/WebApiConfig.h"

namespace {

// Names are compared exactly, so "vid" and "Vid" are two entries. key and value are moved only
// after the search, which leaves key intact for the log line.
bool AddOnce(std::vector<std::pair<std::string, std::string>>& list, std::string key, std::string value,
             const char* what) {
    for (const auto& entry : list) {
        if (entry.first == key) {
            LOG_WARN("HttpClientBuilder: a second ", what, " \"", key, "\" is dropped");
            return false;
        }
    }
    list.emplace_back(std::move(key), std::move(value));
    return true;
}

}  // namespace

// The address is copied when the builder is made; a later change of the configuration does not
// reach it.
HttpClientBuilder::HttpClientBuilder() : baseUrl(WebApiConfig::Current().baseUrl) {}
HttpClientBuilder::HttpClientBuilder(std::string url) : baseUrl(std::move(url)) {}

HttpClientBuilder& HttpClientBuilder::Path(std::string path) {
    paths.push_back(std::move(path));
    return *this;
}

HttpClientBuilder& HttpClientBuilder::Param(std::string key, std::string value) {
    AddOnce(parameters, std::move(key), std::move(value), "parameter");
    return *this;
}

HttpClientBuilder& HttpClientBuilder::Param(std::string key, long long value) {
    return Param(std::move(key), std::to_string(value));
}

HttpClientBuilder& HttpClientBuilder::Header(std::string field, std::string value) {
    AddOnce(headers, std::move(field), std::move(value), "header");
    return *this;
}

HttpClientBuilder& HttpClientBuilder::Body(std::string text) {
    body = std::move(text);
    return *this;
}

HttpClientBuilder& HttpClientBuilder::Bytes(std::string bytes) {
    uploadBytes = std::move(bytes);
    return *this;
}

HttpClientBuilder& HttpClientBuilder::Method(HttpMethod method) {
    httpMethod = method;
    return *this;
}

HttpClientBuilder& HttpClientBuilder::ContentType(std::string type) {
    contentType = std::move(type);
    return *this;
}

HttpClientBuilder& HttpClientBuilder::MultiPartBody(engine::MultipartSection section) {
    multiPartBodyData.push_back(std::move(section));
    return *this;
}

std::string HttpClientBuilder::Escape(const std::string& text, bool keepSlash) {
    static const char* HEX = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // unsigned char keeps bytes above 127 positive, so c >> 4 stays within HEX. A space (0x20)
    // becomes "%20", and the UTF-8 bytes C3 A9 become "%C3%A9".
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~' || (keepSlash && c == '/');
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

std::string HttpClientBuilder::Build(bool isIgnoreVid) const {
    std::string url = baseUrl;
    for (const std::string& path : paths) {
        url += '/';
        // "config/tssca" keeps its slash and so may hold several segments; in a parameter the
        // slash becomes "%2F".
        url += Escape(path, true);
    }
    if (!parameters.empty()) {
        url += '?';
        // A flag instead of the position, since the skipped "vid" may come first: vid=1, a=2 with
        // isIgnoreVid gives "?a=2", not "?&a=2".
        bool first = true;
        for (const auto& [key, value] : parameters) {
            if (isIgnoreVid && key == "vid") continue;
            if (!first) url += '&';
            first = false;
            url += Escape(key);
            url += '=';
            url += Escape(value);
        }
    }
    return url;
}
