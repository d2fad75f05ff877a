#pragma once
// [SECTION] Platform interface
// Every service of the host application, reached through Reg::PlatformAPI(). Operations are listed in the
// host interface's slot order. Whole-number arguments go to the host as 32-bit integers. Off the device
// every operation gives a fixed default (see AndroidAPI).

#include <optional>
#include <string>

#include "engine/core/Services.h"

// A seam: the platform layer fills it (the composition root installs it).
class IPlatformAPI {
public:
    static constexpr const char* kSeamName = "foundation.PlatformAPI";
    virtual ~IPlatformAPI() = default;

    virtual void Initialize() = 0;
    virtual void HidePlatformSplash() = 0;
    virtual std::optional<std::string> GetHttpHeader() = 0;       // nullopt: no header
    virtual std::string GetReferKeyword() = 0;
    virtual std::string GetVersionName() = 0;
    virtual void ShowToast(const std::string& message) = 0;
    virtual void PerformHapticFeedback() = 0;
    virtual std::optional<std::string> GetSkuPrice(const std::string& sku) = 0;
    virtual void MakePurchase(const std::string& sku) = 0;
    virtual bool IsAdFreeUser() = 0;
    virtual std::optional<std::string> GetViewConfig(const std::string& viewId) = 0;
    virtual void ShareGame() = 0;
    virtual void ContactUs() = 0;
    virtual void RateUs() = 0;
    virtual bool IsAppInstalled(const std::string& appStoreId) = 0;
    virtual bool OpenInMarket(const std::string& appStoreId) = 0;
    virtual std::optional<std::string> GetLaunchUrlString() = 0;
    // The remote configuration as one JSON text; nullopt when the host's configuration class is missing.
    virtual std::optional<std::string> GetConfigString(bool force) = 0;
    virtual void PrintLog(const std::string& msg) = 0;
    virtual void SyncTime() = 0;
    virtual void RequestServerTime() = 0;
    virtual void ShowFAQ() = 0;
    virtual std::optional<std::string> eud(const std::string& str) = 0;
    virtual std::optional<std::string> eudd(const std::string& str) = 0;
    // One analytics event; action and label are sent as text.
    virtual void ReportEvent(const std::string& category, const std::string& action, const std::string& label) = 0;
    virtual void ReportRealTimeEvent(const std::string& category, const std::string& action,
                                     const std::string& label) = 0;
    virtual bool IsUserBehaviorLogEnable() = 0;
    virtual void ReportEventByTarsk(const std::string& eventName, const std::string& paramsJson) = 0;
    virtual void RecordVelmAppEvent(const std::string& name) = 0;
    virtual void RecordVelmAppEvent(const std::string& name, const std::string& valueToSumString,
                                    const std::string& paramsString) = 0;
    virtual void RecordPurchaseSuccess(const std::string& valueToSumString, const std::string& paramsString) = 0;
    virtual bool IsFucEnableByRemoteKey(const std::string& key) = 0;
    virtual int GetValueByRemoteKey(const std::string& key, int defaultValue) = 0;
    virtual std::string GetStringByRemoteKey(const std::string& key) = 0;
    virtual bool IsNotificationOn() = 0;
    virtual void SetIsNotificationOn(bool isOn) = 0;
    virtual bool IsLaunchFromNotification() = 0;
    virtual void RequestNotification() = 0;
    virtual void RecordCurrentStatus(int level, int chest, int chestStat) = 0;
    virtual void RecordMaxPassedLevel(int level) = 0;
    virtual void RecordMissionProgress(int id, int progress, int goal) = 0;
    virtual bool IsFromDailyChallengeNotify() = 0;
    virtual bool IsFromMissionNotify() = 0;
    virtual bool IsFromInstantWakeNotify() = 0;
    virtual void RecordMissionFuncEnable(bool isEnable) = 0;
    virtual bool IsLevelFinish() = 0;
    virtual void RecordLevelFinish(bool isLevelFinish) = 0;
    virtual void UpdateCoinValue(int coin) = 0;
    virtual int GetAdLimitTestType() = 0;
    virtual int GetAdLimitCount() = 0;
    virtual int GetAdLimitTime() = 0;
    virtual int GetIAPGuideTestType() = 0;
    virtual int GetPurchasedGuideTestType() = 0;
    virtual std::string GetLevelConfig() = 0;
    virtual int GetAdChestTestType() = 0;
    virtual bool IsLevelDiffInterferenceFucEnable() = 0;
    virtual double GetAvgUsedPropRatio() = 0;
    virtual std::string GetTestConfig() = 0;
    virtual std::string GetTestGroup() = 0;
    virtual void QureyUserGroup(int level, int error, int hint) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};
