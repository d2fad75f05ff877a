#pragma once
// [SECTION] SceneContext
// The arguments a scene controller may be initialised with.

#include <string>
#include <utility>

class SceneContext {
public:
    explicit SceneContext(std::string sceneName = {}) : SceneName(std::move(sceneName)) {}
    virtual ~SceneContext() = default;

    std::string SceneName;
};
