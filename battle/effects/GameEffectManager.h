#pragma once
// [SECTION] GameEffectManager
// The one way to show a battle effect: takes a pooled effect by key (EffectCacheAsset), places it and
// plays it. A key without template shows nothing and returns nullptr, without a message; callers test
// the result.

#include <string>

#include <glm/vec3.hpp>

#include "foundation/singleton/ClassSingleton.h"

class BaseEffect;

namespace engine {
class Transform;
}

class GameEffectManager : public ClassSingleton<GameEffectManager> {
public:
    // Parent null: the current scene template's root (SceneRoot). The effect keeps its world placement
    // when attached, gets scale x `scale` of its template, is put at `pos` (world) and played.
    // Valid this frame (hold a Ref beyond).
    BaseEffect* ShowEffect(const std::string& type, glm::vec3 pos, engine::Transform* parent, float scale);
    BaseEffect* ShowEffect(const std::string& effectName, glm::vec3 pos, float scale) {
        return ShowEffect(effectName, pos, nullptr, scale);
    }
    BaseEffect* ShowEffect(const std::string& type, glm::vec3 pos) { return ShowEffect(type, pos, nullptr, 1.f); }

    // The floating damage number ("injure_text") at the target's position; nothing when the pool has
    // no InjureTextEffect.
    void ShowInjureTextEffect(engine::Transform* target, int reduce, bool crit, float scale);
};
