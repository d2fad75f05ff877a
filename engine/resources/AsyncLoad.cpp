#include "engine/resources/AsyncLoad.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SettingsAssets.h"

#include <cstdint>
#include <vector>

namespace engine {
namespace {

struct LoadState {
    std::vector<std::shared_ptr<AsyncLoadRequest>> pending;
    uint64_t hookId = 0;  // 0 while no frame hook is installed
};

// Leaked: the frame hook (held by the engine) may be destroyed after static destruction began.
LoadState& State() {
    static LoadState* state = new LoadState();
    return *state;
}

// Lives inside the frame hook; when the engine drops the hook (RemoveFrameHook or Engine::Reset), the
// last copy goes and the state learns that a new hook is needed.
struct HookToken {
    uint64_t id = 0;
    ~HookToken() {
        if (State().hookId == id) State().hookId = 0;
    }
};

void EnsureHook() {
    LoadState& state = State();
    if (state.hookId != 0) return;
    auto token = std::make_shared<HookToken>();
    token->id = Engine::AddFrameHook(FramePhase::Input, [token] { AsyncLoad::Poll(); });
    state.hookId = token->id;
}

void RemoveHook() {
    LoadState& state = State();
    if (state.hookId == 0) return;
    uint64_t id = state.hookId;
    state.hookId = 0;
    Engine::RemoveFrameHook(id);
}

}  // namespace

std::shared_ptr<AsyncLoadRequest> AsyncLoad::Start(std::string path, AssetKind wanted) {
    auto request = std::make_shared<AsyncLoadRequest>();
    request->path_ = std::move(path);
    request->wanted_ = wanted;
    request->result_.path = request->path_;
    State().pending.push_back(request);
    EnsureHook();
    return request;
}

void AsyncLoad::Poll() {
    LoadState& state = State();
    if (state.pending.empty()) return;
    // Loading may run user code (a settings asset's Init) that starts new requests: those wait for the
    // next poll.
    std::vector<std::shared_ptr<AsyncLoadRequest>> due;
    due.swap(state.pending);
    for (const std::shared_ptr<AsyncLoadRequest>& request : due) {
        request->result_ = LoadNow(request->path_, request->wanted_);
        request->done_ = true;
    }
    if (State().pending.empty()) RemoveHook();
}

std::size_t AsyncLoad::PendingCount() { return State().pending.size(); }

void AsyncLoad::Clear() {
    State().pending.clear();
    RemoveHook();
}

LoadedAsset AsyncLoad::LoadNow(const std::string& path, AssetKind wanted) {
    LoadedAsset result;
    result.path = path;
    if (!Resources::IsValidPath(path)) {
        LOG_WARN("resource path refused: \"", path.substr(0, path.find('\0')), "\"");
        return result;
    }
    const bool any = wanted == AssetKind::Missing;
    if ((any || wanted == AssetKind::Template) && TemplateRegistry::Has(path)) {
        result.kind = AssetKind::Template;
        return result;
    }
    if ((any || wanted == AssetKind::Settings) && SettingsAssets::Has(path)) {
        result.settings = SettingsAssets::Load(path);
        if (result.settings) result.kind = AssetKind::Settings;
        if (result.settings || !any) return result;
    }
    if (any || wanted == AssetKind::Text) {
        result.text = Resources::LoadText(path);
        if (result.text) result.kind = AssetKind::Text;
    }
    return result;
}

}  // namespace engine
