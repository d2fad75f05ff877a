#pragma once
// [SECTION] ShopPage
// The shop tab of the home screen (page 0): the coin, gem and box grids. While it lives it hears
// PAYMENT_SUCCEED and flies the bought gems from the origin to the gem counter. The purchase flow
// grants the gems and reports the purchase once; the page neither grants nor reports.
#include "foundation/events/IEventDispatcher.h"
#include "ui/tabs/TabPage.h"

class ShopPage : public TabPage {
public:
    void Start() override;
    void OnDestroy() override;
    void OnPaymentSucceed(AppEvent& evt);

private:
    EventListener listener_;
};
