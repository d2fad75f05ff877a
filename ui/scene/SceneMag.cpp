/*
 * Keeps one scene on screen and takes the others through load, hidden build and teardown.
 * LoadScene and PreLoadScene put background requests in preLoadingScene; Update collects the
 * finished ones and starts InstantiateAsync for each template found. When a root is complete and
 * loadingScene still points to its node, InstantiateAsync calls LoadScene again, which now ends in
 * Switch. Switch shows the new root and passes the old node to UnloadScene, whose DestroyAsync
 * routine takes it apart.
 */
#include "ui/scene/SceneMag.h"

#include <deque>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"

namespace {

std::string LastSegment(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A node counts as loaded only while its root lives: a root destroyed with an engine scene load (or by
// anyone) leaves the node to be loaded again.
void ForgetDeadRoot(SceneInfo& info) {
    // A null prefab alone is not enough: during a load it is null too, with built still false, and
    // clearing preLoad then would start the same load twice.
    if (info.built && !info.prefab) {
        info.built = false;
        info.preLoad = false;
    }
}

}  // namespace

void SceneMag::BuildGraph() {
    // The graph is process state and not part of this object, so a later Awake finds it frozen and
    // leaves it.
    if (SceneInfo::IsFrozen()) return;
    SceneInfo::GetOrCreate(Scenes::Home)->nextScenes.push_back(Scenes::Battle);
    SceneInfo::GetOrCreate(Scenes::Battle)->nextScenes.push_back(Scenes::Home);
    SceneInfo::ToMap();
}

void SceneMag::Awake() {
    GetSceneObject()->Root()->SetDontDestroyOnLoad(true);
    preLoadingScene.clear();
    BuildGraph();
}

engine::SceneObject* SceneMag::CurrentRoot() {
    SceneMag* mag = CachedInstance();
    if (mag == nullptr || mag->current == nullptr) return nullptr;
    return mag->current->prefab.Get();
}

std::string SceneMag::CurrentName() {
    SceneMag* mag = CachedInstance();
    return mag != nullptr && mag->current != nullptr ? mag->current->name : std::string();
}

void SceneMag::LoadCorvaMainScene() {
    engine::Engine::LoadScene(Scenes::MAIN);
    // Every scene root went with the engine scene: start every node again.
    StopAllRoutines();
    for (const auto& [info, request] : preLoadingScene) info->preLoad = false;
    preLoadingScene.clear();
    std::vector<std::shared_ptr<SceneInfo>> live;
    // Dispose erases from the map behind AllScene, so the nodes are copied out before they are
    // disposed.
    for (const auto& [name, info] : SceneInfo::AllScene()) live.push_back(info);
    for (const auto& info : live) info->Dispose();
    current = nullptr;
    loadingScene = nullptr;
    preLoadIndex = 0;
}

bool SceneMag::LoadScene(const std::string& scene) {
    if (!SceneInfo::IsScene(scene)) {
        LOG_ERROR("SceneMag::LoadScene: \"", scene, "\" is not a scene; nothing changes");
        return false;
    }
    if (current != nullptr && current->name == scene) {
        // The scene on screen is reloaded from a fresh load; none is current until it is ready.
        UnloadScene(current);
        current = nullptr;
    }
    std::shared_ptr<SceneInfo> info = SceneInfo::GetOrCreate(scene);
    if (info == nullptr) return false;
    ForgetDeadRoot(*info);
    if (!info->preLoad) {
        PreLoadScene(info);
    } else if (info->prefab) {
        // preLoad with a prefab means ready; preLoad without one means a load is under way. With
        // Home on screen and Battle still being built, LoadScene("Scenes/Battle") only records the
        // wait below and returns true.
        Switch(info);
        return false;
    }
    loadingScene = info;
    return true;
}

void SceneMag::Switch(const std::shared_ptr<SceneInfo>& info) {
    std::shared_ptr<SceneInfo> previous = current;
    current = info;
    preLoadIndex = 0;
    loadingScene = nullptr;
    // Current before it wakes, so what it builds at creation finds its own root as the scene's.
    info->prefab->SetActive(true);
    // Unloading comes last, once the new root is active; previous keeps the old node alive after
    // current has moved on.
    if (previous != nullptr && previous != info) UnloadScene(previous);
}

void SceneMag::PreLoadScene(const std::shared_ptr<SceneInfo>& info) {
    if (info == nullptr || info->preLoad) return;
    info->preLoad = true;
    preLoadingScene[info] = engine::AsyncLoad::Start(info->name, engine::AssetKind::Template);
}

void SceneMag::PreLoadScene() {
    if (current == nullptr || current->name.empty()) return;
    // preLoadIndex also moves past links that are already loading. Home has one link, so its first
    // call can start Battle and the next finds index 1 of 1 and does nothing.
    while (preLoadIndex < static_cast<int>(current->nextScenes.size())) {
        std::shared_ptr<SceneInfo> node = SceneInfo::GetOrCreate(current->nextScenes[preLoadIndex]);
        ++preLoadIndex;
        if (node == nullptr) continue;
        ForgetDeadRoot(*node);
        if (!node->preLoad) {
            PreLoadScene(node);
            return;
        }
    }
}

void SceneMag::Update() {
    // Finished entries are copied out because the next loop erases from preLoadingScene; the
    // copies keep node and request alive after that.
    std::vector<std::pair<std::shared_ptr<SceneInfo>, std::shared_ptr<engine::AsyncLoadRequest>>> done;
    for (const auto& entry : preLoadingScene) {
        if (entry.second->IsDone()) done.push_back(entry);
    }
    for (const auto& [info, request] : done) {
        preLoadingScene.erase(info);
        if (request->Result().kind != engine::AssetKind::Template) {
            LOG_ERROR("SceneMag: no scene template \"", info->name, "\"; the scene is not loaded");
            info->preLoad = false;
            if (loadingScene == info) loadingScene = nullptr;
            continue;
        }
        StartRoutine(InstantiateAsync(info), "SceneMag.Instantiate " + info->name);
    }
}

// The node is passed by value, so the coroutine frame owns it across the waits.
engine::Routine SceneMag::InstantiateAsync(std::shared_ptr<SceneInfo> info) {
    const engine::TemplateRegistry::Layout* found = engine::TemplateRegistry::FindLayout(info->name);
    if (found == nullptr) {
        LOG_ERROR("SceneMag: the scene template \"", info->name, "\" went before it was built");
        info->preLoad = false;
        if (loadingScene == info) loadingScene = nullptr;
        co_return;
    }
    const engine::TemplateRegistry::Layout layout = *found;  // the registry may change meanwhile
    engine::SceneObject* made = engine::SceneObject::Create(LastSegment(info->name));
    made->SetActive(false);
    const engine::Ref<engine::SceneObject> root(made);
    info->building = root;
    engine::TemplateRegistry::BuildRoot(layout, *made, info->name);
    // One top-level child per step; the step that finds none left makes the scene ready.
    for (const engine::TemplateRegistry::Part& part : layout.parts) {
        if (info->unloaded || !root) break;
        engine::TemplateRegistry::BuildPart(part, *root.Get(), info->name);
        co_await engine::WaitNextFrame{};
    }
    if (info->unloaded || !root) {
        // Unloaded or destroyed while being built: nothing of it stays.
        if (engine::SceneObject* left = root.Get()) engine::SceneObject::Destroy(left);
        info->building.Reset();
        if (!info->unloaded) info->preLoad = false;
        co_return;
    }
    info->building.Reset();
    info->prefab = root;
    info->built = true;
    // prefab must be set before this call, since LoadScene switches only when it finds one.
    if (loadingScene == info) LoadScene(info->name);
}

void SceneMag::UnloadScene(std::shared_ptr<SceneInfo> info) {
    if (info == nullptr) return;
    // Leaving the live nodes at once lets the same name load afresh while the old root is still
    // being taken down.
    info->Dispose();
    StartRoutine(DestroyAsync(info), "SceneMag.Destroy " + info->name);
}

engine::Routine SceneMag::DestroyAsync(std::shared_ptr<SceneInfo> info) {
    info->preLoad = false;
    const engine::Ref<engine::SceneObject> root = info->prefab;
    info->prefab.Reset();
    info->built = false;
    if (!root) co_return;  // never built (its instantiation stops by itself) or already gone
    // The children are listed before the first Destroy, so their indexes cannot shift under the
    // loop. Each is looked up again later because it may die during a wait.
    std::vector<engine::Ref<engine::SceneObject>> children;
    for (int i = 0; i < root->ChildCount(); ++i) {
        if (engine::SceneObject* child = root->GetChild(i); child != nullptr && child->IsAlive()) {
            children.emplace_back(child);
        }
    }
    root->SetActive(false);
    for (const auto& child : children) {
        if (engine::SceneObject* c = child.Get()) engine::SceneObject::Destroy(c);
        co_await engine::WaitNextFrame{};
    }
    if (engine::SceneObject* r = root.Get()) engine::SceneObject::Destroy(r);
}

void SceneMag::UnloadCurrentScene() { UnloadScene(current); }

void SceneMag::UnloadAwayScene(int d) {
    if (current == nullptr) return;
    const auto& live = SceneInfo::AllScene();
    std::vector<std::shared_ptr<SceneInfo>> away;
    std::set<std::string> seen{current->name};
    // A breadth-first walk gives each live scene its shortest distance, and seen ends the circle
    // Home, Battle, Home. With Home on screen and Battle live, d = 2 unloads Battle alone and d =
    // 1 unloads both. Links to scenes that are not live are not followed.
    std::deque<std::pair<std::shared_ptr<SceneInfo>, int>> queue{{current, 1}};
    while (!queue.empty()) {
        auto [node, distance] = queue.front();
        queue.pop_front();
        if (distance >= d) away.push_back(node);
        for (const std::string& next : node->nextScenes) {
            auto it = live.find(next);
            if (it == live.end() || !seen.insert(next).second) continue;
            queue.emplace_back(it->second, distance + 1);
        }
    }
    // Unloading waits for the end of the walk because it erases from the map the walk reads.
    for (const auto& node : away) UnloadScene(node);
}
