/*
 * Posts messages by object name, method name and text, as the host does, and checks what each one
 * does to the object it names. HostMessages::Post queues a message, and a later Frames call
 * delivers it to the live receiver, whose effect is read from its own state, the fake platform's
 * recorded calls or the captured log. The fixture creates the four receivers first, because
 * delivery logs a warning for an object that is gone instead of making it again.
 */
#include "platform/host/HostMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PlatformTestSupport.h"
#include "data/settings/CPlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "platform/ads/AndroidAdBridge.h"
#include "platform/purchase/PaymentController.h"
#include "platform/time/ServerTimeManager.h"
#include "platform/time/SyncData.h"
#include "tests/data/DataTestFolder.h"

namespace {

using Ostrel::Platform::ServerTimeManager;

// The folder is a member, so it exists before SetUp creates the receivers and outlives TearDown.
// The base SetUp has to come first: it resets the process, which would discard receivers made
// earlier.
class HostMessagesTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        bridge = AndroidAdBridge::Create();
        PaymentController::Instance();
        SyncData::Instance();
        ServerTimeManager::Instance();
        Frames(1);  // Start of each
        // The tick above has already run each Start, and ServerTimeManager requests the server
        // time there. Clearing afterwards lets the table compare whole call lists, such as the
        // single GetConfigString entry, without calls made during start-up.
        platform->ClearCalls();
    }
    DataTestFolder folder;
    AndroidAdBridge* bridge = nullptr;
};

TEST_F(HostMessagesTest, EachCallbackOfTheTableReachesItsObject) {
    std::string ran;
    // Builds an action that appends its word to ran. Each row clears ran first, so comparing it
    // with one word also proves that no other registered action ran for that message.
    auto mark = [&ran](const char* what) { return [&ran, what] { ran += what; }; };
    bridge->RegisterAdLoaded(1, mark("loaded"));
    bridge->RegisterAdRewarded(1, mark("rewarded"));
    bridge->RegisterAdClicked(1, mark("clicked"));
    bridge->RegisterAdClosed(1, mark("closed"));
    bridge->RegisterAdFailure(1, mark("failure"));
    bridge->RegisterBannerLoaded(4, mark("banner"));
    bridge->RegisterBannerImpression(-3, mark("impression"));
    // The purchase has to be pending before the table starts: four PaymentController rows pass
    // only while it stays. The PaymentFailure row ends it, since "GEM_1" matches "gem_1" without
    // regard to ASCII case, and so must follow those four.
    PaymentController::Instance()->GotoPayment(PayableUnit::Create("gem_1", 0.99f, 30, PayableType::Gems, false, "", 0, 0));

    // happened is a probe of the effect, called before the post, after the post and after the
    // frame, so it must not change anything itself. Rows share state and depend on their order:
    // OnVideoClosed expects time scale 1 after OnVideoShown has set it to 0.
    struct Row {
        const char* object;
        const char* method;
        const char* text;
        std::function<bool()> happened;
    };
    // Rows whose callback has no visible effect (accepted and ignored) check that the pending purchase
    // stays and that the message was not dropped.
    const Row rows[] = {
        {"AndroidAdBridge", "OnAdLoaded", "1", [&] { return ran == "loaded"; }},
        {"AndroidAdBridge", "OnAdRewarded", "1", [&] { return ran == "rewarded"; }},
        {"AndroidAdBridge", "OnAdClicked", "1", [&] { return ran == "clicked"; }},
        {"AndroidAdBridge", "OnAdClosed", "1", [&] { return ran == "closed"; }},
        {"AndroidAdBridge", "OnAdFailure", "1", [&] { return ran == "failure"; }},
        {"AndroidAdBridge", "OnBannerLoaded", "4", [&] { return ran == "banner"; }},
        {"AndroidAdBridge", "onBannerImpression", "-3", [&] { return ran == "impression"; }},
        {"AndroidAdBridge", "OnVideoShown", "", [] { return engine::Time::TimeScale() == 0.f; }},
        {"AndroidAdBridge", "OnVideoClosed", "", [] { return engine::Time::TimeScale() == 1.f; }},
        {"AndroidAdBridge", "OnReUpdate", "", [&] { return platform->CallsOf("GetConfigString") == std::vector<std::string>{"GetConfigString(True)"}; }},
        {"AndroidAdBridge", "OnKeywordCallback", "summer", [] { return CPlayerPrefs::GetString("LAUNCHER_KEYWORD", "") == "summer"; }},
        {"PaymentController", "PaymentSuccess", "other", [&] { return PaymentController::Instance()->Pending().has_value(); }},
        {"PaymentController", "OnAdImpressionWithBid", "x", [&] { return PaymentController::Instance()->Pending().has_value(); }},
        {"PaymentController", "OnInterstitialAdClose", "x", [&] { return PaymentController::Instance()->Pending().has_value(); }},
        {"PaymentController", "OnAdClk", "", [&] { return PaymentController::Instance()->Pending().has_value(); }},
        {"PaymentController", "PaymentFailure", "GEM_1", [&] { return !PaymentController::Instance()->Pending() && platform->CallsOf("ShowToast") == std::vector<std::string>{"ShowToast(GEM_1)"}; }},
        {"SyncData", "OnTimestampSynced", "1000", [] { return SyncData::SyncedTimestamp() == 1000; }},
        {"ServerTimeManager", "OnTimeSyncCompleted", "2000000000", [] { return ServerTimeManager::Instance()->GetServerTimestamp() == 2000000000; }},
    };
    // Ties the table to the routes: a route added without a row here stops the test. Only the
    // counts are compared, so a row must still name its route correctly.
    ASSERT_EQ(HostMessages::Routes().size(), std::size(rows));
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.object << "." << row.method << "(" << row.text << ")");
        ran.clear();
        // Some probes are already true before the post, such as the rows that expect the purchase
        // to stay pending. The check after Post therefore asks for an unchanged result instead of
        // false.
        const bool before = row.happened();
        HostMessages::Post(row.object, row.method, row.text);
        EXPECT_EQ(row.happened(), before) << "delivered before the frame";
        // Capturing starts after Post, so the log holds what the delivery frame wrote. For rows
        // with no visible effect, the missing "dropped" text is the evidence that the message
        // arrived.
        engine::LogCapture log;
        Frames(1);
        EXPECT_TRUE(row.happened());
        EXPECT_FALSE(log.Contains("dropped"));
        EXPECT_EQ(HostMessages::Pending(), 0u);
    }
}

