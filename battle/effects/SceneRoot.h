#pragma once
// [SECTION] SceneRoot
// The root object of the scene template now shown (the battle or home scene), under which pooled
// effects and bullets are placed when the caller gives no parent. The scene switcher answers through
// the seam ISceneRootSource; without one (tests, a bare scene) such objects stay at the top of the
// world.

#include "battle/services/BattleSeams.h"

class SceneRoot {
public:
    // The current template's root transform, or nullptr. Valid this frame.
    static engine::Transform* Current() { return engine::Services::Get<ISceneRootSource>().CurrentRoot(); }
};
