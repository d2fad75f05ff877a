#pragma once
// The UI test scene with a clean main tween list driven by the engine's frames, on a 400 x 400 screen:
// what the button and list scenes start from.

#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTestScene.h"

namespace uitest {

class TweenedUiTestScene : public engine::testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        engine::TweenManager::Main().Clear();
        engine::TweenManager::AttachToEngine();
        engine::Screen::SetSize(400, 400);
    }
};

}  // namespace uitest
