#pragma once
// A canvas with one 100 x 60 button image at the centre of a 400 x 400 screen, taps through the event
// system, and a recording sound seam.
#include <memory>

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTestScene.h"
#include "tests/ui/TweenedUiTestScene.h"
#include "ui/buttons/UiSound.h"

namespace uitest {

class RecordingSound : public IUiSound {
public:
    void Button() override { ++buttons; }
    void TabClick() override { ++tabClicks; }
    int buttons = 0;
    int tabClicks = 0;
};

class ButtonTestScene : public TweenedUiTestScene {
protected:
    void SetUp() override {
        TweenedUiTestScene::SetUp();
        auto recording = std::make_unique<RecordingSound>();
        sound = recording.get();
        engine::Services::Install<IUiSound>(std::move(recording));
        MakeEventSystem();
        canvas = MakeCanvas("Canvas");
        image = MakeImage("Button", canvas->GetSceneObject(), {0, 0}, {100, 60});
        image->SetSprite("btn_normal");
        object = image->GetSceneObject();
    }
    void TearDown() override {
        engine::Services::Uninstall<IUiSound>();
        engine::TweenManager::Main().Clear();
        UiTestScene::TearDown();
    }

    // Runs frames until `seconds` of game time passed.
    void Wait(float seconds) {
        const int frames = int(seconds * 60.f + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }
    // A press held for `seconds`, then released (all over the button).
    void Tap(float seconds = 0.05f) {
        Press({200, 200});
        Frame();
        Wait(seconds);
        Release({200, 200});
        Frame();
    }

    RecordingSound* sound = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Image* image = nullptr;
    engine::SceneObject* object = nullptr;
};

}  // namespace uitest
