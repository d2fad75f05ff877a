/*
 * Collects helpers for text and for scene and UI objects: Base64 and MD5 conversion, short number
 * text, sorting layers, colours, image sizing and loading a picture as a sprite. Sorting calls go
 * through SortingOf, which picks the one component to act on, and colour text goes through
 * ParseHtmlColor. Setters have no effect on a null target; the decoder, the colour parser and the
 * loader report failure as an empty optional.
 */
#include "foundation/util/CorvaUtil.h"

#include <SDL_image.h>
#include <openssl/evp.h>

#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <cstdio>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteManifest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
const char* const BASE64_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives the character's index in BASE64_CHARS, so 'a' is 26 and '/' is 63. Base64Decode relies on
// -1 for everything else, '=' included.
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
    // Going through unsigned char keeps bytes from 0x80 up from being sign-extended, which would
    // set the high bits of the packed group.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(text[k])); };
    // Adding to i instead of subtracting from size() avoids unsigned wrap-around on very short
    // texts. "Man" packs to 0x4D616E, whose six-bit parts 19, 22, 5 and 46 give "TWFu".
    for (; i + 2 < text.size(); i += 3) {
        const unsigned v = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
        out += BASE64_CHARS[(v >> 18) & 63];
        out += BASE64_CHARS[(v >> 12) & 63];
        out += BASE64_CHARS[(v >> 6) & 63];
        out += BASE64_CHARS[v & 63];
    }
    // i now stands at the start of the remainder: one leftover byte fills two characters, two fill
    // three, and '=' pads the group to four.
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
    // Tested after blanks are dropped, so line-wrapped input passes; empty input also passes and
    // decodes to an empty string.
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
            // '=' counts as padding only in the last two places of the final group. Elsewhere it
            // ends up as -1 and the whole input is refused, as is a data character after a '=',
            // such as in "TQ=A".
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
        // "TQ==" gives 19 << 18 | 16 << 12 = 0x4D0000; with two paddings only the top byte, 'M',
        // is kept.
        const unsigned bits = (static_cast<unsigned>(v[0]) << 18) | (static_cast<unsigned>(v[1]) << 12) |
                              (static_cast<unsigned>(v[2]) << 6) | static_cast<unsigned>(v[3]);
        out += static_cast<char>((bits >> 16) & 0xFF);
        if (padding < 2) out += static_cast<char>((bits >> 8) & 0xFF);
        if (padding < 1) out += static_cast<char>(bits & 0xFF);
    }
    return out;
}

// The result is 32 lowercase hex digits, or an empty string after a logged failure.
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

// Values above 9999 are cut to whole thousands, not rounded: 9999 stays "9999" and 10999 becomes
// "10K". Negative values are not shortened.
std::string CorvaUtil::FormatString(int value) {
    if (value <= 9999) return std::to_string(value);
    return std::to_string(value / 1000) + "K";
}

std::string CorvaUtil::FormatString(float value) {
    // Cut towards zero; values outside int saturate instead of being undefined.
    if (!(value == value)) return FormatString(0);
    // The int maximum rounds up to 2147483648 as a float, so >= also catches the first value the
    // cast below could not hold. NaN, which is unequal to itself, has already become "0".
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
// Chooses the component that sorting calls act on. A sorting group wins and the sprite is looked
// up only without one, so at most one pointer is set. A null or dead object gives both null, which
// the setters treat as nothing to do.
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

// Returns the layer name from before the change, so a caller can restore it; an empty optional
// means there was no group or sprite to change.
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

// Both outputs are written in every case; without a group or sprite they become "Default" and 0.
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

// [SECTION] Colours and transparency

void CorvaUtil::SetAlpha(engine::Image* image, float alpha) {
    if (image == nullptr) return;
    glm::vec4 c = image->Color();
    c.a = alpha;
    image->SetColor(c);
}

void CorvaUtil::SetAlpha(engine::Text* text, float alpha) {
    if (text == nullptr) return;
    glm::vec4 c = text->Color();
    c.a = alpha;
    text->SetColor(c);
}

// Fades through the object's canvas group, which must already be there: a missing one is logged,
// not added.
void CorvaUtil::SetAlpha(engine::SceneObject* object, float alpha) {
    if (object == nullptr) return;
    auto* group = object->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        LOG_ERROR("CorvaUtil.SetAlpha: ", object->Name(), " has no canvas group");
        return;
    }
    group->SetAlpha(alpha);
}

