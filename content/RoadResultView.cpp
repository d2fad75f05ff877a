#include "content/RoadResultView.h"

#include <string>

#include "battle/manager/BattleManager.h"
#include "battle/unit/HeroBase.h"
#include "content/AutoSkillDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "ui/UiBuilder.h"
#include "ui/lang/LanguageManager.h"
#include "ui/scene/SceneMag.h"

namespace {

constexpr int SORTING_ORDER = 30;  // above the battle's own canvases

std::string Fill(std::string text, const std::string& value) {
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

RoadResultView* RoadResultView::Installed() {
    return dynamic_cast<RoadResultView*>(engine::Services::Find<IBattleResultView>());
}

bool RoadResultView::StartFight(BattleManager& manager) {
    if (manager.GetSceneObject()->GetComponent<AutoSkillDriver>() != nullptr) return false;
    manager.GetSceneObject()->AddComponent<AutoSkillDriver>();
    bool hasHero = false;
    for (const engine::Ref<HeroBase>& ref : manager.heroes) {
        if (ref.Get() != nullptr && ref.Get()->IsHero()) hasHero = true;
    }
    manager.autoSkill = hasHero;
    manager.DoBattleStart();
    return true;
}

void RoadResultView::ShowResult(bool win, const std::vector<RewardContext>& rewards) {
    Outcome outcome;
    outcome.win = win;
    for (const RewardContext& reward : rewards) {
        if (reward.storeType == StoreType::Currency && reward.rewardItemId == StoreItemKeys::Coins) {
            outcome.coins += reward.rewardItemNum;
        }
    }
    shown = outcome;
    BuildView(outcome);
}

void RoadResultView::BuildView(const Outcome& outcome) {
    engine::SceneObject* parent = SceneMag::CurrentRoot();
    engine::SceneObject* root = engine::SceneObject::Create(OBJECT_NAME, parent);
    const LanguageManager& lang = LanguageManager::Instance();
    UiBuilder ui = UiBuilder::CanvasRoot(*root, SORTING_ORDER);
    ui.Child("background").Stretch().Dim(0.6f);
    ui.Child("frameImage").Size(820, 620).Sliced(UiBuilder::PANEL).Children([&](UiBuilder& frame) {
        frame.Child("title").Top(60).Size(760, 110).Text(lang.Get(outcome.win ? "result_victory" : "result_defeat"), 72);
        frame.Child("coins").Top(220).Size(760, 80).Text(Fill(lang.Get("result_coins"), std::to_string(outcome.coins)), 48);
        frame.Child("continueBtn").Bottom(60).Size(360, 120).Sliced(UiBuilder::BUTTON_GREEN)
            .Button([this] { Continue(); })
            .Out(continueButton)
            .Children([&](UiBuilder& b) {
                b.Child("label").Stretch().Text(lang.Get("result_continue"), 44, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
            });
    });
}

void RoadResultView::Continue() {
    continueButton = {};
    SceneMag::Instance()->LoadScene(Scenes::Home);
}
