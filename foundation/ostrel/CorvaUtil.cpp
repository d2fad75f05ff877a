/*
 * Stateless helpers that convert text, test geometry, fade particles and query the pointer and the
 * network. The MD5, Bezier, sprite loading and colour setting calls pass straight on to
 * ::CorvaUtil or Utils, so their behaviour is decided there. The two text parsers log bad input
 * and refuse it as a whole, one with black and the other with nullopt. ToListString and ToIntQueue
 * undo each other for a queue that has items, but the empty text made from an empty queue is
 * refused on the way back.
 */
#include "foundation/ostrel/CorvaUtil.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteManifest.h"
#include "engine/ui/EventSystem.h"
#include "engine/tween/Tweens.h"
#include "foundation/util/CorvaUtil.h"
#include "foundation/util/Utils.h"

namespace Ostrel {

void CorvaUtil::SetActive(engine::Component* component, bool active) {
    // A destroyed component can still have a non-null pointer, so both tests must pass before its
    // scene object is reached.
    if (component == nullptr || !component->IsAlive()) return;
    component->GetSceneObject()->SetActive(active);
}

glm::vec4 CorvaUtil::FormatColor(const std::string& hex) {
    char* end = nullptr;
    // strtoul reports overflow only through errno and leaves it alone on success, so a stale value
    // has to be cleared first.
    errno = 0;
    const unsigned long value = hex.empty() ? 0 : std::strtoul(hex.c_str(), &end, 16);
    if (hex.empty() || errno != 0 || end == nullptr || *end != '\0') {
        LOG_ERROR("FormatColor: not a hexadecimal colour: ", hex);
        return {0.f, 0.f, 0.f, 1.f};
    }
    // Each channel is one byte scaled to 0..1: "FF8000" gives r 255/255 = 1, g 128/255 = about 0.5
    // and b 0. Bits above the third byte are dropped, so "80FF8000" gives the same colour.
    const float r = static_cast<float>((value >> 16) & 0xFF) / 255.f;
    const float g = static_cast<float>((value >> 8) & 0xFF) / 255.f;
    const float b = static_cast<float>(value & 0xFF) / 255.f;
    return {r, g, b, 1.f};
}

bool CorvaUtil::PtInPolygon(glm::vec2 p, const std::vector<glm::vec2>& polygon) {
    int crossings = 0;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = polygon[i];
        // The modulo joins the last point back to the first, so callers need not repeat the first
        // point. An empty polygon never enters the loop and yields false.
        const glm::vec2 b = polygon[(i + 1) % n];
        if (std::abs(a.y - b.y) < 0.05f) continue;
        // The lower end counts and the upper end does not, so a ray through a vertex shared by a
        // rising pair of edges crosses once, not twice.
        if (p.y < std::min(a.y, b.y) || p.y >= std::max(a.y, b.y)) continue;
        // The x where the edge meets the point's height; only crossings to the right count. For a
        // (0,0), b (4,2) and p (1,1) it is 1 * 4 / 2 + 0 = 2, and 1 < 2 adds a crossing.
        const float x = (p.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x;
        if (p.x < x) ++crossings;
    }
    return crossings % 2 == 1;
}

engine::Tween CorvaUtil::DoFade(engine::ParticleSystem* particle, float alpha, float duration) {
    if (particle == nullptr || !particle->IsAlive()) return {};
    // The fresh module replaces whatever colour fade the system had, so the tween starts from
    // plain white at alpha 1.
    engine::ColorOverLifetime module;
    module.enabled = true;
    module.from = glm::vec4(1.f);
    module.to = glm::vec4(1.f);
    particle->SetColorOverLifetime(module);
    const engine::Ref<engine::ParticleSystem> ref(particle);
    return engine::Tweens::Virtual(1.f, alpha, duration,
                                   [ref](float value) {
                                       engine::ParticleSystem* p = ref.Get();
                                       if (p == nullptr) return;
                                       // Reads the module back on every step and changes only the
                                       // two alphas, so a tint set while the fade runs is kept.
                                       // Equal alphas at both ends make the fade independent of a
                                       // particle's age.
                                       engine::ColorOverLifetime m = p->GetColorOverLifetime();
                                       m.from.a = value;
                                       m.to.a = value;
                                       p->SetColorOverLifetime(m);
                                   })
        .SetTarget(particle);
}

std::string CorvaUtil::Md5Sum(const std::string& text) { return ::CorvaUtil::Md5Sum(text); }

std::vector<glm::vec3> CorvaUtil::GetBeizerList(glm::vec3 start, glm::vec3 control, glm::vec3 end, int segmentNum) {
    return Utils::GetBeizerList(start, control, end, segmentNum);
}

glm::vec3 CorvaUtil::CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2) {
    return Utils::CalculateCubicBezierPoint(t, p0, p1, p2);
}

