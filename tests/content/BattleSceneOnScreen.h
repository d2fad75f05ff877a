#pragma once
// Asks the scene switcher for the battle scene and runs fixed-step frames (at most 20) until it is
// on screen; returns the scene on screen then, null when none came.

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "ui/scene/SceneMag.h"

inline engine::SceneObject* ShowBattleScene() {
    engine::Engine::SetFixedStep(true);
    SceneMag::Instance()->LoadScene(Scenes::Battle);
    for (int i = 0; i < 20 && SceneMag::CurrentRoot() == nullptr; ++i) engine::Engine::Tick(1.f / 60.f);
    return SceneMag::CurrentRoot();
}
