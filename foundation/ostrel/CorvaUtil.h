#pragma once
// [SECTION] Helpers of the utility library
// Show or hide a component's object, colours from hex numbers, a point-in-polygon test, a particle fade,
// MD5, Bezier points and small queue conversions. The image, text and pointer-over-UI helpers come with
// the UI widgets.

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
class ParticleSystem;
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
