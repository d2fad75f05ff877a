/*
 * Holds the scene graph as two process-wide maps and hands out its nodes. Before ToMap,
 * GetOrCreate fills the live map with any name; ToMap moves that map to the frozen one, and later
 * nodes copy their links from there.
 */
#include "ui/scene/SceneInfo.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace {

struct Graph {
    std::optional<std::map<std::string, std::shared_ptr<SceneInfo>>> frozen;  // _map
    std::map<std::string, std::shared_ptr<SceneInfo>> live;                  // AllScene
};

Graph& TheGraph() {
    static engine::ProcessLocal<Graph> graph("ui.SceneInfo.graph");
    return *graph;
}

}  // namespace

SceneInfo::SceneInfo(std::string sceneName) : name(std::move(sceneName)) {
    const auto& frozen = TheGraph().frozen;
    if (frozen) {
        auto it = frozen->find(name);
        if (it != frozen->end()) nextScenes = it->second->nextScenes;
    }
}

std::shared_ptr<SceneInfo> SceneInfo::GetOrCreate(const std::string& name) {
    Graph& graph = TheGraph();
    if (graph.frozen && graph.frozen->find(name) == graph.frozen->end()) {
        LOG_ERROR("SceneInfo: \"", name, "\" is not a scene of the graph");
        return nullptr;
    }
    auto it = graph.live.find(name);
    if (it == graph.live.end()) it = graph.live.emplace(name, std::make_shared<SceneInfo>(name)).first;
    return it->second;
}

void SceneInfo::ToMap() {
    Graph& graph = TheGraph();
    graph.frozen = std::move(graph.live);
    // A moved-from map is valid but its content is unspecified, so it is emptied by hand.
    graph.live = {};
}

bool SceneInfo::IsFrozen() { return TheGraph().frozen.has_value(); }

bool SceneInfo::IsScene(std::string_view name) {
    const auto& frozen = TheGraph().frozen;
    return frozen && frozen->find(std::string(name)) != frozen->end();
}

const std::map<std::string, std::shared_ptr<SceneInfo>>& SceneInfo::AllScene() { return TheGraph().live; }

void SceneInfo::Dispose() {
    unloaded = true;
    auto& live = TheGraph().live;
    auto it = live.find(name);
    // A newer node may already hold this name, so only this very node is erased. The map may own
    // the last reference, so nothing may touch the object after the erase.
    if (it != live.end() && it->second.get() == this) live.erase(it);
}
