/*
 * Drives a purchase from request to reward through one optional pending unit. GotoPayment stores
 * the unit and sends its id to the host; a matching answer takes the unit out again and dispatches
 * an event carrying a copy of it with the host's text. Granting, toast and click reporting happen
 * in the two handlers that Start binds to those events, so Start has to run before an answer comes
 * for them to take effect.
 */
#include "platform/purchase/PaymentController.h"

#include "data/records/AccountRecord.h"
#include "engine/core/Log.h"
#include "foundation/Reg.h"
#include "foundation/events/MultiValue.h"
#include "platform/analytics/AnalyticHelper.h"

namespace {

using Payload = MultiValue<PayableUnit, std::string>;

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsAsciiIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    }
    return true;
}

}  // namespace

void PaymentController::Start() {
    Reg::EventDispatcher.AddEventListener(AppEventType::PAYMENT_SUCCEED,
                                          EventListener::Bind(this, &PaymentController::OnPaymentSucceed), 0);
    Reg::EventDispatcher.AddEventListener(AppEventType::PAYMENT_FAILED,
                                          EventListener::Bind(this, &PaymentController::OnPaymentFailed), 0);
    subscribed_ = true;
}

// The flag makes a destroy without a Start, or a second destroy, do nothing. Listeners are bound
// afresh here, with the same object and methods as in Start.
void PaymentController::OnDestroy() {
    if (!subscribed_) return;
    Reg::EventDispatcher.RemoveEventListener(AppEventType::PAYMENT_SUCCEED,
                                             EventListener::Bind(this, &PaymentController::OnPaymentSucceed));
    Reg::EventDispatcher.RemoveEventListener(AppEventType::PAYMENT_FAILED,
                                             EventListener::Bind(this, &PaymentController::OnPaymentFailed));
    subscribed_ = false;
}

void PaymentController::GotoPayment(const PayableUnit& unit) {
    currentPayableUnit = unit;
    Request();
}

void PaymentController::OnPaymentRetry(AppEvent&) { Request(); }

// Does nothing when no unit is pending, so a retry after the answer was taken asks the host for
// nothing.
void PaymentController::Request() {
    if (currentPayableUnit) Reg::PlatformAPI().MakePurchase(currentPayableUnit->Sku);
}

bool PaymentController::SkuMatches(const std::string& pendingSku, const std::string& msg) {
    const std::string noAds = PayableUnit::NO_ADS_SKU;
    // If either side folds to the no-ads id, both must equal it exactly: "NO_ADS" against "no_ads"
    // fails here, while "Gems_1" against "gems_1" passes the comparison below.
    if (EqualsAsciiIgnoreCase(pendingSku, noAds) || EqualsAsciiIgnoreCase(msg, noAds))
        return pendingSku == noAds && msg == noAds;
    return EqualsAsciiIgnoreCase(pendingSku, msg);
}

void PaymentController::PaymentSuccess(const std::string& msg) {
    if (!currentPayableUnit || !SkuMatches(currentPayableUnit->Sku, msg)) {
        LOG_INFO("PaymentController: success for \"", msg, "\" matches no pending purchase; ignored");
        return;
    }
    // Copied and cleared before dispatch. A repeated answer then finds nothing pending and cannot
    // grant twice, and a purchase that a listener starts during the event is not wiped afterwards.
    const PayableUnit unit = *currentPayableUnit;
    currentPayableUnit.reset();
    AppEvent evt = AppEvent::Create(AppEventType::PAYMENT_SUCCEED, Payload(unit, msg));
    Reg::EventDispatcher.DispatchEvent(&evt);
    AnalyticHelper::Report(AnalyticHelper::BUY_GEMS, AnalyticHelper::SUCCESS, std::to_string(unit.Coins));
}

void PaymentController::PaymentFailure(const std::string& msg) {
    if (!currentPayableUnit || !SkuMatches(currentPayableUnit->Sku, msg)) {
        LOG_INFO("PaymentController: failure for \"", msg, "\" matches no pending purchase; ignored");
        return;
    }
    const PayableUnit unit = *currentPayableUnit;
    currentPayableUnit.reset();
    AppEvent evt = AppEvent::Create(AppEventType::PAYMENT_FAILED, Payload(unit, msg));
    Reg::EventDispatcher.DispatchEvent(&evt);
}

void PaymentController::OnPaymentSucceed(AppEvent& evt) {
    const Payload payload = evt.GetValue<Payload>();
    // The amount comes from the unit in the payload, because the pending one is already cleared
    // when this runs.
    if (payload.v1.PayableType == PayableType::Gems) AccountRecord::Instance().AddGems(payload.v1.Coins);
    AnalyticHelper::Report(AnalyticHelper::SKU_CLICK, AnalyticHelper::PriceText(payload.v1.Price),
                           AnalyticHelper::SUCCESS);
}

void PaymentController::OnPaymentFailed(AppEvent& evt) {
    const Payload payload = evt.GetValue<Payload>();
    if (!payload.v2.empty()) Reg::PlatformAPI().ShowToast(payload.v2);
    AnalyticHelper::Report(AnalyticHelper::SKU_CLICK, AnalyticHelper::PriceText(payload.v1.Price),
                           AnalyticHelper::FAILURE);
}
