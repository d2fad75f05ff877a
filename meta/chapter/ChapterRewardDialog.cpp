/*
 * Shows a chapter's reward and pays it out once. Show takes the displayed amounts from the
 * context, while OnClickClaim grants the context's full reward list, so rewards without a text are
 * paid too. A successful claim starts the coin flight and a timer, and both end in FinishClose.
 * Two flags guard the flow: claimed_ stops a second claim, closingAfterFlight_ a second close.
 */
#include "meta/chapter/ChapterRewardDialog.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/guide/CommonGuideDialog.h"
#include "data/records/AccountRecord.h"
#include "data/settings/CPlayerPrefs.h"
#include "data/settings/SettingsKeys.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Reg.h"
#include "meta/chapter/ChapterRewardRecord.h"
#include "meta/quest/ClaimTransaction.h"
#include "ui/anim/CoinCollectionAnim.h"
#include "ui/dialog/DialogUtil.h"

namespace {

// Gives the amount of the first currency entry with this id, without summing: entries of 50 and 30
// give 50. The type is checked too, so an item of another type with the same id is passed over.
int AmountOf(const std::vector<RewardContext>& rewards, int itemId) {
    for (const RewardContext& r : rewards) {
        if (r.rewardItemId == itemId && r.storeType == StoreType::Currency) return r.rewardItemNum;
    }
    return 0;
}

}  // namespace

ChapterRewardDialog* ChapterRewardDialog::ShowDialog(std::vector<RewardContext> rewardContexts, std::function<void()> guideAct,
                                                     int chapter) {
    auto context = std::make_shared<ChapterRewardDialogContext>();
    context->rewardContexts = std::move(rewardContexts);
    context->guideAct = std::move(guideAct);
    context->chapter = chapter;
    return static_cast<ChapterRewardDialog*>(
        DialogUtil::ShowDialogWithContext<ChapterRewardDialogContext>(NAME, std::move(context), true));
}

void ChapterRewardDialog::Show() {
    Dialog<>::Show();
    // Gives the reference below something to bind to when there is no context; all amounts are
    // then 0.
    const std::vector<RewardContext> none;
    const std::vector<RewardContext>& rewards = dialogContext ? dialogContext->rewardContexts : none;
    coinCount = AmountOf(rewards, StoreItemKeys::Coins);
    gemCount = AmountOf(rewards, StoreItemKeys::Gems);
    expCount = AmountOf(rewards, StoreItemKeys::HeroExp);
    if (coinText) coinText->SetText("+" + std::to_string(coinCount));
    if (coinContainer) coinContainer->SetActive(true);
    if (diamondContainer) diamondContainer->SetActive(gemCount > 0);
    if (gemText) gemText->SetText("+" + std::to_string(gemCount));
    if (expContainer) expContainer->SetActive(expCount > 0);
    if (expText) expText->SetText("+" + std::to_string(expCount));
    // Right after a chapter was passed, until the chapter map's guide was given: a hand on the claim.
    if (Reg::IsPassChapter && CPlayerPrefs::GetInt(SettingsKeys::CHAPTER_UNLOCK_GUIDE, 0) != 1 && claimBtn) {
        engine::Transform* claim = &claimBtn->GetSceneObject()->GetTransform();
        CommonGuideDialog::ShowDialog(claim, claim, "", nullptr, 1.f, -1, 0.f, 400.f, 90.f, 0.f);
    }
}

void ChapterRewardDialog::SetButtons(bool enabled) {
    if (claimBtn) claimBtn->SetInteractable(enabled);
    if (closeBtn) closeBtn->SetInteractable(enabled);
}

void ChapterRewardDialog::OnClickClaim() {
    // The dialog stays open while the coins fly, so a further call in that time must do nothing.
    if (claimed_ || IsClosing()) return;
    SetButtons(false);
    const int passed = AccountRecord::Instance().CurrentChapter - 1;
    // A context chapter of 0 falls back to the one before the current: CurrentChapter 5 gives 4.
    const int chapter = dialogContext && dialogContext->chapter > 0 ? dialogContext->chapter : passed;
    ChapterRewardRecord& record = ChapterRewardRecord::Instance();
    // With LastPaidChapter 4, a claim for chapter 4 or lower only closes the dialog, and guideAct
    // still runs.
    if (chapter <= record.LastPaidChapter) {
        LOG_INFO("chapter ", chapter, " reward was paid already; nothing granted");
        claimed_ = true;
        FinishClose();
        return;
    }
    // Kept for a refused claim, which has to put the field in memory back by hand.
    const int lastPaid = record.LastPaidChapter;
    const std::vector<RewardContext> rewards = dialogContext ? dialogContext->rewardContexts : std::vector<RewardContext>{};
    bool ok = false;
    {
        // The inner block ends the transaction's life before the result is acted on.
        ClaimTransaction claim;
        // Set before Update, which writes the field to the row. The && chain stops at the first
        // failure, so Commit is reached only when both the grant and the row write succeeded.
        record.LastPaidChapter = chapter;
        ok = claim.Grant(rewards) && record.Update() && claim.Commit();
    }
    if (!ok) {
        // Without this a retry would find the chapter marked as paid and grant nothing.
        record.LastPaidChapter = lastPaid;
        LOG_ERROR("chapter ", chapter, " reward not granted: the database refused the claim");
        SetButtons(true);  // the claim is given back
        return;
    }
    claimed_ = true;
    const engine::Ref<ChapterRewardDialog> self(this);
    auto onCoins = std::make_shared<CoinCallBack>(nullptr, nullptr, [self] {
        if (self) self->FinishClose();
    });
    StartRoutine(CloseAfterFlight(), "chapter reward close");
    CoinCollectionAnim::ShowToCounter(true, coinCount, glm::vec3(0.f), onCoins);
    // The gem flight gets no callback, so closing doesn't wait for it.
    if (gemCount > 0) CoinCollectionAnim::ShowToCounter(false, gemCount, glm::vec3(0.f));
}

engine::Routine ChapterRewardDialog::CloseAfterFlight() {
    co_await engine::WaitSeconds{MAX_FLIGHT_SECONDS};
    FinishClose();
}

void ChapterRewardDialog::FinishClose() {
    // The coin callback and the timer can both arrive here; the later one stops at this test.
    if (closingAfterFlight_) return;
    closingAfterFlight_ = true;
    // Copied out so that the close callback doesn't need the context when it runs.
    std::function<void()> guideAct = dialogContext ? dialogContext->guideAct : nullptr;
    Close([guideAct] {
        if (guideAct) guideAct();
    }, true);
}
