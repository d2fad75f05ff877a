#include "content/heroes/HeroHomeParts.h"

#include "engine/core/SceneObject.h"
#include "meta/home/HomeController.h"
#include "meta/notice/RedDotNotice.h"
#include "ui/UiBuilder.h"

void HeroHomeParts::AddToHomePage(UiBuilder& page) {
    engine::Ref<engine::SceneObject> button;
    page.Child("homeMergeBtn").Left(40).Pos(40, -360).Size(220, 120).Sliced(UiBuilder::BUTTON_YELLOW)
        .Button([] {
            if (HomeController* controller = engine::FindFirstObjectOfType<HomeController>()) controller->OnMergeCardClick();
        })
        .Out(button)
        .Children([](UiBuilder& b) {
            b.Child("label").Stretch(6).Label("hero_home_merge", 32, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
        });
    // A dot while three copies of a hero wait to ascend; new cards (draws, rewards, ascensions) look again.
    if (button) RedDotNotice::AddTo(*button, NoticeType::Ascend, AppEventType::GET_NEW_CARD);
}
