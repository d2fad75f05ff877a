/*
 * Runs the dialog around currRewardModel, a copy of one box that Init and a used time card refresh
 * from TreasureManager. Init draws the box and starts the countdown, or asks for the server time
 * and runs again once it arrives. After that ReduceTimeCallBack updates the time and the price,
 * and at zero turns the copy LOCKED. The open, key and claim buttons all end in OpenBy, which
 * closes the dialog when the box is opened or gone. keyId and openBoxCost are shared between these
 * steps.
 */
#include "meta/treasure/HeroBoxDialog.h"

#include <algorithm>

#include "battle/anim/AnimEventHelper.h"
#include "data/records/AccountRecord.h"
#include "data/records/BagStore.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ostrel/CountDownCenter.h"
#include "foundation/timer/Timer.h"
#include "foundation/util/TimeUtil.h"
#include "platform/audio/SoundHelper.h"
#include "platform/time/ServerTimeManager.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/lang/LocalizedText.h"

namespace {

using Ostrel::Platform::ServerTimeManager;

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class T>
void ShowOwner(const engine::Ref<T>& component, bool shown) {
    if (component) component->GetSceneObject()->SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}
// Returns a reference, so the fallback is a static that outlives the call. A negative index or one
// past the end gives that fallback: with two sprites, index 2 does.
const std::string& SpriteAt(const std::vector<std::string>& sprites, int index) {
    static const std::string none;
    return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(index)] : none;
}

}  // namespace

HeroBoxDialog* HeroBoxDialog::ShowDialog(const TreasureRewardModel& rewardModel, int boxCount,
                                         std::function<void()> onCloseAction) {
    auto context = std::make_shared<HeroBoxDialogContext>();
    context->rewardModel = rewardModel;
    context->BoxCount = boxCount;
    context->OnCloseAction = std::move(onCloseAction);
    // The cast gives null when no dialog came back or it is of another type, so callers have to
    // test the result.
    return dynamic_cast<HeroBoxDialog*>(DialogUtil::ShowDialogWithContext<HeroBoxDialogContext>(NAME, context, true));
}

void HeroBoxDialog::Show() {
    Dialog<>::Show();
    Init();
}

void HeroBoxDialog::OnEnable() {
    if (closeBtn) closeBtn->OnClick().AddListener(engine::Delegate<void()>::Bind(this, &HeroBoxDialog::OnCloseDialog));
}

// The countdown goes first because its callback is bound to this dialog. RemoveListener gets the
// same object and method as the AddListener in OnEnable, so each enable is paired with one
// removal.
void HeroBoxDialog::OnDisable() {
    StopCountDown();
    if (closeBtn) closeBtn->OnClick().RemoveListener(engine::Delegate<void()>::Bind(this, &HeroBoxDialog::OnCloseDialog));
}

// An item the bag does not hold and a negative Count both read as 0, so callers can test for > 0
// alone.
int HeroBoxDialog::BagCount(int itemId) const {
    const auto item = AccountRecord::Instance().GetBagStore().GetBagItem(itemId);
    return item ? std::max(item->Count, 0) : 0;
}

