/*
 * Holds one process-wide set of ambient colours and an ambient mode behind static accessors. Every
 * getter and setter goes through State(), which builds the defaults on first use and registers the
 * reset with ProcessState.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/ProcessState.h"

namespace engine {

namespace {

struct RenderSettingsState {
    glm::vec4 sky{1.f, 1.f, 1.f, 1.f};
    glm::vec4 equator{0.5f, 0.5f, 0.5f, 1.f};
    glm::vec4 ground{0.25f, 0.25f, 0.25f, 1.f};
    AmbientMode mode = AmbientMode::Skybox;
};

RenderSettingsState& State() {
    static RenderSettingsState state;
    // The static exists for its initialiser, which calls Register once, at the first State() call.
    // The callback reaches State() again through Reset, so it must not run before this
    // initialisation has finished.
    static const bool registered = ProcessState::Register("engine.RenderSettings", [] { RenderSettings::Reset(); });
    (void)registered;
    return state;
}

}  // namespace

glm::vec4 RenderSettings::AmbientSkyColor() { return State().sky; }
void RenderSettings::SetAmbientSkyColor(glm::vec4 color) { State().sky = color; }
glm::vec4 RenderSettings::AmbientEquatorColor() { return State().equator; }
void RenderSettings::SetAmbientEquatorColor(glm::vec4 color) { State().equator = color; }
glm::vec4 RenderSettings::AmbientGroundColor() { return State().ground; }
void RenderSettings::SetAmbientGroundColor(glm::vec4 color) { State().ground = color; }
AmbientMode RenderSettings::GetAmbientMode() { return State().mode; }
void RenderSettings::SetAmbientMode(AmbientMode mode) { State().mode = mode; }
void RenderSettings::Reset() { State() = RenderSettingsState{}; }

}  // namespace engine
