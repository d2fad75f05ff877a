#include "battle/effects/DepthHandler.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"

namespace {

// The board's y compression (GameTools.Scale.y, 1 / sqrt 3).
constexpr float BOARD_SCALE_Y = 0.57735026f;

struct DepthPass {
    std::vector<engine::Ref<DepthHandler>> handlers;
    uint64_t hook = 0;
    uint64_t navSerial = 0;  // the navigation world the hook was queued behind
};

DepthPass& Pass() {
    static engine::ProcessLocal<DepthPass> pass("DepthHandler.pass");
    return pass.Get();
}

void RunPass();

void QueueHook(DepthPass& pass) {
    if (pass.hook != 0) engine::Engine::RemoveFrameHook(pass.hook);
    pass.hook = engine::Engine::AddFrameHook(engine::FramePhase::Navigation, RunPass);
    pass.navSerial = engine::Navigation::WorldSerial();
}

void RunPass() {
    DepthPass& pass = Pass();
    std::vector<engine::Ref<DepthHandler>> handlers = pass.handlers;  // a handler may go during the pass
    for (const engine::Ref<DepthHandler>& ref : handlers) {
        if (DepthHandler* handler = ref.Get()) handler->PlaceDepth();
    }
    // A navigation world made since went in behind this hook: go behind it again from the next frame.
    if (pass.hook != 0 && pass.navSerial != engine::Navigation::WorldSerial()) QueueHook(pass);
}

}  // namespace

void DepthHandler::OnEnable() {
    DepthPass& pass = Pass();
    // Handlers freed without a disable (an engine reset) are dropped; the first live one queues the hook
    // anew, which also replaces a hook a reset may have dropped.
    pass.handlers.erase(std::remove_if(pass.handlers.begin(), pass.handlers.end(),
                                       [](const engine::Ref<DepthHandler>& r) { return !r; }),
                        pass.handlers.end());
    if (pass.handlers.empty()) QueueHook(pass);
    pass.handlers.emplace_back(this);
}

void DepthHandler::OnDisable() {
    DepthPass& pass = Pass();
    const engine::Ref<DepthHandler> self(this);
    pass.handlers.erase(std::remove_if(pass.handlers.begin(), pass.handlers.end(),
                                       [&self](const engine::Ref<DepthHandler>& r) { return r == self || !r; }),
                        pass.handlers.end());
    if (pass.handlers.empty() && pass.hook != 0) {
        engine::Engine::RemoveFrameHook(pass.hook);
        pass.hook = 0;
    }
}

void DepthHandler::PlaceDepth() {
    if (f < frameDelay) {
        ++f;
        return;
    }
    engine::Transform& t = GetTransform();
    glm::vec3 p = t.Position();
    p.z = (p.y - 0.5f * size.y) * BOARD_SCALE_Y * 3.f;
    t.SetPosition(p);
}
