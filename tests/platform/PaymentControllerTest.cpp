/*
 * Drives purchases through PaymentController: GotoPayment makes a unit pending and asks the
 * platform to buy it, then PaymentSuccess or PaymentFailure carries the host's text, which must
 * match the pending sku to end it. The outcome is observed in three places: the payment events
 * recorded by the fixture, the platform's recorded calls and the gems and coins of the account
 * record. Price formatting and the no-ads test of PayableUnit are checked at the end without the
 * fixture.
 */
#include "platform/purchase/PaymentController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "foundation/events/MultiValue.h"
#include "platform/analytics/AnalyticHelper.h"

#include <clocale>

namespace {

using Payload = MultiValue<PayableUnit, std::string>;

// Builds on the database fixture because a success writes to the account record. The recorders
// join the dispatcher after the controller's Start has run, and they note both outcomes in one
// list, so a test can also see that nothing was sent.
class PaymentControllerTest : public PlatformDbTest {
protected:
    void SetUp() override {
        PlatformDbTest::SetUp();
        controller = PaymentController::Instance();
        Frames(1);  // Start subscribes
        Reg::EventDispatcher.AddEventListener(AppEventType::PAYMENT_SUCCEED, Recorder("succeed"), -1);
        Reg::EventDispatcher.AddEventListener(AppEventType::PAYMENT_FAILED, Recorder("failed"), -1);
    }
    // Writes an event as outcome, sku and host text. For a pending "gem_1" answered with "GEM_1"
    // the entry is "succeed:gem_1:GEM_1", which shows that the payload keeps the product's own sku
    // apart from the host's spelling.
    EventListener Recorder(const char* what) {
        return EventListener::FromFunction([this, what](AppEvent& evt) {
            const Payload p = evt.GetValue<Payload>();
            events.push_back(std::string(what) + ":" + p.v1.Sku + ":" + p.v2);
        });
    }
    // The defaults suit tests that look at matching alone. Price ends up in the sku_click report
    // and coins in the amount granted and reported, so tests that check those pass their own.
    static PayableUnit Unit(const std::string& sku, float price = 0.99f, int coins = 30,
                            PayableType type = PayableType::Gems) {
        return PayableUnit::Create(sku, price, coins, type, false, "", 0, 0);
    }

    PaymentController* controller = nullptr;
    std::vector<std::string> events;
};

// For every row, a matching text must send one event and clear the pending unit, while any other
// text must send nothing and leave the state alone. The sku "no_ads" is the exception to case
// folding, in both directions.
TEST_F(PaymentControllerTest, CallbackTextsAgainstThePendingSku) {
    struct Row {
        const char* pending;  // nullptr: nothing pending
        const char* success;  // the host's success text
        bool accepted;
    };
    const Row rows[] = {
        {"gem_1", "gem_1", true},
        {"gem_1", "GEM_1", true},       // ASCII case folds
        {"gem_1", "Gem_1", true},
        {"gem_1", "gem_5", false},      // another product
        {"gem_1", "gem_1 ", false},
        {nullptr, "gem_1", false},      // nothing pending
        {"no_ads", "no_ads", true},
        {"no_ads", "NO_ADS", false},    // no_ads only exactly
        {"NO_ADS", "no_ads", false},
        {"gem_1", "no_ads", false},
        {"straße", "STRAßE", true},     // ASCII folding only: the ß stays as it is
        {"straße", "STRASSE", false},
        {"\xc3\xa9t\xc3\xa9", "\xc3\x89T\xc3\x89", false},  // no folding beyond ASCII, whatever the locale
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.pending ? row.pending : "(none)") << " <- " << row.success);
        events.clear();
        // A row without a sku skips this call, so its success arrives while nothing is pending and
        // must be ignored.
        if (row.pending) controller->GotoPayment(Unit(row.pending));
        controller->PaymentSuccess(row.success);
        if (row.accepted) {
            EXPECT_EQ(events, std::vector<std::string>{std::string("succeed:") + row.pending + ":" + row.success});
            EXPECT_FALSE(controller->Pending().has_value());
        } else {
            EXPECT_TRUE(events.empty());
            EXPECT_EQ(controller->Pending().has_value(), row.pending != nullptr);
        }
        // A failure callback follows the same matching.
        if (!row.accepted && row.pending) {
            // Tries the rejected text as a failure as well. The unit is still pending here, so a
            // looser comparison in PaymentFailure would show up as a "failed" event.
            controller->PaymentFailure(row.success);
            EXPECT_EQ(events.empty(), true) << "a failure for a text that does not match ends nothing";
        }
        // Leave nothing pending for the next row.
        if (controller->Pending()) controller->PaymentFailure(controller->Pending()->Sku);
    }
}

