/*
 * Shows the offline earnings on offer and pays them on a tap. Show fills timeCoins and heroExp
 * from the record and ShowAmounts writes them out; OnCollectClick claims for the current server
 * time, overwrites both fields with what was paid and runs ShowAmounts again. The later steps,
 * from the chest to the flights, read those same fields, so they must stay after the claim.
 */
#include "meta/offline/OfflineRewardDialog.h"

#include <cmath>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "data/records/OfflineRewardsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/util/TimeUtil.h"
#include "meta/idle/IdleBattleController.h"
#include "meta/shop/AnimationCollector.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/tabs/TabBarController.h"

namespace {
// The fraction is cut off, so 12.9 gives "12"; zero, negative amounts and NaN give "0".
std::string Whole(float amount) { return std::to_string(amount > 0.f ? static_cast<long long>(amount) : 0LL); }
}  // namespace

OfflineRewardDialog* OfflineRewardDialog::ShowDialog(std::function<void()> onCollectAction) {
    auto context = std::make_shared<OfflineRewardDialogContext>();
    context->OnCollectAction = std::move(onCollectAction);
    return dynamic_cast<OfflineRewardDialog*>(
        DialogUtil::ShowDialogWithContext<OfflineRewardDialogContext>(NAME, context, true));
}

std::string OfflineRewardDialog::PerMinute(int amount) { return "+" + std::to_string(amount) + "/m"; }

void OfflineRewardDialog::Show() {
    Dialog<>::Show();
    int countDown = 0;
    OfflineRewardsManager::Instance().GetCollect(timeCoins, heroExp, countDown, -1);
    ShowAmounts();
}

void OfflineRewardDialog::ShowAmounts() {
    const OfflineRewardsManager& record = OfflineRewardsManager::Instance();
    if (gemsText) gemsText->SetText(Whole(heroExp));
    if (coinsText) coinsText->SetText(Whole(timeCoins));
    if (coinRewardMin) coinRewardMin->SetText(PerMinute(static_cast<int>(std::lround(record.SecondsCoins() * 60.f))));
    // Floored, unlike the coin rate above: 0.01 a second is 0.6 a minute, which hides this row,
    // while the same coin rate would read +1/m.
    const int perMinute = static_cast<int>(std::floor(record.SecondsHeroExp() * 60.f));
    if (perMinute == 0) {
        if (gemsObj) gemsObj->SetActive(false);
    } else {
        if (gemsObj) gemsObj->SetActive(true);
        if (heroExpRewardMin) heroExpRewardMin->SetText(PerMinute(perMinute));
    }
}

void OfflineRewardDialog::OnCollectClick() {
    if (collected_ || IsClosing()) return;
    const int ts = TimeUtil::GetServerTimestamp();
    if (ts <= 0) {
        TipsDialog::ShowDialog(NO_SERVER_TIME);
        return;
    }
    float paidCoins = 0.f, paidHeroExp = 0.f;
    if (!OfflineRewardsManager::Instance().ClaimAt(ts, &paidCoins, &paidHeroExp)) {
        TipsDialog::UnknownError();
        return;
    }
    // Set before the callbacks below run, so a second click raised from one of them returns at the
    // top.
    collected_ = true;
    if (collectBtn) collectBtn->SetInteractable(false);
    timeCoins = paidCoins;
    heroExp = paidHeroExp;
    ShowAmounts();
    // An empty claim still runs the callback and closes the dialog, but leaves PickTreasure
    // uncalled.
    if (timeCoins > 0.f || heroExp > 0.f) {
        if (IdleBattleController* idle = IdleBattleController::Instance()) idle->PickTreasure();
    }
    if (dialogContext && dialogContext->OnCollectAction) dialogContext->OnCollectAction();
    // What was paid flies from the world origin to its counters.
    if (const std::optional<glm::vec3> coinTarget = TabBarController::CoinTargetPosition()) {
        // The cast drops the fraction, as Whole does for the text.
        AnimationCollector::CollectCurrency(CurrencyType::Coins, static_cast<int>(timeCoins), glm::vec3(0.f), *coinTarget, nullptr);
    }
    if (const std::optional<glm::vec3> heroTarget = TabBarController::HeroBarTargetPosition()) {
        AnimationCollector::CollectCurrency(CurrencyType::HeroExp, static_cast<int>(heroExp), glm::vec3(0.f), *heroTarget, nullptr);
    }
    Close();
}
