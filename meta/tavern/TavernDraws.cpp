/*
 * Turns a press of a draw button into a paid draw and the dialog that answers it. A single draw
 * goes straight to the pool and then to CardDialog; a ten-draw is checked first, may wait for a
 * confirmation, and runs through one lambda shared by both routes. Failures of either kind meet in
 * ShowRefusal, which can lead on to the shop. No draw state is kept between calls, and texts are
 * looked up by language key.
 */
#include "meta/tavern/TavernDraws.h"

#include <memory>

#include "engine/core/Log.h"
#include "foundation/timer/Timer.h"
#include "meta/home/EnterHomeAction.h"
#include "meta/home/TabPosition.h"
#include "meta/tavern/CardDialog.h"
#include "meta/tavern/TenCardDialog.h"
#include "ui/dialog/CommonMsgDialog.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/lang/LocalizedText.h"
#include "ui/scene/SceneMag.h"
#include "ui/scene/Scenes.h"
#include "ui/tabs/TabBarController.h"

namespace {

// The texts that name the pool's currency, by key.
struct CurrencyTexts {
    // A format text that takes the price as its one argument; the other three keys are read
    // without arguments.
    const char* confirm;
    const char* title;
    const char* message;
    const char* button;
};
const CurrencyTexts& TextsOf(CurrencyType type) {
    static const CurrencyTexts gems{"tavern_confirm_gems", "tavern_no_gems_title", "tavern_no_gems_msg", "tavern_no_gems_button"};
    static const CurrencyTexts coins{"tavern_confirm_coins", "tavern_no_coins_title", "tavern_no_coins_msg", "tavern_no_coins_button"};
    // Any currency other than Gems gets the coin texts, so a third one would need its own set
    // here.
    return type == CurrencyType::Gems ? gems : coins;
}

}  // namespace

TavernCardPool* TavernDraws::Pool(CardPoolType type) {
    for (const auto& pool : TavernCardPool::cardPoolsConfig())
        if (pool->cardPoolType() == type) return pool.get();
    return nullptr;
}

bool TavernDraws::CommonDrawCard(CardPoolType type, std::function<void()> onComplete) {
    TavernCardPool* pool = Pool(type);
    if (pool == nullptr) return false;
    DrawOutcome outcome = pool->CommonDrawCard();
    if (!outcome.Ok() || outcome.heroes.empty()) {
        // A draw that reports success but brings no hero is shown as WriteRefused, because None
        // would show no message at all.
        ShowRefusal(type, outcome.Ok() ? DrawRefusal::WriteRefused : outcome.refusal);
        return false;
    }
    CardDialog::ShowDialog(outcome.heroes.front(), std::move(onComplete));
    return true;
}

void TavernDraws::ConnectDrawCard(CardPoolType type, bool isAgainOpen, std::function<void()> openAgainAction,
                                  engine::Component* owner) {
    TavernCardPool* pool = Pool(type);
    if (pool == nullptr) return;
    const DrawCheck check = pool->CheckConnectDraw(isAgainOpen);
    if (check.refusal != DrawRefusal::None) {
        ShowRefusal(type, check.refusal);
        return;
    }
    // Captures the type and the action by value, since after a confirmation it runs when this call
    // has already returned; the pool is looked up again for the same reason.
    auto draw = [type, openAgainAction] {
        TavernCardPool* now = Pool(type);
        if (now == nullptr) return;
        DrawOutcome outcome = now->ConnectDrawCard();  // tests the payment again
        if (!outcome.Ok()) {
            ShowRefusal(type, outcome.refusal);
            return;
        }
        auto context = std::make_shared<TenCardDialogContext>(now->GetConnectDialogContext(outcome.summonResults, openAgainAction));
        TenCardDialog::ShowDialog(context);
    };
    if (!check.needsConfirm) {
        draw();
        return;
    }
    // The Ref goes empty when the asking screen is destroyed, and a confirmation pressed after
    // that draws nothing. A null owner has the same effect, so a caller that may need the
    // confirmation must pass one.
    const engine::Ref<engine::Component> asker(owner);
    CommonMsgDialog::ShowDialog(LocalizedText::Text("tavern_confirm_title"), ConfirmText(*pool, check.price),
                                LocalizedText::Text("common_ok"),
                                [asker, draw] {
                                    if (engine::Component* screen = asker.Get()) Timer::ScheduleFrames(1, draw, screen);
                                },
                                nullptr);
}

