#include "content/HomeScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Text.h"
#include "meta/home/HomeController.h"
#include "meta/home/HomePage.h"
#include "ui/UiBuilder.h"
#include "ui/scene/Scenes.h"

namespace {

void BuildCanvas(engine::SceneObject& part) {
    UiBuilder ui = UiBuilder::CanvasRoot(part);
    ui.Child("Backdrop").Stretch().Image({}, {0.24f, 0.36f, 0.3f, 1.f});
    UiBuilder pageNode = ui.Child("HomePage").Stretch();
    HomePage* page = pageNode.Object().AddComponent<HomePage>();
    const engine::Ref<HomePage> pageRef(page);
    pageNode.Child("levelText").Top(320).Size(800, 90).Text({}, 56, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT)
        .Out(page->levelText);
    pageNode.Child("startBtn").Bottom(420).Size(420, 150).Sliced(UiBuilder::BUTTON_GREEN)
        .Button([pageRef] {
            if (pageRef) pageRef->OnStartClick();
        })
        .Out(page->startBtn)
        .Children([](UiBuilder& b) { b.Child("label").Stretch().Label("home_start", 56, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT); });
    pageNode.Child("settingBtn").TopRight(40, 40).Size(120, 120).Sliced(UiBuilder::BUTTON_BLUE).Button([pageRef] {
        if (pageRef) pageRef->OnSettingClick();
    }).Children([](UiBuilder& b) { b.Child("label").Stretch().Label("setting_title", 22, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT); });
}

}  // namespace

void HomeScene::Register() {
    engine::TemplateRegistry::RegisterParts(
        Scenes::Home, [](engine::SceneObject& root) { root.AddComponent<HomeController>(); },
        {{"Canvas", BuildCanvas}});
}