void CorvaUtil::SetColor(engine::Image* image, glm::vec4 color, float alpha) {
    if (image == nullptr) return;
    image->SetColor(glm::vec4(color.r, color.g, color.b, alpha));
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    const char* name;
    std::array<int, 3> rgb;
};

// The colour names of HTML colour text.
constexpr NamedColor NAMED_COLORS[] = {
    {"red", {255, 0, 0}},        {"cyan", {0, 255, 255}},     {"blue", {0, 0, 255}},     {"darkblue", {0, 0, 160}},
    {"lightblue", {173, 216, 230}}, {"purple", {128, 0, 128}}, {"yellow", {255, 255, 0}}, {"lime", {0, 255, 0}},
    {"fuchsia", {255, 0, 255}},  {"white", {255, 255, 255}}, {"silver", {192, 192, 192}}, {"grey", {128, 128, 128}},
    {"black", {0, 0, 0}},        {"orange", {255, 165, 0}},  {"brown", {165, 42, 42}},  {"maroon", {128, 0, 0}},
    {"green", {0, 128, 0}},      {"olive", {128, 128, 0}},   {"navy", {0, 0, 128}},     {"teal", {0, 128, 128}},
    {"aqua", {0, 255, 255}},     {"magenta", {255, 0, 255}},
};

}  // namespace

// Accepts a colour name in any letter case, or '#' followed by 3, 4, 6 or 8 hex digits; other text
// gives an empty optional. Names and forms without alpha digits come out opaque.
std::optional<glm::vec4> CorvaUtil::ParseHtmlColor(const std::string& htmlColor) {
    if (htmlColor.empty()) return std::nullopt;
    if (htmlColor[0] != '#') {
        std::string lower;
        for (char c : htmlColor) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const NamedColor& named : NAMED_COLORS) {
            if (lower == named.name) return glm::vec4(named.rgb[0] / 255.f, named.rgb[1] / 255.f, named.rgb[2] / 255.f, 1.f);
        }
        return std::nullopt;
    }
    const std::string digits = htmlColor.substr(1);
    for (char c : digits) {
        if (HexDigit(c) < 0) return std::nullopt;
    }
    std::array<float, 4> v{0.f, 0.f, 0.f, 1.f};
    if (digits.size() == 3 || digits.size() == 4) {
        // Times 17 doubles the digit: 8 becomes 136 = 0x88 and f becomes 255, so "#f80" equals
        // "#ff8800".
        for (std::size_t i = 0; i < digits.size(); ++i) v[i] = HexDigit(digits[i]) * 17 / 255.f;
    } else if (digits.size() == 6 || digits.size() == 8) {
        for (std::size_t i = 0; i < digits.size() / 2; ++i) {
            v[i] = (HexDigit(digits[2 * i]) * 16 + HexDigit(digits[2 * i + 1])) / 255.f;
        }
    } else {
        return std::nullopt;
    }
    return glm::vec4(v[0], v[1], v[2], v[3]);
}

// The alpha argument wins over alpha digits in the text, and text that cannot be parsed paints
// black instead of leaving the image unchanged.
void CorvaUtil::SetColor(engine::Image* image, const std::string& htmlColor, float alpha) {
    if (image == nullptr) return;
    const glm::vec4 c = ParseHtmlColor(htmlColor).value_or(glm::vec4(0.f, 0.f, 0.f, 1.f));
    image->SetColor(glm::vec4(c.r, c.g, c.b, alpha));
}

void CorvaUtil::SetColor(engine::Text* text, const std::string& htmlColor, float alpha) {
    if (text == nullptr) return;
    const glm::vec4 c = ParseHtmlColor(htmlColor).value_or(glm::vec4(0.f, 0.f, 0.f, 1.f));
    text->SetColor(glm::vec4(c.r, c.g, c.b, alpha));
}

// [SECTION] Images, outlines and sprites

