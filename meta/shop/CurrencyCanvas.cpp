/*
 * Shows one currency balance and animates its changes. curAmount is the number on screen, not the
 * balance; the balance is read again from AccountRecord at each update event. Start must run
 * first, as it sets the first amount and registers the listener that OnDestroy removes.
 */
#include "meta/shop/CurrencyCanvas.h"

#include <string>

#include "data/records/AccountRecord.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "foundation/Reg.h"
#include "foundation/util/CorvaUtil.h"
#include "meta/home/EnterHomeAction.h"
#include "meta/home/TabPosition.h"
#include "ui/dialog/Dialog.h"
#include "ui/scene/SceneMag.h"
#include "ui/scene/Scenes.h"
#include "ui/tabs/TabBar.h"

void CurrencyCanvas::Start() {
    // Taken directly, so the counter opens on the balance without counting up from 0.
    curAmount = AccountRecord::Instance().GetCurrencyBalance(currencyType);
    WriteText();
    listener_ = EventListener::Bind(this, &CurrencyCanvas::OnUpdateCurrency);
    Reg::EventDispatcher.AddEventListener(AppEventType::UPDATE_CURRENCY, listener_, 0);
}

void CurrencyCanvas::OnDestroy() {
    tween_.Kill();
    // The listener is still empty if the counter goes before Start ran.
    if (!listener_.IsEmpty()) Reg::EventDispatcher.RemoveEventListener(AppEventType::UPDATE_CURRENCY, listener_);
}

std::string CurrencyCanvas::GetFormatString(int count) { return CorvaUtil::FormatString(count); }

void CurrencyCanvas::WriteText() {
    if (engine::Text* text = uiText.Get()) text->SetText(GetFormatString(curAmount));
}

void CurrencyCanvas::UpdateAmountText(bool isStart) {
    const int end = AccountRecord::Instance().GetCurrencyBalance(currencyType);
    tween_.Kill();  // a running count ends where it is shown; the next starts from there
    if (end == curAmount) {
        WriteText();
        return;
    }
    if (isAnim && !isStart) {
        // Shown 100, balance 500: counts up over 2 s. If the balance becomes 200 when 300 is
        // shown, the duration is 0 and the text jumps after the delay.
        const float duration = end > curAmount ? RISE_SECONDS : 0.f;
        engine::Ref<CurrencyCanvas> self(this);
        tween_ = engine::Tweens::To<int>(
                     [self] { return self ? self->curAmount : 0; },
                     [self](int value) {
                         if (!self) return;
                         // Stored at each step, so a killed count leaves curAmount equal to the
                         // text.
                         self->curAmount = value;
                         self->WriteText();
                     },
                     end, duration)
                     .SetDelay(DELAY_SECONDS)
                     .SetTarget(static_cast<const void*>(this));
        return;
    }
    curAmount = end;
    WriteText();
}

void CurrencyCanvas::OnClickEvent() {
    Dialog<>::CloseAllDialogs(true);
    const std::string scene = SceneMag::CurrentName();
    // A substring match: a scene name that merely contains the constant also counts, and battle is
    // tested first.
    if (scene.find(Scenes::Battle) != std::string::npos) {
        EnterHomeAction::EnterSpecifiedPage(TabPosition::Shop);
        SceneMag::Instance()->LoadScene(Scenes::Home);
    } else if (scene.find(Scenes::Home) != std::string::npos) {
        TabBar::GotoPage(static_cast<int>(TabPosition::Shop));
    }
}
