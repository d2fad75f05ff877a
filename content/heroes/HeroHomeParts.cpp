#include "content/heroes/HeroHomeParts.h"

#include "engine/core/SceneObject.h"
#include "meta/home/HomeController.h"
#include "ui/UiBuilder.h"

void HeroHomeParts::AddToHomePage(UiBuilder& page) {
    page.Child("homeMergeBtn").Left(40).Pos(40, -360).Size(220, 120).Sliced(UiBuilder::BUTTON_YELLOW)
        .Button([] {
            if (HomeController* controller = engine::FindFirstObjectOfType<HomeController>()) controller->OnMergeCardClick();
        })
        .Children([](UiBuilder& b) {
            b.Child("label").Stretch(6).Label("hero_home_merge", 32, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
        });
}
