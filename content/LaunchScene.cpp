/*
 * Registers the launch scene, whose template sets up the database, the start-up and a canvas with
 * a spinner, and loads it by its engine scene name; Register has to come before Load so that the
 * template is there.
 */
#include "content/LaunchScene.h"

#include <string>

#include "data/db/Database.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "meta/startup/Launcher.h"
#include "ui/UiBuilder.h"
#include "ui/dialog/Loading.h"

namespace {

void BuildCanvas(engine::SceneObject& part) {
    UiBuilder ui = UiBuilder::CanvasRoot(part);
    ui.Child("Backdrop").Stretch().Image({}, {0.12f, 0.14f, 0.2f, 1.f});
    UiBuilder spinner = ui.Child("Spinner").Bottom(260).Size(400, 60).HorizontalLayout(20.f);
    Loading* loading = spinner.Object().AddComponent<Loading>();
    // Loading gets the transform of the row itself, so the dots are made as its direct children,
    // spaced by the row's layout.
    loading->dotListObj = engine::Ref<engine::Transform>(&spinner.Object().GetTransform());
    for (int i = 0; i < LaunchScene::DOTS; ++i) {
        spinner.Child("Dot" + std::to_string(i)).LayoutSize(40, 40).Image({}, UiBuilder::WHITE);
    }
}

}  // namespace

void LaunchScene::Register() {
    engine::TemplateRegistry::Register(PATH, [](engine::SceneObject& root) {
        engine::SceneObject::Create("Database", &root)->AddComponent<Database>();
        engine::SceneObject::Create("Launcher", &root)->AddComponent<Launcher>();
        BuildCanvas(*engine::SceneObject::Create("Canvas", &root));
    });
}

void LaunchScene::Load() { engine::Engine::LoadScene(NAME); }