void CorvaUtil::AspectFitSize(engine::Image* image, float targetX, float targetY) {
    if (image == nullptr) return;
    // Must come first: the size read below has to be the picture's own, not one left by an earlier
    // fit.
    image->SetNativeSize();
    engine::RectTransform* rect = engine::RectTransform::Of(image->GetSceneObject());
    if (rect == nullptr) return;
    const glm::vec2 native = rect->SizeDelta();
    float scale = 1.f;
    // With a zero side or a zero targetY the divisions are skipped and the native size stays.
    if (native.x > 0.f && native.y > 0.f && targetY != 0.f) {
        // The width-to-height ratios decide which side limits the picture. A 200x100 picture in
        // 100x100 has ratio 2 against 1, so the width limits it: scale 0.5, size 100x50. A 100x200
        // one is limited by its height and ends at 50x100.
        scale = native.x / native.y < targetX / targetY ? targetY / native.y : targetX / native.x;
    }
    rect->SetSizeDelta(native * scale);
}

// Splits one wide outline into several narrow ones: the existing outline is capped at 2 and
// outlines of 1 in the same colour are added for the rest.
void CorvaUtil::AdjustOutline(engine::Text* text) {
    if (text == nullptr) return;
    engine::SceneObject* object = text->GetSceneObject();
    auto* outline = object->GetComponent<engine::Outline>();
    if (outline == nullptr) return;
    const glm::vec2 offset = outline->EffectDistance();
    const float m = std::max(std::fabs(offset.x), std::fabs(offset.y));
    if (m > 2.f) outline->SetEffectDistance(glm::vec2(2.f, -2.f));
    const glm::vec4 color = outline->EffectColor();
    // One extra outline for each started unit above 2: m = 4.5 runs k = 0, 1, 2 and adds three,
    // while m up to 2 adds none.
    for (int k = 0; static_cast<float>(k) < m - 2.f; ++k) {
        auto* extra = object->AddComponent<engine::Outline>();
        extra->SetEffectDistance(glm::vec2(1.f, -1.f));
        extra->SetEffectColor(color);
    }
}

// Decodes the picture only to prove it is an image and to read its size and format; the pixels are
// freed and the SpriteInfo points to the file. hasAlpha decides only whether a picture without an
// alpha channel logs a warning.
std::optional<engine::SpriteInfo> CorvaUtil::LoadTexture2DToSprite(const std::string& path, bool hasAlpha) {
    if (!engine::Resources::IsValidPath(path)) {
        LOG_ERROR("CorvaUtil.LoadTexture2DToSprite: refused resource path \"", path, "\"");
        return std::nullopt;
    }
    std::filesystem::path file;
    // The first existing file wins, so a .png hides a .jpg of the same name.
    for (const char* extension : {".png", ".jpg", ".bytes"}) {
        std::error_code ec;
        const std::filesystem::path candidate = engine::Resources::Root() / (path + extension);
        // The error_code overload gives false instead of throwing when a candidate cannot be
        // examined.
        if (std::filesystem::is_regular_file(candidate, ec)) {
            file = candidate;
            break;
        }
    }
    if (file.empty()) {
        LOG_ERROR("CorvaUtil.LoadTexture2DToSprite: no image resource ", path);
        return std::nullopt;
    }
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (surface == nullptr) {
        LOG_ERROR("CorvaUtil.LoadTexture2DToSprite: ", file.string(), " is not an image: ", IMG_GetError());
        return std::nullopt;
    }
    // Read before SDL_FreeSurface, since the format belongs to the surface.
    const bool pictureHasAlpha = SDL_ISPIXELFORMAT_ALPHA(surface->format->format);
    engine::SpriteInfo info;
    info.name = path;
    info.file = file;
    info.size = glm::vec2(static_cast<float>(surface->w), static_cast<float>(surface->h));
    info.pivot = glm::vec2(0.5f);
    info.pixelsPerUnit = 100.f;
    SDL_FreeSurface(surface);
    if (hasAlpha && !pictureHasAlpha) LOG_WARN("CorvaUtil.LoadTexture2DToSprite: ", path, " has no transparency");
    // Reached only after the image has loaded, so a failed load leaves the manifest unchanged.
    engine::SpriteManifest::Register(info);
    return info;
}
