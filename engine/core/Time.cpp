/*
 * Holds the frame clock in one static state. BeginFrame sets this frame's two deltas and adds them
 * to the running sums, and EndFrame counts the frame as completed. Real time since start-up comes
 * from the steady clock instead, measured from the instant the state was made or last reset.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct TimeState {
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float timeScale = 1.f;
    float maximumDeltaTime = 1.f / 3.f;
    int frameCount = 0;
    double scaledTime = 0.0;
    double unscaledTime = 0.0;
    double startupSeconds = Clock::SteadySeconds();
};
TimeState& State() {
    static TimeState state;
    return state;
}
}  // namespace

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::TimeScale() { return State().timeScale; }

void Time::SetTimeScale(float scale) {
    // Written as a negated comparison so that NaN, which fails every comparison, is caught as
    // well.
    if (!(scale >= 0.f)) {
        LOG_ERROR("Time::SetTimeScale: ", scale, " is not a valid scale; using 0");
        scale = 0.f;
    }
    State().timeScale = scale;
}

int Time::FrameCount() { return State().frameCount; }
double Time::ScaledTime() { return State().scaledTime; }
double Time::UnscaledTime() { return State().unscaledTime; }
double Time::RealtimeSinceStartup() { return Clock::SteadySeconds() - State().startupSeconds; }
float Time::MaximumDeltaTime() { return State().maximumDeltaTime; }

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.f)) {
        LOG_ERROR("Time::SetMaximumDeltaTime: ", seconds, " must be positive");
        // A refused cap leaves the previous one in force, whereas a refused time scale becomes 0.
        return;
    }
    State().maximumDeltaTime = seconds;
}

void Time::BeginFrame(float unscaledDelta) {
    TimeState& s = State();
    s.unscaledDeltaTime = unscaledDelta;
    // The cap applies before the scale: a 0.5 s frame with a cap of 1/3 s and a scale of 2 gives
    // about 0.667 s, while the unscaled sum still grows by 0.5 s.
    s.deltaTime = std::min(unscaledDelta, s.maximumDeltaTime) * s.timeScale;
    s.scaledTime += s.deltaTime;
    s.unscaledTime += unscaledDelta;
}

void Time::EndFrame() { ++State().frameCount; }

void Time::Reset() {
    State() = TimeState();  // also takes the start-up instant from the clock installed now
}

}  // namespace engine
