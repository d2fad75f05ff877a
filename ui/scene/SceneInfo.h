#pragma once
// [SECTION] SceneInfo
// One node of the scene graph: a scene template by resource path, its links (the scenes to preload
// while it is on screen) and its load state. The graph is built once and frozen (ToMap); from then on
// only its names are scenes. The live nodes (AllScene) are those loading, loaded or on screen; an
// unloaded name starts again from a fresh node.
//
// Every static here joins the process reset.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class SceneInfo {
public:
    explicit SceneInfo(std::string name);

    // The live node of `name`, made when missing. Null (logged) when the graph is frozen and has no
    // such scene: an unknown name changes nothing.
    static std::shared_ptr<SceneInfo> GetOrCreate(const std::string& name);
    static void ToMap();  // freezes the graph built so far and starts with no live node
    static bool IsFrozen();
    static bool IsScene(std::string_view name);  // a node of the frozen graph
    static const std::map<std::string, std::shared_ptr<SceneInfo>>& AllScene();
    void Dispose();  // leaves the live nodes

    std::string name;                      // the template's resource path
    engine::Ref<engine::SceneObject> prefab;  // the built root (hidden until shown); null before and after
    bool preLoad = false;                  // a load was started and not undone by unloading
    std::vector<std::string> nextScenes;   // the linked scenes, in order

    // Set once prefab has been set, so a root that died with an engine scene load reads as not ready.
    bool built = false;
    bool unloaded = false;                    // left the live nodes (an instantiation in flight stops)
    engine::Ref<engine::SceneObject> building;  // the root being built, until prefab is set
};
