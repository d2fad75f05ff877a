#pragma once
// [SECTION] HttpClientBuilder
// Describes one request of the web API: address, path segments, query parameters, headers, body,
// method and content type. Calls chain:
//
//     HttpClientBuilder().Path("config/tssca").Param("vid", vid).ContentType("application/json");
//
// Names and values of parameters, and path segments, are percent-encoded by Build (unreserved
// characters kept; "/" kept in a path segment). A second parameter or header of one name is logged and
// dropped; the first stays.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebRequest.h"
#include "platform/web/HttpMethod.h"

class HttpClientBuilder {
public:
    HttpClientBuilder();  // the game's API server (WebApiConfig)
    explicit HttpClientBuilder(std::string baseUrl);

    HttpClientBuilder& Path(std::string path);
    HttpClientBuilder& Param(std::string key, std::string value);
    HttpClientBuilder& Param(std::string key, long long value);
    HttpClientBuilder& Header(std::string field, std::string value);
    HttpClientBuilder& Body(std::string body);
    HttpClientBuilder& Bytes(std::string bytes);
    HttpClientBuilder& Method(HttpMethod method);
    HttpClientBuilder& ContentType(std::string contentType);
    HttpClientBuilder& MultiPartBody(engine::MultipartSection section);

    // The request address: baseUrl, "/" and each path segment, then "?" and the parameters joined by
    // "&" when there is at least one. With isIgnoreVid the parameter "vid" is left out (the "?" stays).
    std::string Build(bool isIgnoreVid) const;

    // Percent-encoding of everything but A-Z a-z 0-9 - . _ ~ (and "/" when keepSlash).
    static std::string Escape(const std::string& text, bool keepSlash = false);

    std::string baseUrl;
    std::vector<std::string> paths;
    std::vector<std::pair<std::string, std::string>> parameters;  // insertion order
    std::vector<std::pair<std::string, std::string>> headers;     // insertion order
    std::optional<std::string> body;
    std::vector<engine::MultipartSection> multiPartBodyData;
    std::optional<std::string> uploadBytes;
    HttpMethod httpMethod = HttpMethod::Get;
    std::string contentType = "application/json";
};
