#pragma once
// [SECTION] SceneMag
// Switches the scene templates ("Scenes/Home", "Scenes/Battle") inside the one engine scene "Main". A
// template is loaded in the background, built into a hidden root one top-level child per frame (a
// template of n parts is ready in n + 1 frames), shown in one step when ready, and the scene it
// replaces is destroyed one child per frame (n + 1 frames). While a scene is on screen its linked
// scene is preloaded, so the usual switch happens in the call.
//
//   LoadScene(name)   false: switched in the call (the scene was ready); true: it is still loading and
//                     is shown the moment it is ready. The last scene asked for wins; one switched to
//                     in the call also cancels an earlier wait.
//   Failures          an unknown name is logged and changes nothing; a missing template is logged
//                     with its path, the wait for it is dropped and the name can be loaded again; a
//                     scene root destroyed by an engine scene load counts as not loaded.
//
// A singleton kept across engine scene loads (Instance()). Main thread only.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/resources/AsyncLoad.h"
#include "foundation/singleton/BremSingleton.h"
#include "ui/scene/SceneInfo.h"
#include "ui/scene/Scenes.h"

class SceneMag : public BremSingleton<SceneMag> {
public:
    void Awake() override;
    void Update() override;

    // Loads the engine scene "Main" in single mode: every root not kept across loads goes, scene roots
    // included, and every node starts again unloaded.
    void LoadCorvaMainScene();
    bool LoadScene(const std::string& scene);
    void PreLoadScene();  // the next not yet loading link of the current scene (at most one load)
    void PreLoadScene(const std::shared_ptr<SceneInfo>& info);
    void UnloadScene(std::shared_ptr<SceneInfo> info);
    void UnloadCurrentScene();
    void UnloadAwayScene(int d);  // every live scene at link distance d or more (current: 1)

    // [SECTION] State
    std::shared_ptr<SceneInfo> current;       // on screen; null before the first switch and while reloading
    std::shared_ptr<SceneInfo> loadingScene;  // shown the moment it is ready
    std::map<std::shared_ptr<SceneInfo>, std::shared_ptr<engine::AsyncLoadRequest>> preLoadingScene;
    int preLoadIndex = 0;

    // The root of the scene on screen; null when none (also without a SceneMag).
    static engine::SceneObject* CurrentRoot();
    // The name of the scene on screen; "" when none.
    static std::string CurrentName();

private:
    static void BuildGraph();
    void Switch(const std::shared_ptr<SceneInfo>& info);
    engine::Routine InstantiateAsync(std::shared_ptr<SceneInfo> info);
    engine::Routine DestroyAsync(std::shared_ptr<SceneInfo> info);
};