// Repeats the same success, as a host may do. The first clears the pending unit, so the second
// must add no gems, event or report.
TEST_F(PaymentControllerTest, ASuccessGrantsGemsOnceAndReportsOnce) {
    AccountRecord& account = AccountRecord::Instance();
    // Copied before the purchase, because account refers to the record itself and would not keep
    // the old balance.
    const int gems = account.Gems;
    controller->GotoPayment(Unit("gem_5", 4.99f, 160));
    EXPECT_EQ(platform->CallsOf("MakePurchase"), std::vector<std::string>{"MakePurchase(gem_5)"});
    controller->PaymentSuccess("gem_5");
    controller->PaymentSuccess("gem_5");  // a second success finds nothing pending
    EXPECT_EQ(AccountRecord::Instance().Gems, gems + 160);
    EXPECT_EQ(events, std::vector<std::string>{"succeed:gem_5:gem_5"});
    // Comparing the whole list checks both the order and that nothing was reported twice: first
    // the outcome with the price text, then the gems with their amount, 160.
    EXPECT_EQ(platform->CallsOf("ReportEvent"),
              (std::vector<std::string>{"ReportEvent(sku_click,4.99,success)", "ReportEvent(buy_gems,success,160)"}));
    EXPECT_TRUE(platform->CallsOf("ShowToast").empty());
}

// For a unit of type Coins, neither balance changes on success. The two reports go out all the
// same, with 5000 as the amount and the price 1.f written as "1".
TEST_F(PaymentControllerTest, ACoinsProductGrantsNothingThroughTheController) {
    const int gems = AccountRecord::Instance().Gems;
    const int coins = AccountRecord::Instance().Coins;
    controller->GotoPayment(Unit("coin_pack", 1.f, 5000, PayableType::Coins));
    controller->PaymentSuccess("coin_pack");
    EXPECT_EQ(AccountRecord::Instance().Gems, gems);
    EXPECT_EQ(AccountRecord::Instance().Coins, coins);
    EXPECT_EQ(platform->CallsOf("ReportEvent"),
              (std::vector<std::string>{"ReportEvent(sku_click,1,success)", "ReportEvent(buy_gems,success,5000)"}));
}

// There is one pending unit at a time. After the second GotoPayment a failure for "gem_1" matches
// nothing, while "GEM_10" ends gem_10: the toast repeats the host's spelling, and the single
// report carries 9.99, the price of the replacement.
TEST_F(PaymentControllerTest, AFailureToastsTheHostsTextAndAGotoPaymentReplacesThePending) {
    controller->GotoPayment(Unit("gem_1"));
    controller->GotoPayment(Unit("gem_10", 9.99f, 350));
    controller->PaymentFailure("gem_1");  // the replaced one
    EXPECT_TRUE(events.empty());
    controller->PaymentFailure("GEM_10");
    EXPECT_EQ(events, std::vector<std::string>{"failed:gem_10:GEM_10"});
    EXPECT_EQ(platform->CallsOf("ShowToast"), std::vector<std::string>{"ShowToast(GEM_10)"});
    EXPECT_EQ(platform->CallsOf("ReportEvent"), std::vector<std::string>{"ReportEvent(sku_click,9.99,failure)"});
}

TEST_F(PaymentControllerTest, RetryAsksAgainAndADestroyedControllerHearsNoMore) {
    controller->GotoPayment(Unit("gem_1"));
    // The event carries no payload, so the retry has to work from the unit still pending. The
    // second MakePurchase call is the retry, the first came from GotoPayment.
    AppEvent retry(AppEventType::PAYMENT_FAILED);
    controller->OnPaymentRetry(retry);
    EXPECT_EQ(platform->CallsOf("MakePurchase").size(), 2u);

    engine::SceneObject::Destroy(controller->GetSceneObject());
    Frames(1);
    // Built and dispatched by hand, since the controller that would send it is gone. If its
    // listener were still subscribed, the balance could change or a destroyed object could be
    // called.
    AppEvent evt = AppEvent::Create(AppEventType::PAYMENT_SUCCEED, Payload(Unit("gem_1"), "gem_1"));
    const int gems = AccountRecord::Instance().Gems;
    Reg::EventDispatcher.DispatchEvent(&evt);
    EXPECT_EQ(AccountRecord::Instance().Gems, gems);
}

// A float such as 19.99f is not exactly 19.99, and printing it with full double precision would
// show 19.98999977. The text must be the short form a person would write, with a point and without
// trailing zeros.
TEST(PayableUnitTest, PriceTextsAreShortAndLocaleFree) {
    struct Row {
        float price;
        const char* text;
    };
    const Row rows[] = {{0.99f, "0.99"}, {4.99f, "4.99"}, {1.f, "1"}, {19.99f, "19.99"}, {0.1f, "0.1"}, {100.f, "100"}};
    // If this locale is not installed, setlocale returns null and changes nothing. The rows then
    // still check the short form, but not the independence from a decimal comma.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a comma locale where one exists; the text must not follow it
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(AnalyticHelper::PriceText(row.price), row.text);
    }
    // The locale belongs to the whole process, so it is put back before later tests format
    // numbers.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_TRUE(PayableUnit::Create("no_ads", 1.f, 0, PayableType::Gems, false, "", 0, 0).IsNoAdUnit());
    EXPECT_FALSE(PayableUnit::Create("NO_ADS", 1.f, 0, PayableType::Gems, false, "", 0, 0).IsNoAdUnit());
    EXPECT_EQ(PayableUnit::Create("x", 2.5f, 3, PayableType::Coins, true, "hot", 4, 5).Off, 0);
}

}  // namespace
