/*
 * Binds the dialog's blocks to the tavern pools and keeps their buttons in step with the free
 * draws in stock. Show pairs blocks and pools by index and gives each pair a tip callback. Setup
 * stores both and ends in the virtual RefreshContext, which runs again after a draw and when the
 * day's countdown ends. In the common block that refresh first tries to grant the day's draw, then
 * starts the countdown if none is left. After Setup, isCountDownEnable changes only together with
 * joining or leaving the countdown center.
 */
#include "meta/tavern/OpenChestDialog.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/game/SharedAssetLoader.h"
#include "foundation/ostrel/TimeUtil.h"
#include "foundation/util/ServerTimestampSource.h"
#include "meta/tavern/ProbabilityDetailContent.h"
#include "meta/tavern/TavernCardPool.h"
#include "meta/tavern/TavernDraws.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/lang/LocalizedText.h"

// [SECTION] OpenChestContent

void OpenChestContent::Setup(CardPoolType pool, std::function<void(engine::Transform*)> onTip) {
    cardPool = pool;
    onTipClick = std::move(onTip);
    if (TavernCardPool* p = TavernDraws::Pool(pool)) {
        if (engine::Image* image = currencyImage.Get()) {
            auto sprite = SharedAssetLoader::GetCurrencyIcon(p->currencyType());
            image->SetSprite(sprite ? sprite->path : std::string());
        }
    }
    RefreshContext();
}

void OpenChestContent::RefreshContext() {
    TavernCardPool* pool = TavernDraws::Pool(cardPool);
    if (pool == nullptr) return;
    // One flag drives the text, the button sprite and the currency icon, so the three cannot
    // disagree. The icon's own sprite is chosen once, in Setup.
    const bool free = pool->HasFreeChance();
    if (engine::Text* text = keyText.Get())
        text->SetText(free ? LocalizedText::Text("tavern_free") : std::to_string(pool->commonDrawPrice()));
    if (engine::Image* button = openChestButton.Get()) button->SetSprite(free ? freeButtonSprite : spendButtonSprite);
    if (engine::Image* image = currencyImage.Get()) image->GetSceneObject()->SetActive(!free);
}

void OpenChestContent::OnOpenChestClick() {
    TavernDraws::CommonDrawCard(cardPool, nullptr);
    RefreshContext();
}

void OpenChestContent::OnTipClick() {
    if (onTipClick) onTipClick(tipButton.Get());
}

// [SECTION] CommonChestContent

void CommonChestContent::Setup(CardPoolType pool, std::function<void(engine::Transform*)> onTip) {
    // Cleared before the base Setup because that call ends in this class's RefreshContext, which
    // starts the countdown only while the flag is false.
    isCountDownEnable = false;
    OpenChestContent::Setup(pool, std::move(onTip));
}

void CommonChestContent::RefreshContext() {
    // Must precede the base refresh, or the button would still show the price when the day's free
    // draw is due. A null pool or one of another type fails the cast and skips the step.
    if (auto* common = dynamic_cast<CommonCardPool*>(TavernDraws::Pool(cardPool))) common->TryAutoFreeChance();
    OpenChestContent::RefreshContext();
    TavernCardPool* pool = TavernDraws::Pool(cardPool);
    if (!isCountDownEnable && pool != nullptr && !pool->HasFreeChance()) SetCountDown(true);
    if (engine::SceneObject* object = countDownObject.Get()) object->SetActive(isCountDownEnable);
}

void CommonChestContent::SetCountDown(bool on) {
    Ostrel::CountDownCenter* center = Ostrel::CountDownCenter::DefaultCenter();
    if (center == nullptr || on == isCountDownEnable) return;
    // Set before joining: if ForceRefresh reports 0 seconds within this very call, OnCountDown has
    // to find the flag on, or its SetCountDown(false) would return early and the listener would
    // stay joined.
    isCountDownEnable = on;
    if (!on) {
        center->ExitOnDayCountDown(listener_);
        return;
    }
    const engine::Ref<CommonChestContent> self(this);
    listener_ = Ostrel::CountDownCenter::Listener::FromFunction(
        [self](int seconds) {
            if (self) self->OnCountDown(seconds);
        },
        this);
    // The day ends at the server's midnight when its clock is known.
    std::optional<int> now;
    if (auto* clock = engine::Services::Find<IServerTimestampSource>()) {
        const int stamp = clock->GetServerTimestamp();
        if (stamp > 0) now = stamp;
    }
    center->JoinOnDayCountDown(listener_, now);
    center->ForceRefresh(Ostrel::CountDownCenter::onDayCountDownKey);  // the text shows from the start
}

void CommonChestContent::OnCountDown(int secondsLeft) {
    if (engine::Text* text = countDownText.Get())
        text->SetText(LocalizedText::Text("tavern_free") + " " + Ostrel::TimeUtil::TimeFormatInHrsMinSec(secondsLeft));
    if (secondsLeft > 0) return;
    // Stop first, then refresh: RefreshContext shows the countdown object by the flag and can
    // start a new countdown only when the flag is off.
    SetCountDown(false);
    RefreshContext();  // the new day's free draw
}

void CommonChestContent::OnDestroy() { SetCountDown(false); }

// [SECTION] OpenChestDialog

OpenChestDialog* OpenChestDialog::ShowDialog(std::function<void()> onCloseCallback) {
    auto context = std::make_shared<OpenChestDialogContext>();
    context->onCloseCallback = std::move(onCloseCallback);
    return dynamic_cast<OpenChestDialog*>(DialogUtil::ShowDialogWithContext<OpenChestDialogContext>(NAME, context, false));
}

void OpenChestDialog::Show() {
    Dialog<>::Show();
    RegisteredCloseButtonEvent();
    const auto& pools = TavernCardPool::cardPoolsConfig();
    const engine::Ref<OpenChestDialog> self(this);
    for (std::size_t i = 0; i < openChestContents.size() && i < pools.size(); ++i) {
        OpenChestContent* block = openChestContents[i].Get();
        // An empty slot still uses up its index, so the blocks after it keep their own pools.
        if (block == nullptr) continue;
        const CardPoolType pool = pools[i]->cardPoolType();
        block->Setup(pool, [self, pool](engine::Transform* tip) {
            if (self) self->ShowTip(pool, tip);
        });
    }
}

void OpenChestDialog::ShowTip(CardPoolType pool, engine::Transform* tipButton) {
    ProbabilityDetailContent* panel = probabilityDetailContent.Get();
    TavernCardPool* p = TavernDraws::Pool(pool);
    if (panel == nullptr || p == nullptr) return;
    panel->SetupContext(*p);
    if (tipButton != nullptr) panel->GetTransform().SetPosition(tipButton->Position());
    panel->GetSceneObject()->SetActive(true);
}

void OpenChestDialog::Close(Action onComplete, bool isCloseAnim) {
    Dialog<>::Close(std::move(onComplete), isCloseAnim);
    if (closeCallbackRun_) return;
    // Set before the callback runs, so a callback that closes the dialog again does not run itself
    // a second time.
    closeCallbackRun_ = true;
    if (dialogContext && dialogContext->onCloseCallback) dialogContext->onCloseCallback();
}
