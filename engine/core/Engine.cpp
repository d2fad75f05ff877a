/*
 * Drives the frame and holds the loop's state: the hook lists by phase, the fixed-step setting and
 * the active scene name. Tick passes control in a fixed order to World, the routine scheduler and
 * RunHooks, while inTick bars a nested Tick or a Reset in mid-frame. RunHooks works from a
 * snapshot of its phase, so the lists can change while hooks run. LoadScene brings in the new
 * template right after destroying the old roots, whose memory goes only at the end of the frame.
 */
#include "engine/core/Engine.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct Hook {
    uint64_t id;
    std::shared_ptr<std::function<void()>> fn;  // shared so a hook removed or moved while running survives the call
};

// Must match the number of FramePhase values, because the enum value indexes the hooks array
// directly. A sixth phase added without raising this would index past its end.
constexpr std::size_t PHASE_COUNT = 5;

struct EngineState {
    std::array<std::vector<Hook>, PHASE_COUNT> hooks;
    // Starts at 1 because AddFrameHook returns 0 for a refused hook, and HookedInstances reads 0
    // as "no hook installed".
    uint64_t nextHookId = 1;
    bool fixedStep = false;
    float step = 1.f / 60.f;
    bool inTick = false;
    std::string sceneName;
};

EngineState& State() {
    // Never deleted, so the state stays usable by destructors of other statics that run at process
    // exit.
    static EngineState* state = new EngineState();
    return *state;
}

const char* PhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input: return "Input";
        case FramePhase::Tweens: return "Tweens";
        case FramePhase::Animation: return "Animation";
        case FramePhase::Navigation: return "Navigation";
        case FramePhase::Render: return "Render";
    }
    return "?";
}

void RunHooks(FramePhase phase) {
    auto& hooks = State().hooks[static_cast<std::size_t>(phase)];
    const std::size_t count = hooks.size();  // hooks added now run from the next frame
    // The pass walks this copy because a hook may add or remove hooks, and a push_back or erase
    // would reallocate or shift the entries being walked.
    std::vector<std::shared_ptr<std::function<void()>>> current;
    current.reserve(count);
    for (std::size_t i = 0; i < count; ++i) current.push_back(hooks[i].fn);
    for (const auto& fn : current) {
        // RemoveFrameHook leaves the shared function empty. With hooks A, B and C, when A removes
        // B, this pass goes from A straight to C.
        if (!*fn) continue;  // removed meanwhile
        try {
            (*fn)();
        } catch (const std::exception& e) {
            LOG_ERROR(PhaseName(phase), " frame hook threw: ", e.what());
        } catch (...) {
            LOG_ERROR(PhaseName(phase), " frame hook threw");
        }
    }
}

// An exception ends only the step it came from. Tick still reaches its last lines and clears
// inTick; if it did not, each later Tick would be refused as nested.
template <class F>
void Guarded(const char* step, F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        LOG_ERROR("Engine::Tick: ", step, " threw: ", e.what());
    } catch (...) {
        LOG_ERROR("Engine::Tick: ", step, " threw");
    }
}

}  // namespace

void Engine::Tick(float dt) {
    EngineState& s = State();
    if (s.inTick) {
        LOG_ERROR("Engine::Tick: called from inside a frame; ignored");
        return;
    }
    s.inTick = true;
    float step = s.fixedStep ? s.step : dt;
    // NaN fails every comparison, so the sign test alone would let it through to Time. A rejected
    // value still gives a complete frame, with a step of 0.
    if (!std::isfinite(step) || step < 0.f) {
        LOG_WARN("Engine::Tick: bad frame time ", step, "; using 0");
        step = 0.f;
    }
    World& world = World::Get();
    RoutineScheduler& routines = RoutineScheduler::Main();

    Time::BeginFrame(step);
    Guarded("routine clock", [&] { routines.BeginFrame(Time::ScaledTime(), Time::UnscaledTime(), Time::FrameCount()); });
    RunHooks(FramePhase::Input);
    world.RunStarts();
    world.RunUpdates(false);
    Guarded("routines", [&] { routines.ResumeFrame(); });
    world.RunUpdates(true);
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Animation);
    RunHooks(FramePhase::Navigation);
    RunHooks(FramePhase::Render);
    Guarded("end-of-frame routines", [&] { routines.ResumeEndOfFrame(); });
    // Due destroys come before FreeDoomed so that the objects they mark can be freed in this frame
    // instead of waiting for the next.
    world.RunDueDestroys(Time::ScaledTime());
    world.FreeDoomed();
    Time::EndFrame();
    s.inTick = false;
}

