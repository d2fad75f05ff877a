/*
 * Stores the screen size, dpi and safe area in one function-local state that all the static
 * accessors share. Setters check or clip their input before storing it, and a size change
 * overwrites the safe area, so SetSafeArea has to follow SetSize.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {

namespace {

struct ScreenState {
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
    float dpi = Screen::DEFAULT_DPI;
    glm::vec4 safeArea{0.f, 0.f, float(Screen::DEFAULT_WIDTH), float(Screen::DEFAULT_HEIGHT)};
};

// Joins the one process reset: a size, dpi or safe area set by one run is not the next one's.
ScreenState& State() {
    static ScreenState state;
    static const bool registered = ProcessState::Register("engine.Screen", [] { state = ScreenState{}; });
    (void)registered;
    return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        LOG_ERROR("Screen::SetSize: refused size ", width, " x ", height);
        return;
    }
    State().width = width;
    State().height = height;
    State().safeArea = {0.f, 0.f, float(width), float(height)};
}

void Screen::SetDpi(float dpi) {
    // The negated comparison also refuses NaN.
    if (!(dpi > 0.f)) {
        LOG_ERROR("Screen::SetDpi: refused dpi ", dpi);
        return;
    }
    State().dpi = dpi;
}

glm::vec4 Screen::SafeArea() { return State().safeArea; }

void Screen::SetSafeArea(glm::vec4 rect) {
    const float w = float(State().width);
    const float h = float(State().height);
    const float x0 = std::clamp(rect.x, 0.f, w);
    const float y0 = std::clamp(rect.y, 0.f, h);
    // The edges are clipped, not the width, so a part cut off on the left is not added on the
    // right. On 1080 x 1920, (-20, 100, 1200, 1900) gives x from 0 to 1080 and y from 100 to 1920,
    // stored as (0, 100, 1080, 1820). A rect wholly outside ends with zero width or height.
    const float x1 = std::clamp(rect.x + std::max(rect.z, 0.f), 0.f, w);
    const float y1 = std::clamp(rect.y + std::max(rect.w, 0.f), 0.f, h);
    State().safeArea = {x0, y0, x1 - x0, y1 - y0};
}

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
