#include "foundation/util/CorvaUtil.h"

#include <openssl/evp.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace {
const char* const BASE64_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string CorvaUtil::Base64Encode(const std::string& text) {
    std::string out;
    out.reserve((text.size() + 2) / 3 * 4);
    std::size_t i = 0;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(text[k])); };
    for (; i + 2 < text.size(); i += 3) {
        const unsigned v = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
        out += BASE64_CHARS[(v >> 18) & 63];
        out += BASE64_CHARS[(v >> 12) & 63];
        out += BASE64_CHARS[(v >> 6) & 63];
        out += BASE64_CHARS[v & 63];
    }
    if (i + 1 == text.size()) {
        const unsigned v = byte(i) << 16;
        out += BASE64_CHARS[(v >> 18) & 63];
        out += BASE64_CHARS[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == text.size()) {
        const unsigned v = (byte(i) << 16) | (byte(i + 1) << 8);
        out += BASE64_CHARS[(v >> 18) & 63];
        out += BASE64_CHARS[(v >> 12) & 63];
        out += BASE64_CHARS[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> CorvaUtil::Base64Decode(const std::string& base64) {
    // Blanks are skipped; otherwise only whole groups of four with at most two '=' at the end.
    std::string clean;
    for (char c : base64) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
    }
    if (clean.size() % 4 != 0) {
        LOG_ERROR("Base64Decode: input is not Base64 (length)");
        return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 0; i < clean.size(); i += 4) {
        int v[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = clean[i + static_cast<std::size_t>(k)];
            const bool last = i + 4 == clean.size();
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++padding;
                continue;
            }
            v[k] = padding > 0 ? -1 : Base64Value(c);
            if (v[k] < 0) {
                LOG_ERROR("Base64Decode: input is not Base64");
                return std::nullopt;
            }
        }
        const unsigned bits = (static_cast<unsigned>(v[0]) << 18) | (static_cast<unsigned>(v[1]) << 12) |
                              (static_cast<unsigned>(v[2]) << 6) | static_cast<unsigned>(v[3]);
        out += static_cast<char>((bits >> 16) & 0xFF);
        if (padding < 2) out += static_cast<char>((bits >> 8) & 0xFF);
        if (padding < 1) out += static_cast<char>(bits & 0xFF);
    }
    return out;
}

std::string CorvaUtil::Md5Sum(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        LOG_ERROR("Md5Sum: digest failed");
        return {};
    }
    std::string out;
    char hex[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(hex, sizeof hex, "%02x", digest[i]);
        out += hex;
    }
    return out;
}

std::string CorvaUtil::FormatString(int value) {
    if (value <= 9999) return std::to_string(value);
    return std::to_string(value / 1000) + "K";
}

std::string CorvaUtil::FormatString(float value) {
    // Cut towards zero; values outside int saturate instead of being undefined.
    if (!(value == value)) return FormatString(0);
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return FormatString(std::numeric_limits<int>::max());
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return FormatString(std::numeric_limits<int>::min());
    return FormatString(static_cast<int>(value));
}

void CorvaUtil::SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer == nullptr || !renderer->IsAlive()) return;
    glm::vec4 color = renderer->Color();
    color.a = alpha;
    renderer->SetColor(color);
}

void CorvaUtil::SetColor(engine::SpriteRenderer* renderer, glm::vec4 color, float alpha) {
    if (renderer == nullptr || !renderer->IsAlive()) return;
    renderer->SetColor({color.r, color.g, color.b, alpha});
}

namespace {
// The sorting group of the object, else its sprite renderer; both null when it has neither.
struct SortingTarget {
    engine::SortingGroup* group = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
};
SortingTarget SortingOf(engine::SceneObject* object) {
    SortingTarget t;
    if (object == nullptr || !object->IsAlive()) return t;
    t.group = object->GetComponent<engine::SortingGroup>();
    if (t.group == nullptr) t.sprite = object->GetComponent<engine::SpriteRenderer>();
    return t;
}
}  // namespace

void CorvaUtil::SetSortingOrder(engine::SceneObject* object, int order) {
    const SortingTarget t = SortingOf(object);
    if (t.group != nullptr) t.group->SetSortingOrder(order);
    if (t.sprite != nullptr) t.sprite->SetSortingOrder(order);
}

std::optional<std::string> CorvaUtil::SetSortingLayer(engine::SceneObject* object, const std::string& layerName) {
    const SortingTarget t = SortingOf(object);
    if (t.group != nullptr) {
        std::string previous = t.group->SortingLayerName();
        t.group->SetSortingLayerName(layerName);
        return previous;
    }
    if (t.sprite != nullptr) {
        std::string previous = t.sprite->SortingLayerName();
        t.sprite->SetSortingLayerName(layerName);
        return previous;
    }
    return std::nullopt;
}

std::optional<std::string> CorvaUtil::SetSortingLayerAndOrder(engine::SceneObject* object,
                                                              const std::string& layerName, int order) {
    std::optional<std::string> previous = SetSortingLayer(object, layerName);
    if (previous) SetSortingOrder(object, order);
    return previous;
}

void CorvaUtil::GetSortingLayerAndOrder(engine::SceneObject* object, std::string& layerName, int& order) {
    const SortingTarget t = SortingOf(object);
    if (t.group != nullptr) {
        layerName = t.group->SortingLayerName();
        order = t.group->SortingOrder();
    } else if (t.sprite != nullptr) {
        layerName = t.sprite->SortingLayerName();
        order = t.sprite->SortingOrder();
    } else {
        layerName = "Default";
        order = 0;
    }
}