void Engine::SetFixedStep(bool enabled, float step) {
    // Written as a negated "greater than" so that NaN is rejected too. Switching the mode off
    // skips the check and keeps the last step.
    if (enabled && !(step > 0.f && std::isfinite(step))) {
        LOG_ERROR("Engine::SetFixedStep: step ", step, " must be positive");
        return;
    }
    State().fixedStep = enabled;
    if (enabled) State().step = step;
}

bool Engine::FixedStep() { return State().fixedStep; }
float Engine::FixedStepSeconds() { return State().step; }

uint64_t Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    if (!hook) {
        LOG_ERROR("Engine::AddFrameHook: empty hook for ", PhaseName(phase));
        return 0;
    }
    EngineState& s = State();
    const uint64_t id = s.nextHookId++;
    s.hooks[static_cast<std::size_t>(phase)].push_back({id, std::make_shared<std::function<void()>>(std::move(hook))});
    return id;
}

void Engine::RemoveFrameHook(uint64_t id) {
    // Ids are unique across phases, so the search covers every list and stops at the first match.
    // An unknown id, 0 included, changes nothing.
    for (auto& phase : State().hooks) {
        for (auto it = phase.begin(); it != phase.end(); ++it) {
            if (it->id != id) continue;
            // Empty the function (a pass holding it skips it) before dropping the entry. The
            // function's own captures are released only when no pass holds it any more.
            auto fn = it->fn;
            phase.erase(it);
            std::function<void()> dropped;
            dropped.swap(*fn);
            return;
        }
    }
}

// The first argument selects the event: 0 for pause, 1 for focus, 2 for quit, which has no use for
// the flag.
void Engine::NotifyApplicationPause(bool paused) { World::Get().NotifyAll(0, paused); }
void Engine::NotifyApplicationFocus(bool focused) { World::Get().NotifyAll(1, focused); }
void Engine::NotifyApplicationQuit() { World::Get().NotifyAll(2, false); }

void Engine::LoadScene(std::string_view name) {
    for (SceneObject* root : SceneObject::Roots()) {
        if (!root->DontDestroyOnLoad()) SceneObject::Destroy(root);
    }
    // Stored before the template is instantiated, so an Awake in the new scene that asks for
    // ActiveSceneName gets the new name. It is kept even when no template matches.
    State().sceneName = std::string(name);
    const std::string scenePath = "Scenes/" + std::string(name);
    // The prefixed path wins when both are registered: "Town" picks "Scenes/Town" over a plain
    // "Town".
    if (TemplateRegistry::Has(scenePath)) {
        SceneObject::Instantiate(scenePath);
    } else if (TemplateRegistry::Has(name)) {
        SceneObject::Instantiate(name);
    } else {
        LOG_INFO("Engine::LoadScene: no template for scene \"", name, "\"; the scene starts empty");
    }
}

const std::string& Engine::ActiveSceneName() { return State().sceneName; }

void Engine::Reset() {
    EngineState& s = State();
    if (s.inTick) {
        LOG_ERROR("Engine::Reset: called from inside a frame; ignored");
        return;
    }
    // Objects go while the hook lists are still filled, so a component that removes its frame hook
    // on destruction still finds it.
    World::Get().DestroyAllNow();
    RoutineScheduler::Main().Clear();
    // No frame has run yet: a routine started now waiting for the next frame resumes in the first Tick.
    RoutineScheduler::Main().BeginFrame(0.0, 0.0, -1);
    // nextHookId is not reset, so an id kept from before the Reset cannot remove a hook added
    // after it.
    for (auto& phase : s.hooks) phase.clear();
    s.fixedStep = false;
    s.step = 1.f / 60.f;
    s.sceneName.clear();
    Time::Reset();
    LayerMask::ResetNames();
}

bool Engine::InTick() { return State().inTick; }

}  // namespace engine
