#pragma once
// The game booted to its home page with synthetic input, for the tests of the screens reached from
// home. Taps go through the engine's input path, as a player's do.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "content/GameServices.h"
#include "content/LaunchScene.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputTypes.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuery.h"
#include "meta/home/HomePage.h"
#include "ui/scene/SceneMag.h"
#include "ui/scene/Scenes.h"
#include "tests/content/TapUncovered.h"

namespace homescreen {

constexpr float FRAME = 1.f / 60.f;

inline void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(FRAME);
}

// Plays frames until the home page shows, ten seconds of game time at most.
inline bool UntilHome() {
    for (int i = 0; i < 600 && !(HomePage::Current() && SceneMag::CurrentName() == Scenes::Home); ++i) Frames(1);
    return HomePage::Current() != nullptr;
}

// Boots the game on the save in `folder` with a screen of `width` x `height`, plays the start-up until
// the home page shows and `settle` frames more, then attaches `input` and makes sure an event system
// turns its presses into UI events.
inline bool BootToHome(const std::string& folder, engine::QueueInputSource& input, int settle, int width = 540,
                       int height = 960) {
    if (!GameServices::Boot(BootOptions{folder})) return false;
    engine::Engine::SetFixedStep(true, FRAME);
    engine::Screen::SetSize(width, height);
    LaunchScene::Load();
    if (!UntilHome()) return false;
    Frames(settle);
    engine::Input::Attach(&input);
    if (engine::FindFirstObjectOfType<engine::EventSystem>(true) == nullptr) {
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    return true;
}

// Ends what BootToHome began.
inline void Shutdown() {
    engine::Input::Reset();
    GameServices::Shutdown();
}

// A tap on the middle of `object`, which nothing may cover.
inline void TapUncovered(engine::QueueInputSource& input, engine::SceneObject& object) {
    taptest::TapUncovered(input, object, Frames);
}

}  // namespace homescreen