// Covers three ways for a message to do nothing: the pair is not a route, the text is not the
// number the callback needs, or the object is dead. Each leaves a warning, and the state set up
// beforehand must stay as it was.
TEST_F(HostMessagesTest, UnknownPairsDeadObjectsAndBadNumbersRunNothing) {
    int runs = 0;
    // Placement 1 is the trap for the malformed texts: a lenient reader would take "1x" or " 1" as
    // 1 and raise runs.
    bridge->RegisterAdLoaded(1, [&runs] { ++runs; });
    // Called directly, without the queue, to leave a known 500 that the refused "12:00" and the
    // later "900" must not replace.
    SyncData::Instance()->OnTimestampSynced("500");

    struct Row {
        const char* object;
        const char* method;
        const char* text;
        const char* logged;
    };
    // 4294967297 is 2^32 + 1, so cutting it to 32 bits would give 1 and run the action registered
    // above. It has to be refused for its range, not wrapped.
    const Row rows[] = {
        {"SyncData", "OnAdLoaded", "1", "no callback"},                 // method of another object
        {"AndroidAdBridge", "onAdLoaded", "1", "no callback"},          // case matters
        {"AndroidAdBridge", "Destroy", "", "no callback"},              // not a callback at all
        {"Launcher", "OnTimestampSynced", "1", "no callback"},
        {"AndroidAdBridge", "OnAdLoaded", "1x", "not a placement number"},
        {"AndroidAdBridge", "OnAdLoaded", " 1", "not a placement number"},
        {"AndroidAdBridge", "OnAdLoaded", "4294967297", "not a placement number"},  // 1 past 2^32
        {"AndroidAdBridge", "OnAdLoaded", "", "not a placement number"},
        {"SyncData", "OnTimestampSynced", "12:00", "not a whole number"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.object << "." << row.method << "(" << row.text << ")");
        // Capturing starts before Post here, so the warning counts whether it is written on
        // posting or on delivery.
        engine::LogCapture log;
        HostMessages::Post(row.object, row.method, row.text);
        Frames(1);
        EXPECT_TRUE(log.Contains(row.logged, engine::LogLevel::Warning));
    }
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(SyncData::SyncedTimestamp(), 500);

    // A dead object is not made again for a message.
    engine::SceneObject::Destroy(SyncData::Instance()->GetSceneObject());
    // This tick lets the destruction finish before the next message is posted.
    Frames(1);
    engine::LogCapture log;
    HostMessages::Post("SyncData", "OnTimestampSynced", "900");
    Frames(1);
    EXPECT_TRUE(log.Contains("no live object \"SyncData\"", engine::LogLevel::Warning));
    EXPECT_EQ(engine::FindFirstObjectOfType<SyncData>(true), nullptr);
    // The getter is static and needs no object, so the last synced value can still be read after
    // SyncData is gone.
    EXPECT_EQ(SyncData::SyncedTimestamp(), 500);
}

// A frame delivers what was queued when it began, so a callback that posts again cannot keep the
// same frame busy. Placement 1 runs in the first frame and posts placement 2, which stays pending
// until the second.
TEST_F(HostMessagesTest, APostMadeDuringDeliveryWaitsAFrame) {
    std::vector<int> order;
    bridge->RegisterAdLoaded(1, [&order] {
        order.push_back(1);
        HostMessages::Post("AndroidAdBridge", "OnAdLoaded", "2");
    });
    bridge->RegisterAdLoaded(2, [&order] { order.push_back(2); });
    HostMessages::Post("AndroidAdBridge", "OnAdLoaded", "1");
    // This message sits behind the first in the queue. A pending count of 1 after the frame shows
    // that it was taken out too, and that just the nested post is left.
    HostMessages::Post("AndroidAdBridge", "OnAdClicked", "9");  // no action: delivered, nothing runs
    Frames(1);
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_EQ(HostMessages::Pending(), 1u);
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Further frames must not deliver a message again.
    Frames(3);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(HostMessagesTest, TheResetDropsWhatIsQueued) {
    HostMessages::Post("SyncData", "OnTimestampSynced", "42");
    engine::ProcessState::ResetAll();
    // Repeats the last step of the base SetUp, so the new SyncData ticks against a fresh recording
    // platform and the fixture's pointer follows it.
    platform = FakePlatformAPI::Install();
    EXPECT_EQ(HostMessages::Pending(), 0u);
    // A live receiver is needed for the check to mean something: a message that survived the reset
    // would now reach it and set 42. Without it, the message would be dropped for want of an
    // object and the 0 below would prove nothing.
    SyncData::Instance();
    Frames(2);
    EXPECT_EQ(SyncData::SyncedTimestamp(), 0);
}

}  // namespace
