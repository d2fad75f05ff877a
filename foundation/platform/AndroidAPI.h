#pragma once
// [SECTION] Host-application platform interface
// Each operation is one static call on a class of the host application, bound by Initialize() under the
// name Reg::GetJavaClassName(suffix). When a class is not bound the operation gives its fixed default and
// does nothing else, so the game runs unchanged without a host. This machine has no host runtime:
// BindClass finds no class, binding stops at the first one, and every operation gives its default.

#include <string>

#include "foundation/platform/IPlatformAPI.h"

class AndroidAPI : public IPlatformAPI {
public:
    // The version text reported when no host answers.
    static constexpr const char* APP_VERSION = "1.0.0";
    // The frame rate Initialize asks of the engine.
    static constexpr int TARGET_FRAME_RATE = 60;

    // Host classes, in binding order (suffixes after the package identifier).
    static constexpr const char* ACTIVITY_CLASS = "CorvaPlayerActivity";
    static constexpr const char* UTILITY_CLASS = "util.Utility";
    static constexpr const char* ANALYTICS_CLASS = "analytics.AnalyticsHelper";
    static constexpr const char* TARSK_ANALYTICS_CLASS = "analytics.TarskAnalyticsHelper";
    static constexpr const char* NOTIFICATION_MANAGER_CLASS = "notification.UserNotificationManager";
    static constexpr const char* REMOTE_CONFIG_CLASS = "config.RemoteConfigHelper";
    static constexpr const char* AD_BRIDGE_CLASS = "adbridge.CorvaAdBridge";
    static constexpr const char* NOTIFICATION_UTIL_CLASS = "notification.NotificationUtil";

    void Initialize() override;
    void HidePlatformSplash() override {}
    std::optional<std::string> GetHttpHeader() override { return std::nullopt; }
    std::string GetReferKeyword() override { return ""; }
    std::string GetVersionName() override { return APP_VERSION; }
    void ShowToast(const std::string&) override {}
    void PerformHapticFeedback() override {}
    std::optional<std::string> GetSkuPrice(const std::string&) override { return std::nullopt; }
    void MakePurchase(const std::string&) override {}
    bool IsAdFreeUser() override { return false; }
    std::optional<std::string> GetViewConfig(const std::string&) override { return std::nullopt; }
    void ShareGame() override {}
    void ContactUs() override {}
    void RateUs() override {}
    bool IsAppInstalled(const std::string&) override { return false; }
    bool OpenInMarket(const std::string&) override { return false; }
    std::optional<std::string> GetLaunchUrlString() override { return std::nullopt; }
    std::optional<std::string> GetConfigString(bool) override { return std::nullopt; }
    void PrintLog(const std::string&) override {}
    void SyncTime() override {}
    void RequestServerTime() override;
    void ShowFAQ() override {}
    std::optional<std::string> eud(const std::string&) override { return std::nullopt; }
    std::optional<std::string> eudd(const std::string&) override { return std::nullopt; }
    void ReportEvent(const std::string&, const std::string&, const std::string&) override {}
    void ReportRealTimeEvent(const std::string&, const std::string&, const std::string&) override {}
    bool IsUserBehaviorLogEnable() override { return false; }
    void ReportEventByTarsk(const std::string&, const std::string&) override {}
    void RecordVelmAppEvent(const std::string&) override {}
    void RecordVelmAppEvent(const std::string&, const std::string&, const std::string&) override {}
    void RecordPurchaseSuccess(const std::string&, const std::string&) override {}
    bool IsFucEnableByRemoteKey(const std::string&) override { return false; }
    int GetValueByRemoteKey(const std::string&, int defaultValue) override { return defaultValue; }
    std::string GetStringByRemoteKey(const std::string&) override { return ""; }
    bool IsNotificationOn() override { return true; }
    void SetIsNotificationOn(bool) override {}
    bool IsLaunchFromNotification() override { return false; }
    void RequestNotification() override {}
    void RecordCurrentStatus(int, int, int) override {}
    void RecordMaxPassedLevel(int) override {}
    void RecordMissionProgress(int, int, int) override {}
    bool IsFromDailyChallengeNotify() override { return false; }
    bool IsFromMissionNotify() override { return false; }
    bool IsFromInstantWakeNotify() override { return false; }
    void RecordMissionFuncEnable(bool) override {}
    bool IsLevelFinish() override { return false; }
    void RecordLevelFinish(bool) override {}
    void UpdateCoinValue(int) override {}
    int GetAdLimitTestType() override { return 1; }
    int GetAdLimitCount() override { return 10; }
    int GetAdLimitTime() override { return 14400; }
    int GetIAPGuideTestType() override { return 1; }
    int GetPurchasedGuideTestType() override { return 1; }
    std::string GetLevelConfig() override { return ""; }
    int GetAdChestTestType() override { return 1; }
    bool IsLevelDiffInterferenceFucEnable() override { return false; }
    double GetAvgUsedPropRatio() override { return 0.4; }
    std::string GetTestConfig() override { return ""; }
    std::string GetTestGroup() override { return ""; }
    void QureyUserGroup(int, int, int) override {}
    void ShowBanner() override {}
    void HideBanner() override {}

    // How many host classes the last Initialize bound (0 here).
    int BoundClassCount() const { return boundCount_; }

private:
    // Finds a host class by its full name; false when the host has none (always, on this machine).
    static bool BindClass(const std::string& fullClassName);

    int boundCount_ = 0;
};