// Can run more than once per showing: CollectCallBack1 calls it again when the server time
// arrives. Each step therefore has to bear repeating.
void HeroBoxDialog::Init() {
    const engine::Ref<HeroBoxDialog> self(this);
    Timer::Schedule(
        LOOP_DELAY_SECONDS,
        [self] {
            // The delay may outlast the dialog, so the Ref is tested before anything is touched.
            if (!self || !self->animtor) return;
            self->animtor->SetEnabled(true);
            self->animtor->SetBool("IsLoop", true);
        },
        this);

    // The box by id: the record's copy while it is held (a time card may have moved it on).
    if (dialogContext) currRewardModel = dialogContext->rewardModel;
    if (const TreasureRewardModel* held = TreasureManager::Instance().FindTreasure(currRewardModel.id)) currRewardModel = *held;
    const TreasureType type = IsSuper() ? TreasureType::Super : TreasureType::Common;
    if (boxIcon) boxIcon->SetSprite(SpriteAt(boxType, IsSuper() ? 0 : 1));
    SetText(titleText, LocalizedText::Text(IsSuper() ? "hero_box_title" : "army_box_title"));
    // Set before the countdown starts and before UpdateKeyState, since both look up the held keys
    // through keyId.
    keyId = TreasureManager::KeyItemId(type);

    const int boxCount = dialogContext ? dialogContext->BoxCount : 1;
    if (boxNum) {
        if (boxCount > 1) boxNum->SetText(std::to_string(boxCount));
        // Hides the parent and not just the text, so whatever surrounds the number goes with it. A
        // count of 3 shows "3"; a count of 1 shows nothing.
        if (engine::Transform* parent = boxNum->GetTransform().Parent()) parent->GetSceneObject()->SetActive(boxCount > 1);
    }

    const int now = ServerTimeManager::Instance()->GetServerTimestamp();
    // -1 means that no server time is known yet. The state-dependent buttons and the countdown
    // wait for the second run of Init, started by CollectCallBack1.
    if (now == -1) {
        SetShown(loadingObj, true);
        ServerTimeManager::Instance()->GetServeTimestampAsync([self](bool ok, int time) {
            if (self) self->CollectCallBack1(ok, time);
        });
    } else {
        SetShown(loadingObj, false);
        // Only a LOCKING box has a cool-down running; for other states the time, the tip and the
        // VIP line are hidden.
        if (currRewardModel.RewardState == TreasureState::LOCKING) {
            StartCountDown(now);
        } else {
            SetShown(timeObj, false);
            ShowOwner(tip, false);
            ShowOwner(vipStatus, false);
        }
        ChangeButtonState(currRewardModel.RewardState);
        SetCostItem();
        TreasureManager::Instance().TryResetAdsCache();
        InitAdState();
    }

    // Runs with or without a server time, as it needs only the bag and the box's state.
    UpdateKeyState();
    // shakeSet_ keeps a repeated Init from registering the sound again.
    if (!shakeSet_ && boxAnimEventHelper) {
        boxAnimEventHelper->actionDict["BoxShake"] = [] { SoundHelper::TreasureBoxShake(); };
        shakeSet_ = true;
    }
}

void HeroBoxDialog::StartCountDown(int now) {
    const int left = TreasureManager::RemainingSeconds(currRewardModel, now);
    Ostrel::CountDownCenter::DefaultCenter()->StartCountDown(left, COUNTDOWN_KEY,
                                                             engine::Delegate<void(int)>::Bind(this, &HeroBoxDialog::ReduceTimeCallBack));
}

void HeroBoxDialog::StopCountDown() { Ostrel::CountDownCenter::DefaultCenter()->StopCountDown(COUNTDOWN_KEY); }

// The delivered time is not used: Init reads the server clock itself.
void HeroBoxDialog::CollectCallBack1(bool isServerTime, int time) {
    (void)time;
    if (!loadingObj) return;
    SetShown(loadingObj, false);
    if (isServerTime) {
        Init();
    } else {
        // The loading mark stays up after a failure, because there is still no time to count from.
        SetShown(loadingObj, true);
        TipsDialog::ShowDialog(LocalizedText::Text("network_error"));
    }
}

// The names mislead: LOCKING is the running cool-down and shows the open-now buttons, while LOCKED
// is the finished one, set by ReduceTimeCallBack at zero, and shows the claim button. NONE leaves
// both groups as they are.
void HeroBoxDialog::ChangeButtonState(TreasureState state) {
    switch (state) {
        case TreasureState::UNLOCK:
        case TreasureState::LOCKED:
            SetShown(openState, false);
            SetShown(claimState, true);
            break;
        case TreasureState::LOCKING:
            SetShown(openState, true);
            SetShown(claimState, false);
            break;
        case TreasureState::NONE: break;
    }
}

// Shows the record's ColdDownCost as the price. A later countdown tick without a key replaces it
// by the price for the seconds left.
void HeroBoxDialog::SetCostItem() {
    if (costItem) costItem->SetSprite(SpriteAt(costIcon, static_cast<int>(currRewardModel.CurrencyType)));
    SetText(needGems, std::to_string(currRewardModel.ColdDownCost));
    openBoxCost = currRewardModel.ColdDownCost;
}

