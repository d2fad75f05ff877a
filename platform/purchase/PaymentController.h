#pragma once
// [SECTION] Purchase flow
// Keeps the one pending purchase, asks the host to sell it and completes it from the host's answer,
// which comes as a message to the scene object "PaymentController" carrying the product id. A matching
// answer announces PAYMENT_SUCCEED or PAYMENT_FAILED with (unit, text); the controller hears its own
// events: a success grants the gems of a gem product and reports "sku_click" "success" (once per
// purchase: the shop does not report it again), a failure shows the host's text as a toast and reports
// "sku_click" "failure".
//
// Product ids match ignoring ASCII letter case only; "no_ads" matches only exactly, whichever side
// carries it.

#include <optional>
#include <string>

#include "foundation/events/AppEvent.h"
#include "foundation/singleton/BremSingleton.h"
#include "platform/purchase/PayableUnit.h"

class PaymentController : public BremSingleton<PaymentController> {
public:
    void Start() override;
    void OnDestroy() override;

    // Makes `unit` the pending purchase (replacing one before) and asks the host for it.
    void GotoPayment(const PayableUnit& unit);
    // Asks the host again for the pending purchase; an event handler nobody subscribes by default.
    void OnPaymentRetry(AppEvent& evt);

    // [SECTION] Host callbacks (text: the product id)
    void PaymentSuccess(const std::string& msg);
    void PaymentFailure(const std::string& msg);
    void OnAdImpressionWithBid(const std::string&) {}
    void OnInterstitialAdClose(const std::string&) {}
    void OnAdClk() {}

    // [SECTION] Own event handlers
    void OnPaymentSucceed(AppEvent& evt);
    void OnPaymentFailed(AppEvent& evt);

    const std::optional<PayableUnit>& Pending() const { return currentPayableUnit; }
    // ASCII case folding only: the same on every device, whatever its language.
    static bool SkuMatches(const std::string& pendingSku, const std::string& msg);

private:
    void Request();
    bool subscribed_ = false;
    std::optional<PayableUnit> currentPayableUnit;
};
