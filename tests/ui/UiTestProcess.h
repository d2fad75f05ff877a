#pragma once
// The clean process every UI test starts from: all process state reset, fixed-step frames, tweens
// driven by the engine, `input` as the engine's input, a fresh screen and sorting layers, English as
// the system language. Returns the throw-away data folder the test keeps until its tear-down.

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SystemLocale.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/tween/TweenManager.h"
#include "tests/data/DataTestFolder.h"

namespace uitest {

inline std::unique_ptr<DataTestFolder> StartUiProcess(engine::QueueInputSource& input) {
    engine::ProcessState::ResetAll();
    engine::Engine::SetFixedStep(true);
    engine::TweenManager::AttachToEngine();
    engine::Input::Reset();
    engine::Input::Attach(&input);
    engine::Screen::Reset();
    engine::SortingLayer::Reset();
    engine::SystemLocale::SetLocaleSource([] { return std::string("en_US.UTF-8"); });
    return std::make_unique<DataTestFolder>();
}

}  // namespace uitest
