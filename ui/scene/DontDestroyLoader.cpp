/*
 * Builds the listed templates on the first Awake of the process, guarded by one process-wide flag.
 */
#include "ui/scene/DontDestroyLoader.h"

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"

namespace {
bool& Loaded() {
    static engine::ProcessLocal<bool> loaded("ui.DontDestroyLoader.isLoaded");
    return *loaded;
}
}  // namespace

bool DontDestroyLoader::IsLoaded() { return Loaded(); }

void DontDestroyLoader::Awake() {
    if (Loaded()) return;
    // Set before the loop, so a template that fails to instantiate is skipped and not tried again
    // by a later loader.
    Loaded() = true;
    for (const std::string& path : prefabs) {
        if (path.empty()) continue;
        engine::SceneObject* made = engine::SceneObject::Instantiate(path);
        if (made == nullptr) continue;
        const std::size_t slash = path.find_last_of('/');
        made->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
        made->SetDontDestroyOnLoad(true);
    }
}
