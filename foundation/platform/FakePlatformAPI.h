/*
 * Plays the platform in tests: it answers from fields the test sets and keeps a log of what was
 * called. Install comes first, then the fields, then the code being tested, then Calls or CallsOf.
 * Fields are read at the moment of each call, so a change takes effect from the next one. The log
 * and the fields are independent: clearing the log leaves the answers as they were.
 */
#pragma once
// [SECTION] Recording platform fake for tests
// Records every call as one line, "Name(arg1,arg2)" (texts as given, bools as true/false, absent texts
// as null), and answers from the public result fields, which start at the host-less defaults.

#include <optional>
#include <string>
#include <vector>

#include "foundation/platform/IPlatformAPI.h"

// Overrides that take a key, sku or id give one answer for every value of it, as a single field
// serves each method.
class FakePlatformAPI : public IPlatformAPI {
public:
    // Results; tests set what they need.
    std::optional<std::string> httpHeader, skuPrice, viewConfig, launchUrl, configString, eudResult, euddResult;
    // Strings without an initialiser start empty, which is also what AndroidAPI returns for them.
    std::string referKeyword, versionName = "1.0.0", remoteString, levelConfig, testConfig, testGroup;
    bool adFreeUser = false, appInstalled = false, openInMarket = false, userBehaviorLog = false;
    // notificationOn is the one flag that starts true, as in AndroidAPI.
    bool remoteKeyEnabled = false, notificationOn = true, launchFromNotification = false;
    bool fromDailyChallenge = false, fromMission = false, fromInstantWake = false, levelFinish = false;
    std::optional<int> remoteValue;  // nullopt: GetValueByRemoteKey gives its default
    // These numbers are written out a second time here; a change to a default in AndroidAPI has to
    // be repeated to keep the two alike.
    int adLimitTestType = 1, adLimitCount = 10, adLimitTime = 14400, iapGuideTestType = 1;
    int purchasedGuideTestType = 1, adChestTestType = 1;
    bool levelDiffInterference = false;
    double avgUsedPropRatio = 0.4;

    // Makes a fresh fake the registry's platform (Reg::PlatformAPI) and returns it; it lives until the
    // registry's platform is replaced or reset.
    static FakePlatformAPI* Install();

    // Gives the live log, oldest call first, not a copy: it grows with later calls and ClearCalls
    // empties it. Copy a line to keep it, since a growing vector may move its elements.
    const std::vector<std::string>& Calls() const { return calls_; }
    // Calls whose name (the part before '(') is `name`.
    std::vector<std::string> CallsOf(const std::string& name) const;
    // Drops the lines recorded so far, for example those of a setup phase; the result fields keep
    // their values.
    void ClearCalls() { calls_.clear(); }

    void Initialize() override;
    void HidePlatformSplash() override;
    std::optional<std::string> GetHttpHeader() override;
    std::string GetReferKeyword() override;
    std::string GetVersionName() override;
    void ShowToast(const std::string& message) override;
    void PerformHapticFeedback() override;
    std::optional<std::string> GetSkuPrice(const std::string& sku) override;
    void MakePurchase(const std::string& sku) override;
    bool IsAdFreeUser() override;
    std::optional<std::string> GetViewConfig(const std::string& viewId) override;
    void ShareGame() override;
    void ContactUs() override;
    void RateUs() override;
    bool IsAppInstalled(const std::string& appStoreId) override;
    bool OpenInMarket(const std::string& appStoreId) override;
    std::optional<std::string> GetLaunchUrlString() override;
    std::optional<std::string> GetConfigString(bool force) override;
    void PrintLog(const std::string& msg) override;
    void SyncTime() override;
    void RequestServerTime() override;
    void ShowFAQ() override;
    std::optional<std::string> eud(const std::string& str) override;
    std::optional<std::string> eudd(const std::string& str) override;
    void ReportEvent(const std::string& category, const std::string& action, const std::string& label) override;
    void ReportRealTimeEvent(const std::string& category, const std::string& action,
                             const std::string& label) override;
    bool IsUserBehaviorLogEnable() override;
    void ReportEventByTarsk(const std::string& eventName, const std::string& paramsJson) override;
    void RecordVelmAppEvent(const std::string& name) override;
    void RecordVelmAppEvent(const std::string& name, const std::string& valueToSumString,
                            const std::string& paramsString) override;
    void RecordPurchaseSuccess(const std::string& valueToSumString, const std::string& paramsString) override;
    bool IsFucEnableByRemoteKey(const std::string& key) override;
    // remoteValue wins over defaultValue whenever it is set, even when it is 0.
    int GetValueByRemoteKey(const std::string& key, int defaultValue) override;
    std::string GetStringByRemoteKey(const std::string& key) override;
    bool IsNotificationOn() override;
    void SetIsNotificationOn(bool isOn) override;
    bool IsLaunchFromNotification() override;
    void RequestNotification() override;
    void RecordCurrentStatus(int level, int chest, int chestStat) override;
    void RecordMaxPassedLevel(int level) override;
    void RecordMissionProgress(int id, int progress, int goal) override;
    bool IsFromDailyChallengeNotify() override;
    bool IsFromMissionNotify() override;
    bool IsFromInstantWakeNotify() override;
    void RecordMissionFuncEnable(bool isEnable) override;
    bool IsLevelFinish() override;
    void RecordLevelFinish(bool isLevelFinish) override;
    void UpdateCoinValue(int coin) override;
    int GetAdLimitTestType() override;
    int GetAdLimitCount() override;
    int GetAdLimitTime() override;
    int GetIAPGuideTestType() override;
    int GetPurchasedGuideTestType() override;
    std::string GetLevelConfig() override;
    int GetAdChestTestType() override;
    bool IsLevelDiffInterferenceFucEnable() override;
    double GetAvgUsedPropRatio() override;
    std::string GetTestConfig() override;
    std::string GetTestGroup() override;
    void QureyUserGroup(int level, int error, int hint) override;
    void ShowBanner() override;
    void HideBanner() override;

private:
    // Takes arguments that the .cpp has a Put overload for: texts, bool and int. A new kind of
    // argument needs its own overload there; a double, for one, would be ambiguous between bool
    // and int and not compile.
    template <class... A>
    void Record(const char* name, const A&... args);

    // Appended to by Record and emptied only by ClearCalls; a fake from a new Install starts with
    // its own empty log.
    std::vector<std::string> calls_;
};
