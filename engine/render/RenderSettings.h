#pragma once
// [SECTION] RenderSettings
// Scene-wide lighting the renderers read when they draw. Colours are glm::vec4 (r, g, b, a), 0 to 1.
// The ambient sky colour starts white: units drawn with the ambient-following shader show their own
// colours until a scene dims it (skill release, guides) and sets it back.

#include <glm/vec4.hpp>

namespace engine {

enum class AmbientMode {
    Skybox = 0,   // ambient from the sky colour (the only one the drawing uses so far)
    Trilight = 1, // sky, equator and ground colours
    Flat = 3,     // one colour: the sky colour
    Custom = 4,
};

class RenderSettings {
public:
    static glm::vec4 AmbientSkyColor();
    static void SetAmbientSkyColor(glm::vec4 color);  // not clamped: a dim by 0.4 and back restores it
    static glm::vec4 AmbientEquatorColor();
    static void SetAmbientEquatorColor(glm::vec4 color);
    static glm::vec4 AmbientGroundColor();
    static void SetAmbientGroundColor(glm::vec4 color);
    static AmbientMode GetAmbientMode();
    static void SetAmbientMode(AmbientMode mode);

    static void Reset();  // tests: white sky, grey equator and ground, Skybox mode
};

}  // namespace engine
