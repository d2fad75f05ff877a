/*
 * Draws one box button from the state, count and cool-down it is given. ChangeState sets the look;
 * SetTimeProcess starts a countdown whose ticks rewrite the time and, at the end, call ChangeState
 * again with LOCKED.
 */
#include "meta/treasure/TreasureTip.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ostrel/CountDownCenter.h"
#include "foundation/util/TimeUtil.h"
#include "platform/time/ServerTimeManager.h"

namespace {
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class T>
void ShowOwner(const engine::Ref<T>& component, bool shown) {
    if (component) component->GetSceneObject()->SetActive(shown);
}
}  // namespace

// Built once from the object's name and kept, so a later rename cannot make the stop miss the
// countdown that was started.
const std::string& TreasureTip::CountDownKey() {
    if (_countDownEvtName.empty()) _countDownEvtName = GetSceneObject()->Name() + "TreasureTip";
    return _countDownEvtName;
}

void TreasureTip::StopCountDown() {
    if (Ostrel::CountDownCenter* center = Ostrel::CountDownCenter::DefaultCenter()) center->StopCountDown(CountDownKey());
}

void TreasureTip::ChangeState(TreasureState state) {
    switch (state) {
        case TreasureState::UNLOCK:
            Show(root, true);
            if (countDownTxt) countDownTxt->SetText("");
            break;
        case TreasureState::LOCKING: Show(root, true); break;
        case TreasureState::LOCKED:
            Show(root, true);
            if (countDownTxt) countDownTxt->SetText("00:00:00");
            break;
        case TreasureState::NONE:
            // Stopped before hiding: a last tick would otherwise turn the tip LOCKED and show the
            // button again.
            StopCountDown();
            Show(root, false);
            break;
    }
    // Compared before lastState is overwritten, so the button pops in only when a box appears and
    // not on LOCKING to LOCKED.
    if (state != TreasureState::NONE && lastState == TreasureState::NONE && animator) animator->SetTrigger(treasureShowTrigger);
    lastState = state;
    const bool locked = state == TreasureState::LOCKED;
    if (btnBg) btnBg->SetSprite(locked ? canPickSprite : lockingSprite);
    ShowOwner(openTxt, locked);
    ShowOwner(nameTxt, !locked);
    ShowOwner(countDownTxt, !locked);
    Show(loadingObj, state == TreasureState::UNLOCK);
}

void TreasureTip::SetCount(int n) {
    Show(countObj, n > 1);
    if (countTxt) countTxt->SetText(std::to_string(n));
}

void TreasureTip::SetTimeProcess(int startTime, int duration) {
    if (startTime == 0) return;
    int now = Ostrel::Platform::ServerTimeManager::Instance()->GetServerTimestamp();
    if (now == -1) now = TimeUtil::GetCurrentUnixTimeStamp();
    // Added in 64 bits, since a Unix time plus a long duration could pass the int range.
    const int64_t end = static_cast<int64_t>(startTime) + duration;
    if (end < now) {
        ChangeState(TreasureState::LOCKED);
        return;
    }
    StopCountDown();
    // Never longer than the cool-down itself, whatever the clocks say.
    const int left = static_cast<int>(std::clamp<int64_t>(end - now, 0, std::max(duration, 0)));
    Ostrel::CountDownCenter::DefaultCenter()->StartCountDown(left, CountDownKey(),
                                                             engine::Delegate<void(int)>::Bind(this, &TreasureTip::startCountDown));
}

void TreasureTip::startCountDown(int balance) {
    if (countDownTxt) countDownTxt->SetText(TimeUtil::TimeFormatInHrsMinSec(std::max(balance, 0)));
    // Changes only this tip's look; the record is not written here.
    if (balance < 1) ChangeState(TreasureState::LOCKED);
}

engine::Transform* TreasureTip::GetBtnTrans() const { return btnBg ? &btnBg->GetSceneObject()->GetTransform() : nullptr; }

void TreasureTip::OnDisable() { StopCountDown(); }
