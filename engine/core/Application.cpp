/*
 * Keeps the target frame rate and works out the wait after each frame.
 */
#include "engine/core/Application.h"

#include "engine/core/ProcessState.h"

namespace engine {

namespace {

int& Rate() {
    static int rate = 0;
    // A static initialiser, so the reset is registered once, on first use.
    static const bool registered = ProcessState::Register("engine.Application", [] { rate = 0; });
    (void)registered;
    return rate;
}

}  // namespace

int Application::TargetFrameRate() { return Rate(); }

void Application::SetTargetFrameRate(int fps) { Rate() = fps < 0 ? 0 : fps; }

double Application::PacingDelay(double frameSeconds) {
    const int rate = Rate();
    if (rate <= 0) return 0.0;
    // At 50 fps, a 0.015 s frame waits 0.005 s.
    const double wait = 1.0 / rate - frameSeconds;
    return wait > 0.0 ? wait : 0.0;
}

}  // namespace engine
