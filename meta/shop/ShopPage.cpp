/*
 * Animates gems bought with real money while the shop tab exists. Start registers for the payment
 * event and OnDestroy removes the listener, so the handler is not called on a destroyed page.
 */
#include "meta/shop/ShopPage.h"

#include <glm/vec3.hpp>

#include "engine/ui/RectTransform.h"
#include "foundation/Reg.h"
#include "foundation/events/AppEvent.h"
#include "foundation/events/MultiValue.h"
#include "platform/purchase/PayableUnit.h"
#include "ui/anim/CoinCollectionAnim.h"
#include "ui/tabs/TabBarController.h"

void ShopPage::Start() {
    TabPage::Start();
    listener_ = EventListener::Bind(this, &ShopPage::OnPaymentSucceed);
    Reg::EventDispatcher.AddEventListener(AppEventType::PAYMENT_SUCCEED, listener_, 0);
}

void ShopPage::OnDestroy() {
    if (!listener_.IsEmpty()) Reg::EventDispatcher.RemoveEventListener(AppEventType::PAYMENT_SUCCEED, listener_);
    TabPage::OnDestroy();
}

void ShopPage::OnPaymentSucceed(AppEvent& evt) {
    const auto payload = evt.GetValue<MultiValue<PayableUnit, std::string>>();
    // Other payable types share this event.
    if (payload.v1.PayableType != PayableType::Gems) return;
    engine::RectTransform* target = TabBarController::GemTarget();
    if (target == nullptr) return;
    const glm::vec3 at = target->Position();
    // Coins carries the gem amount here; the first argument, false, selects gems. Depth is set to
    // 0 to match the start point.
    CoinCollectionAnim::Show(false, payload.v1.Coins, glm::vec3(0.f), glm::vec3(at.x, at.y, 0.f));
}
