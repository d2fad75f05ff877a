#pragma once
// A clean game process for the UI tests: fixed-step frames, synthetic input through the engine's
// input path, an event system, English as the system language and a throw-away data folder. Small
// dialog templates built with the UiBuilder ("Dialogs/TestA" ...) stand in for the game's own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataTestFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SystemLocale.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "tests/ui/UiTestProcess.h"
#include "ui/UiBuilder.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogUtil.h"

namespace uitest {

using Journal = std::vector<std::string>;

class TestContext : public DialogContext {
public:
    explicit TestContext(std::string note = {}) : note(std::move(note)) {}
    std::string note;
};
class OtherContext : public DialogContext {};

// A dialog that records what happens to it, closes on a background tap, can refuse the back key and
// can animate its closing over `closeSeconds` of real time.
class TestDialog : public Dialog<TestContext> {
public:
    static inline Journal* journal = nullptr;
    bool refuseBack = false;
    float closeSeconds = 0.f;

    using Dialog<>::Show;
    void Show() override {
        Dialog<>::Show();
        RegisteredCloseButtonEvent();
        Note("show");
    }
    bool HandleBackEvent() override { return refuseBack; }
    void PlayCloseAnim(Action onComplete, engine::Ease ease, float overshoot) override;
    void CloseSound() override { Note("closeSound"); }
    void OnDestroy() override { Note("destroyed"); }

    void Note(const std::string& what) const {
        if (journal != nullptr) journal->push_back(GetSceneObject()->Name() + "." + what);
    }
};

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder = uitest::StartUiProcess(input);
        TestDialog::journal = &journal;
        for (const char* name : {"TestA", "TestB", "TestC", "CardTest", "TenCardTest"}) RegisterTestDialog(name);
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::ProcessState::ResetAll();
        for (const std::string& path : registered) engine::TemplateRegistry::Unregister(path);
        TestDialog::journal = nullptr;
        folder.reset();
    }

    static void RegisterTestDialog(const std::string& name) {
        const std::string path = std::string(DialogUtil::FOLDER) + name;
        engine::TemplateRegistry::Register(path, [](engine::SceneObject& root) {
            auto* dialog = root.AddComponent<TestDialog>();
            UiBuilder ui = UiBuilder::CanvasRoot(root);
            ui.Child("background").Stretch().Dim(0.8f).Out(dialog->background);
            ui.Child("frameImage").Size(600, 400).Sliced(UiBuilder::PANEL).Out(dialog->frameImage);
        });
        registered.push_back(path);
    }

    TestDialog* Open(const std::string& name, std::string note = {}) {
        return static_cast<TestDialog*>(
            DialogUtil::ShowDialogWithContext<TestContext>(name, std::make_shared<TestContext>(std::move(note)), true));
    }

    void Frame() { engine::Engine::Tick(1.f / 60.f); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void RunRealSeconds(float seconds) { Frames(static_cast<int>(seconds * 60.f + 0.5f) + 1); }
    // A tap at a screen pixel (origin bottom-left), through the engine's input path.
    void Tap(glm::vec2 p) {
        input.Push(engine::InputEvent::TouchDown(0, p));
        Frame();
        input.Push(engine::InputEvent::TouchUp(0, p));
        Frame();
    }
    void BackKey() {
        input.Push(engine::InputEvent::KeyDown(engine::BACK_KEY));
        Frame();
        input.Push(engine::InputEvent::KeyUp(engine::BACK_KEY));
        Frame();
    }
    Journal Take() {
        Journal out;
        out.swap(journal);
        return out;
    }
    static std::vector<std::string> StackNames() {
        std::vector<std::string> names;
        for (Dialog<>* d : Dialog<>::OpenDialogs()) names.push_back(d->GetSceneObject()->Name());
        return names;
    }
    static bool Alive(const engine::Ref<TestDialog>& d) { return static_cast<bool>(d); }

    engine::QueueInputSource input;
    std::unique_ptr<DataTestFolder> folder;
    Journal journal;
    static inline std::vector<std::string> registered;
};

}  // namespace uitest