// The queue is taken by value because reading it means popping it; the caller's queue keeps its
// items.
std::string CorvaUtil::ToListString(std::queue<int> queue) {
    std::string out;
    bool first = true;
    while (!queue.empty()) {
        if (!first) out += ',';
        out += std::to_string(queue.front());
        queue.pop();
        first = false;
    }
    return out;
}

std::optional<std::queue<int>> CorvaUtil::ToIntQueue(const std::string& text) {
    std::queue<int> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Surrounding blanks are allowed, as an integer parse allows them.
        const std::size_t b = piece.find_first_not_of(" \t");
        const std::size_t e = piece.find_last_not_of(" \t");
        piece = b == std::string::npos ? std::string() : piece.substr(b, e - b + 1);
        char* end = nullptr;
        errno = 0;
        const long value = piece.empty() ? 0 : std::strtol(piece.c_str(), &end, 10);
        // The whole piece must be consumed, so "12a" fails, as does the empty piece in "1,,2" or
        // after a trailing comma. The range test matters where long is wider than int, since
        // strtol would accept 3000000000 there.
        if (piece.empty() || errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX) {
            LOG_ERROR("ToIntQueue: not an integer: \"", piece, "\"");
            return std::nullopt;
        }
        out.push(static_cast<int>(value));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// [SECTION] Colours, pointer and network

std::optional<engine::SpriteInfo> CorvaUtil::LoadTexture2DToSprite(const std::string& path, bool hasAlpha) {
    return ::CorvaUtil::LoadTexture2DToSprite(path, hasAlpha);
}
void CorvaUtil::SetAlpha(engine::SpriteRenderer* renderer, float alpha) { ::CorvaUtil::SetAlpha(renderer, alpha); }
void CorvaUtil::SetAlpha(engine::Image* image, float alpha) { ::CorvaUtil::SetAlpha(image, alpha); }
void CorvaUtil::SetAlpha(engine::Text* text, float alpha) { ::CorvaUtil::SetAlpha(text, alpha); }
void CorvaUtil::SetColor(engine::Image* image, glm::vec4 color, float alpha) { ::CorvaUtil::SetColor(image, color, alpha); }
void CorvaUtil::SetColor(engine::Text* text, const std::string& htmlColor, float alpha) {
    ::CorvaUtil::SetColor(text, htmlColor, alpha);
}

bool CorvaUtil::IsPointerOverUiObject() {
    if (engine::EventSystem::Current() == nullptr) return false;
    return !engine::EventSystem::RaycastAll(glm::vec2(engine::Input::MousePosition())).empty();
}

bool CorvaUtil::CheckNetwork() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool up = false;
    // The loop ends through its condition rather than a return, so the list is freed whether or
    // not an interface was found.
    for (const ifaddrs* entry = list; entry != nullptr && !up; entry = entry->ifa_next) {
        // getifaddrs may list an interface without an address, so this must come before the family
        // is read.
        if (entry->ifa_addr == nullptr) continue;
        const int family = entry->ifa_addr->sa_family;
        const bool running = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
        up = running && (entry->ifa_flags & IFF_LOOPBACK) == 0 && (family == AF_INET || family == AF_INET6);
    }
    ::freeifaddrs(list);
    return up;
}

}  // namespace Ostrel