void TavernDraws::ShowRefusal(CardPoolType type, DrawRefusal refusal) {
    TavernCardPool* pool = Pool(type);
    switch (refusal) {
        case DrawRefusal::None: return;
        case DrawRefusal::NotEnoughScroll:
            CommonMsgDialog::ShowDialog(LocalizedText::Text("tavern_no_scroll_title"), LocalizedText::Text("tavern_no_scroll_msg"),
                                        LocalizedText::Text("common_ok"), nullptr, nullptr);
            return;
        case DrawRefusal::NotEnoughCurrency: {
            const CurrencyTexts& texts = TextsOf(pool != nullptr ? pool->currencyType() : CurrencyType::Coins);
            CommonMsgDialog::ShowDialog(LocalizedText::Text(texts.title), LocalizedText::Text(texts.message),
                                        LocalizedText::Text(texts.button), [] { OpenShop(); }, nullptr);
            return;
        }
        case DrawRefusal::NoHero:
        case DrawRefusal::WriteRefused: TipsDialog::ShowDialog(LocalizedText::Text("tavern_draw_failed")); return;
    }
}

void TavernDraws::OpenShop() {
    TabBarController* tabs = TabBarController::Instance();
    // The tab controller decides the route: when present it can jump at once, and when absent the
    // home scene has to load before there are tabs to select.
    if (tabs == nullptr) {
        Dialog<>::CloseDialog("TavernDialog");
        Dialog<>::CloseDialog("OpenChestDialog");
        if (SceneMag* mag = SceneMag::Instance()) mag->LoadScene(Scenes::Home);
        EnterHomeAction::EnterSpecifiedPage(TabPosition::Shop);
        return;
    }
    if (tabs->GetSelectPage() != static_cast<int>(TabPosition::Shop)) tabs->JumpToIndex(static_cast<int>(TabPosition::Shop));
}

std::string TavernDraws::ProducesTitle(const TavernCardPool& pool) {
    return LocalizedText::Text(pool.cardPoolType() == CardPoolType::Super ? "tavern_produces_all" : "tavern_produces_low");
}

std::string TavernDraws::ConfirmText(const TavernCardPool& pool, int price) {
    return LocalizedText::Format(TextsOf(pool.currencyType()).confirm, {std::to_string(price)});
}

std::string TavernDraws::RecruitCaption(int drawTimes) {
    // A count of 0 or 1 gives the plain caption; 10 gives the counted one with 10 filled in.
    if (drawTimes < 2) return LocalizedText::Text("tavern_recruit");
    return LocalizedText::Format("tavern_recruit_times", {std::to_string(drawTimes)});
}

std::string TavernDraws::ScrollName(int scrollId) {
    // Any id but LowHeroScroll gets the hero scroll's name, the super pool's CommonHeroScroll
    // among them.
    return LocalizedText::Text(scrollId == StoreItemKeys::LowHeroScroll ? "tavern_item_low_hero_scroll" : "tavern_item_hero_scroll");
}

std::string TavernDraws::QualityName(HeroQuality quality) {
    static const char* const keys[] = {"tavern_quality_1", "tavern_quality_2", "tavern_quality_3", "tavern_quality_4",
                                       "tavern_quality_5"};
    // Qualities count from 1 and keys from 0: quality 3 gives index 2 and tavern_quality_3. A
    // value outside 1 to 5 falls back to the first name.
    const int index = static_cast<int>(quality) - 1;
    return LocalizedText::Text(index >= 0 && index < 5 ? keys[index] : keys[0]);
}