// Called by the countdown centre with the seconds left. With a key in the bag the price text is
// blank and openBoxCost keeps its last value, since Open then takes the key and not the price.
void HeroBoxDialog::ReduceTimeCallBack(int time) {
    if (BagCount(keyId) > 0) {
        SetText(needGems, "");
    } else {
        openBoxCost = TreasureManager::OpenNowPrice(IsSuper() ? TreasureType::Super : TreasureType::Common, time);
        SetText(needGems, std::to_string(openBoxCost));
    }
    SetText(Time, TimeUtil::TimeFormatInHrsMinSec(std::max(time, 0)));
    if (time <= 0) {
        StopCountDown();
        // The state changes before InitAdState and UpdateKeyState run: both test for LOCKING, and
        // would otherwise keep offering speed-ups and the key for a finished box. Only the
        // dialog's copy is changed here.
        currRewardModel.RewardState = TreasureState::LOCKED;
        ChangeButtonState(TreasureState::LOCKED);
        InitAdState();
        SetShown(timeObj, false);
        ShowOwner(tip, false);
        ShowOwner(vipStatus, false);
    }
    UpdateKeyState();
}

void HeroBoxDialog::InitAdState() {
    const TreasureManager& record = TreasureManager::Instance();
    const int count = IsSuper() ? record.superBoxAdRewardCount : record.commonBoxAdRewardCount;
    SetText(adTimesText, LocalizedText::Format("treasure_ad_num", {std::to_string(count)}) + "/3");
    // Time cards and videos only shorten a running cool-down, so they are offered for a LOCKING
    // box alone, and only while a card is held or the video count is above 0.
    if ((BagCount(StoreItemKeys::TimeCard) > 0 || count > 0) && currRewardModel.RewardState == TreasureState::LOCKING) {
        SetShown(adEnable, true);
        UpdateTimeCardCount();
    } else {
        SetShown(adEnable, false);
        SetShown(timeCardContainer, false);
    }
    SetText(textAdReduce, "-1 " + LocalizedText::Text("time_hour"));
}

// A held time card takes the place of the video offer: with 2 cards the card group shows "x2" and
// the video group is hidden, with 0 it is the other way round.
void HeroBoxDialog::UpdateTimeCardCount() {
    const int n = BagCount(StoreItemKeys::TimeCard);
    SetShown(timeCardContainer, n > 0);
    SetShown(timeCardGroup, n > 0);
    SetShown(adTimeGroup, n <= 0);
    SetText(timeCardCountText, "x" + std::to_string(n));
}

void HeroBoxDialog::UpdateKeyState() {
    const int keys = BagCount(keyId);
    // A key counts only during the cool-down. Without one, or once the box can be claimed, the
    // priced objects replace the key objects.
    if (keys <= 0 || currRewardModel.RewardState != TreasureState::LOCKING) {
        if (openBtn) openBtn->GetSceneObject()->SetActive(true);
        for (const auto& o : keyOpenObjects) SetShown(o, false);
        for (const auto& o : iapOpenObjects) SetShown(o, true);
        return;
    }
    SetText(keyCountText, "x" + std::to_string(keys));
    for (const auto& o : keyOpenObjects) SetShown(o, true);
    for (const auto& o : iapOpenObjects) SetShown(o, false);
    for (const auto& icon : keyIconObject) {
        if (icon) icon->SetSprite(SpriteAt(costIcon, IsSuper() ? 3 : 2));
    }
}

std::string HeroBoxDialog::RefusalText(TreasureOpenResult result) {
    switch (result) {
        case TreasureOpenResult::Opened: return "";
        case TreasureOpenResult::NoServerTime: return LocalizedText::Text("network_error");
        case TreasureOpenResult::NotReady: return LocalizedText::Text("box_not_ready");
        case TreasureOpenResult::NoKey: return LocalizedText::Text("box_no_key");
        case TreasureOpenResult::TooLittle: return LocalizedText::Text("box_not_enough");
        case TreasureOpenResult::NoBox: return LocalizedText::Text("box_gone");
        // These share the unknown-error text below with any result that has no case of its own.
        case TreasureOpenResult::NoGrant:
        case TreasureOpenResult::WriteFailed: break;
    }
    return TipsDialog::ShownText("");  // the unknown-error text
}

