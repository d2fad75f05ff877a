/*
 * Exercises the process-wide state reached through Reg and GameEventsCenter: launch flags, name
 * joining, event listeners and the platform service. That state is static, so the fixture resets
 * it around each test. The tests reach the platform through Reg::PlatformAPI(), which gives an
 * AndroidAPI after a reset and otherwise the object last installed as IPlatformAPI. With no host
 * behind it, AndroidAPI has to answer with fixed defaults, while the fake records its calls and
 * returns preset values.
 */
#include "foundation/Reg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Services.h"
#include "foundation/events/EventDispatcherExtension.h"
#include "foundation/events/GameEventsCenter.h"
#include "foundation/platform/AndroidAPI.h"
#include "foundation/platform/FakePlatformAPI.h"

namespace {

class RegTest : public ::testing::Test {
protected:
    // Also reset before the test, so that flags or listeners set elsewhere in the same process
    // cannot leak in.
    void SetUp() override { Reg::ResetForTests(); }
    void TearDown() override {
        Reg::ResetForTests();
        // The treasure events are cleared by a separate call. Listeners may still point at a Hit
        // that lived on the stack of the finished test, so they have to go before anything invokes
        // the events again.
        GameEventsCenter::Reset();
    }
};

// Counts deliveries. There are two handlers because the dispatcher passes an AppEvent& and the
// treasure events pass a bool; both raise the same counter.
struct Hit {
    int calls = 0;
    void On(AppEvent&) { ++calls; }
    void OnBool(bool) { ++calls; }
};

TEST_F(RegTest, FlagsStartFromTheirLaunchValuesAndResetClearsEverything) {
    EXPECT_TRUE(Reg::IsWin);
    EXPECT_FALSE(Reg::IsGuideHeroDetail || Reg::IsGuideUpgrade2 || Reg::IsGuideMerge || Reg::IsGuideStartBtn ||
                 Reg::IsPassChapter);

    Hit hit;
    Reg::EventDispatcher.AddEventListener(AppEventType::START_BATTLE, EventListener::Bind(&hit, &Hit::On), 0);
    // Both flags are moved away from their launch values, so the checks after the reset pass only
    // if it really wrote them back.
    Reg::IsWin = false;
    Reg::IsPassChapter = true;
    FakePlatformAPI::Install();
    Reg::ResetForTests();

    EXPECT_TRUE(Reg::IsWin);
    EXPECT_FALSE(Reg::IsPassChapter);
    EXPECT_FALSE(Reg::EventDispatcher.HasListener(AppEventType::START_BATTLE));
    // A pointer dynamic_cast gives null for another concrete type, so this proves that the fake
    // installed above was dropped.
    EXPECT_NE(dynamic_cast<AndroidAPI*>(&Reg::PlatformAPI()), nullptr);
}

TEST_F(RegTest, NamesAreJoinedWithoutChange) {
    EXPECT_EQ(Reg::GetUrl("config/tssca"), std::string(Reg::API_BASE_URL) + "config/tssca");
    // GetUrl puts no separator of its own between base and path, so an empty path gives the bare
    // base. GetJavaClassName does add a dot, and keeps it even when the name is empty.
    EXPECT_EQ(Reg::GetUrl(""), Reg::API_BASE_URL);
    EXPECT_EQ(Reg::GetJavaClassName("util.Utility"), std::string(Reg::PACKAGE_ID) + ".util.Utility");
    EXPECT_EQ(Reg::GetJavaClassName(""), std::string(Reg::PACKAGE_ID) + ".");
}

TEST_F(RegTest, HostlessPlatformGivesItsFixedDefaults) {
    IPlatformAPI& api = Reg::PlatformAPI();
    {
        engine::LogCapture capture;
        api.Initialize();
        EXPECT_TRUE(capture.Contains("API initialize failed!"));
        // The frame rate is set although initialization has just reported failure.
        EXPECT_EQ(engine::Application::TargetFrameRate(), AndroidAPI::TARGET_FRAME_RATE);
    }
    EXPECT_TRUE(api.IsNotificationOn());
    EXPECT_EQ(api.GetAdLimitCount(), 10);
    EXPECT_EQ(api.GetAdLimitTime(), 14400);
    EXPECT_EQ(api.GetAdLimitTestType(), 1);
    EXPECT_EQ(api.GetIAPGuideTestType(), 1);
    EXPECT_EQ(api.GetPurchasedGuideTestType(), 1);
    EXPECT_EQ(api.GetAdChestTestType(), 1);
    EXPECT_DOUBLE_EQ(api.GetAvgUsedPropRatio(), 0.4);
    // The caller's default (17) comes back when there is no remote value.
    EXPECT_EQ(api.GetValueByRemoteKey("any", 17), 17);
    EXPECT_EQ(api.GetVersionName(), AndroidAPI::APP_VERSION);
    EXPECT_EQ(api.GetTestGroup(), "");
    EXPECT_EQ(api.GetReferKeyword(), "");
    EXPECT_EQ(api.GetStringByRemoteKey("k"), "");
    EXPECT_EQ(api.GetLevelConfig(), "");
    EXPECT_EQ(api.GetTestConfig(), "");
    // These getters return an empty optional, not an empty string as the plain string getters
    // above do, so a caller has to check before reading the value.
    EXPECT_FALSE(api.GetConfigString(false).has_value());
    EXPECT_FALSE(api.GetHttpHeader().has_value());
    EXPECT_FALSE(api.GetSkuPrice("sku").has_value());
    EXPECT_FALSE(api.GetLaunchUrlString().has_value());
    EXPECT_FALSE(api.eud("x").has_value());
    EXPECT_FALSE(api.eudd("x").has_value());
    EXPECT_FALSE(api.IsAdFreeUser() || api.IsAppInstalled("id") || api.OpenInMarket("id") ||
                 api.IsUserBehaviorLogEnable() || api.IsFucEnableByRemoteKey("k") || api.IsLaunchFromNotification() ||
                 api.IsFromDailyChallengeNotify() || api.IsFromMissionNotify() || api.IsFromInstantWakeNotify() ||
                 api.IsLevelFinish() || api.IsLevelDiffInterferenceFucEnable());
    // The static_cast is unchecked and relies on the reset in SetUp having left an AndroidAPI in
    // place. The count is read last, to show that none of the calls above bound a class.
    EXPECT_EQ(static_cast<AndroidAPI&>(api).BoundClassCount(), 0);
}

TEST_F(RegTest, FakePlatformRecordsCallsAndAnswersWhatItIsGiven) {
    auto fake = std::make_unique<FakePlatformAPI>();
    // Ownership moves into Services below, so this pointer is valid only while the fake stays
    // installed.
    FakePlatformAPI* raw = fake.get();
    raw->configString = "{\"x\":1}";
    raw->remoteValue = 3;
    engine::Services::Install<IPlatformAPI>(std::move(fake));

    IPlatformAPI& api = Reg::PlatformAPI();
    EXPECT_EQ(api.GetConfigString(true), std::optional<std::string>("{\"x\":1}"));
    api.GetConfigString(false);
    api.ReportEvent("battle", "7", "L0001_0002");
    api.SetIsNotificationOn(false);
    EXPECT_EQ(api.GetValueByRemoteKey("k", 9), 3);
    // The log keeps call order and the arguments as passed: the last entry shows the default 9,
    // although the call returned 3. The bool is spelled True in one entry and false in another,
    // and the texts must match exactly.
    EXPECT_EQ(raw->Calls(), (std::vector<std::string>{"GetConfigString(True)", "GetConfigString(False)",
                                                      "ReportEvent(battle,7,L0001_0002)", "SetIsNotificationOn(false)",
                                                      "GetValueByRemoteKey(k,9)"}));
    EXPECT_EQ(raw->CallsOf("ReportEvent").size(), 1u);
    // CallsOf compares the whole method name; a prefix such as Report does not find ReportEvent.
    EXPECT_TRUE(raw->CallsOf("Report").empty());
}

TEST_F(RegTest, TreasureEventsWithoutListenersDoNothingAndRemovalNeedsAnEqualCallback) {
    GameEventsCenter::IsHasTreasure.Invoke(true);  // no listener: nothing happens
    Hit hit;
    GameEventsCenter::IsHas2Treasure.AddListener(CorvaGameEvent<bool>::Callback::Bind(&hit, &Hit::OnBool));
    // Adding an equal callback again does not register it twice: the next Invoke raises calls to
    // 1, not 2.
    GameEventsCenter::IsHas2Treasure.AddListener(CorvaGameEvent<bool>::Callback::Bind(&hit, &Hit::OnBool));
    GameEventsCenter::IsHas2Treasure.Invoke(true);
    EXPECT_EQ(hit.calls, 1);
    // A newly bound callback is enough for removal, since callbacks are equal when object and
    // method are the same.
    GameEventsCenter::IsHas2Treasure.RemoveListener(CorvaGameEvent<bool>::Callback::Bind(&hit, &Hit::OnBool));
    GameEventsCenter::IsHas2Treasure.Invoke(true);
    EXPECT_EQ(hit.calls, 1);
}

}  // namespace
