#pragma once
// [SECTION] Helpers of the utility library
// Show or hide a component's object, colours from hex numbers, a point-in-polygon test, a particle fade,
// MD5, Bezier points, small queue conversions, the colour and transparency helpers of ::CorvaUtil, the
// pointer-over-UI test of aimed skills and the network check.

#include <optional>
#include <queue>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Tween.h"

namespace engine {
class Component;
class Image;
class ParticleSystem;
class SpriteRenderer;
class Text;
struct SpriteInfo;
}  // namespace engine

namespace Ostrel {

class CorvaUtil {
public:
    // A null or destroyed component is ignored.
    static void SetActive(engine::Component* component, bool active);
    // RRGGBB as a hexadecimal number (red the third byte from the right), fully opaque. Text that is not
    // hexadecimal gives black (logged).
    static glm::vec4 FormatColor(const std::string& hex);
    // Even-odd crossing test; edges flatter than 0.05 in y are skipped.
    static bool PtInPolygon(glm::vec2 point, const std::vector<glm::vec2>& polygon);
    // Fades the particles' colour over their lifetime (white, alpha from 1 to `alpha`) in `duration`
    // seconds; the tween dies with the particle system. Null is ignored (an inactive tween is returned).
    static engine::Tween DoFade(engine::ParticleSystem* particle, float alpha, float duration);
    static std::string Md5Sum(const std::string& text);

    // As ::CorvaUtil (null targets are ignored).
    static std::optional<engine::SpriteInfo> LoadTexture2DToSprite(const std::string& path, bool hasAlpha);
    static void SetAlpha(engine::SpriteRenderer* renderer, float alpha);
    static void SetAlpha(engine::Image* image, float alpha);
    static void SetAlpha(engine::Text* text, float alpha);
    static void SetColor(engine::Image* image, glm::vec4 color, float alpha);
    static void SetColor(engine::Text* text, const std::string& htmlColor, float alpha);

    // True when a ray cast of the UI event system at the current pointer position hits any UI element;
    // false without an event system.
    static bool IsPointerOverUiObject();
    // True when the internet may be reachable through the mobile data network or a local network. A
    // desktop has no mobile data: it reports whether any network interface other than loopback is up
    // with an address (nothing is sent, so a network without a way out still counts).
    static bool CheckNetwork();
    static std::vector<glm::vec3> GetBeizerList(glm::vec3 start, glm::vec3 control, glm::vec3 end, int segmentNum);
    static glm::vec3 CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2);

    template <class T>
    static std::queue<T> ToQueue(const std::vector<T>& list) {
        std::queue<T> out;
        for (const T& item : list) out.push(item);
        return out;
    }
    // The items joined with ",".
    static std::string ToListString(std::queue<int> queue);
    // The text split at "," and each piece read as an int; nullopt (logged) when a piece is not one.
    static std::optional<std::queue<int>> ToIntQueue(const std::string& text);
};

}  // namespace Ostrel