// The common end of the three ways to open. openBoxCost is passed along as the price last worked
// out by the dialog. Refusals other than NoBox leave spent_ false and the dialog open, so the
// player can try again or choose another way.
void HeroBoxDialog::OpenBy(TreasureOpening way) {
    if (spent_) return;
    const TreasureOpenResult result = TreasureManager::Instance().OpenBox(currRewardModel.id, way, openBoxCost);
    if (result == TreasureOpenResult::Opened || result == TreasureOpenResult::NoBox) {
        // Opened, here or elsewhere: nothing is left to open from this dialog.
        spent_ = true;
        OnCloseDialog();
        // After the close: a toast above a closing dialog would go with it.
        if (result == TreasureOpenResult::NoBox) TipsDialog::ShowDialog(RefusalText(result));
        return;
    }
    TipsDialog::ShowDialog(RefusalText(result));
}

void HeroBoxDialog::Open() {
    // The same test as in UpdateKeyState, so the button uses a key exactly when the key objects
    // are shown.
    if (BagCount(keyId) > 0 && currRewardModel.RewardState == TreasureState::LOCKING) {
        OnClickKey();
        return;
    }
    OpenBy(TreasureOpening::Price);
}

void HeroBoxDialog::OnClickKey() { OpenBy(TreasureOpening::Key); }

void HeroBoxDialog::OnClaimClick() { OpenBy(TreasureOpening::Claim); }

void HeroBoxDialog::OnTimeCardClick() {
    if (spent_) return;
    TreasureManager& record = TreasureManager::Instance();
    if (!record.ReduceTime(currRewardModel, TIME_CARD_SECONDS)) {
        // Only a missing server time is explained to the player; another refusal by ReduceTime
        // ends without a tip.
        if (TimeUtil::GetServerTimestamp() <= 0) TipsDialog::ShowDialog(LocalizedText::Text("network_error"));
        return;
    }
    // ReduceTime works on the record, so the copy is read again before the countdown restarts from
    // it.
    if (const TreasureRewardModel* held = record.FindTreasure(currRewardModel.id)) currRewardModel = *held;
    RestartAfterSpeedUp();
    if (boxAnimator) boxAnimator->Play("herobox_chuxian");
    UpdateKeyState();
}

void HeroBoxDialog::VideoReward() {
    if (currRewardModel.RewardState != TreasureState::LOCKING) return;
    RestartAfterSpeedUp();
    UpdateKeyState();
}

// Replaces the running countdown by one from the box's current times. The old one is stopped
// first, so it cannot tick on while a server time is being fetched.
void HeroBoxDialog::RestartAfterSpeedUp() {
    StopCountDown();
    const int now = ServerTimeManager::Instance()->GetServerTimestamp();
    if (now == -1) {
        SetShown(loadingObj, true);
        const engine::Ref<HeroBoxDialog> self(this);
        ServerTimeManager::Instance()->GetServeTimestampAsync([self](bool ok, int time) {
            if (self) self->VideoCallBack(ok, time);
        });
        return;
    }
    SetShown(loadingObj, false);
    StartCountDown(now);
    InitAdState();
}

// Unlike CollectCallBack1 this counts from the delivered time and does not rerun Init, as the
// title, icon and key are already set.
void HeroBoxDialog::VideoCallBack(bool isServerTime, int time) {
    if (!loadingObj) return;
    SetShown(loadingObj, false);
    if (isServerTime) {
        StartCountDown(time);
        InitAdState();
    } else {
        SetShown(loadingObj, true);
        TipsDialog::ShowDialog(LocalizedText::Text("network_error"));
    }
}

void HeroBoxDialog::OnCloseDialog() {
    if (IsClosing()) return;
    if (playCloseSound) SoundHelper::Button();
    Close();
    if (dialogContext && dialogContext->OnCloseAction) {
        // The action is moved out and the context's copy emptied before the call, so it runs at
        // most once even if it leads back here.
        auto action = std::move(dialogContext->OnCloseAction);
        dialogContext->OnCloseAction = nullptr;
        action();
    }
}
