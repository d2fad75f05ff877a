/*
 * Turns each platform call into one text line and then answers from a public field, so a test can
 * set answers beforehand and check the calls afterwards. The overrides share one path: Record
 * builds the line through the Put overloads and appends it to calls_, and CallsOf later picks
 * lines out by method name. Nothing here reaches a real platform, and no recorded call changes a
 * result field. Install hands a fresh fake to the engine's service registry and gives the test a
 * raw pointer to it.
 */
#include "foundation/platform/FakePlatformAPI.h"

#include <memory>

#include "engine/core/Services.h"

#include <sstream>

namespace {
void Put(std::ostringstream& out, const std::string& s) { out << s; }
// Needed beside the std::string form: without it a C string would convert to bool and be written
// as true.
void Put(std::ostringstream& out, const char* s) { out << s; }
// Spells the value out; a stream writes a bool as 1 or 0 by default.
void Put(std::ostringstream& out, bool b) { out << (b ? "true" : "false"); }
void Put(std::ostringstream& out, int i) { out << i; }
}  // namespace

// The template body can stay in this .cpp because the members that call it are defined here; a
// member defined in another source file could not instantiate it.
template <class... A>
void FakePlatformAPI::Record(const char* name, const A&... args) {
    // Texts go in without quotes or escapes, so a comma inside one looks like a separator.
    std::ostringstream out;
    out << name << '(';
    // Only the first argument goes without a leading comma: GetValueByRemoteKey with "k" and 5
    // gives "GetValueByRemoteKey(k,5)". With no arguments the fold below does nothing and the line
    // ends in "()".
    bool first = true;
    ((out << (first ? "" : ","), Put(out, args), first = false), ...);
    (void)first;
    out << ')';
    calls_.push_back(out.str());
}

// Returns copies in call order, so the result stays as it is when more calls are recorded or the
// log is cleared.
std::vector<std::string> FakePlatformAPI::CallsOf(const std::string& name) const {
    std::vector<std::string> out;
    for (const std::string& call : calls_) {
        // The '(' right after the name rules out longer names: "ReportEvent" does not match
        // "ReportEventByTarsk(...)". The size test comes before the index so that the index stays
        // within the text.
        if (call.compare(0, name.size(), name) == 0 && call.size() > name.size() && call[name.size()] == '(')
            out.push_back(call);
    }
    return out;
}

// Only noted: unlike AndroidAPI::Initialize, this asks for no frame rate and binds no classes.
void FakePlatformAPI::Initialize() { Record("Initialize"); }
void FakePlatformAPI::HidePlatformSplash() { Record("HidePlatformSplash"); }
std::optional<std::string> FakePlatformAPI::GetHttpHeader() { Record("GetHttpHeader"); return httpHeader; }
std::string FakePlatformAPI::GetReferKeyword() { Record("GetReferKeyword"); return referKeyword; }
std::string FakePlatformAPI::GetVersionName() { Record("GetVersionName"); return versionName; }
void FakePlatformAPI::ShowToast(const std::string& message) { Record("ShowToast", message); }
void FakePlatformAPI::PerformHapticFeedback() { Record("PerformHapticFeedback"); }
// The sku only goes into the log; skuPrice is the answer for any sku.
std::optional<std::string> FakePlatformAPI::GetSkuPrice(const std::string& sku) {
    Record("GetSkuPrice", sku);
    return skuPrice;
}
// Ends with the log line and reports no outcome; a test that needs one has to trigger it itself.
void FakePlatformAPI::MakePurchase(const std::string& sku) { Record("MakePurchase", sku); }
bool FakePlatformAPI::IsAdFreeUser() { Record("IsAdFreeUser"); return adFreeUser; }
std::optional<std::string> FakePlatformAPI::GetViewConfig(const std::string& viewId) {
    Record("GetViewConfig", viewId);
    return viewConfig;
}
void FakePlatformAPI::ShareGame() { Record("ShareGame"); }
void FakePlatformAPI::ContactUs() { Record("ContactUs"); }
void FakePlatformAPI::RateUs() { Record("RateUs"); }
bool FakePlatformAPI::IsAppInstalled(const std::string& appStoreId) {
    Record("IsAppInstalled", appStoreId);
    return appInstalled;
}
bool FakePlatformAPI::OpenInMarket(const std::string& appStoreId) {
    Record("OpenInMarket", appStoreId);
    return openInMarket;
}
std::optional<std::string> FakePlatformAPI::GetLaunchUrlString() { Record("GetLaunchUrlString"); return launchUrl; }
std::optional<std::string> FakePlatformAPI::GetConfigString(bool force) {
    // Passed as a C string with a capital, so the line reads "GetConfigString(True)", while bools
    // given straight to Record come out as true or false.
    Record("GetConfigString", force ? "True" : "False");
    return configString;
}
void FakePlatformAPI::PrintLog(const std::string& msg) { Record("PrintLog", msg); }
void FakePlatformAPI::SyncTime() { Record("SyncTime"); }
void FakePlatformAPI::RequestServerTime() { Record("RequestServerTime"); }
void FakePlatformAPI::ShowFAQ() { Record("ShowFAQ"); }
std::optional<std::string> FakePlatformAPI::eud(const std::string& str) { Record("eud", str); return eudResult; }
std::optional<std::string> FakePlatformAPI::eudd(const std::string& str) { Record("eudd", str); return euddResult; }
void FakePlatformAPI::ReportEvent(const std::string& category, const std::string& action, const std::string& label) {
    Record("ReportEvent", category, action, label);
}
void FakePlatformAPI::ReportRealTimeEvent(const std::string& category, const std::string& action,
                                          const std::string& label) {
    Record("ReportRealTimeEvent", category, action, label);
}
bool FakePlatformAPI::IsUserBehaviorLogEnable() { Record("IsUserBehaviorLogEnable"); return userBehaviorLog; }
void FakePlatformAPI::ReportEventByTarsk(const std::string& eventName, const std::string& paramsJson) {
    Record("ReportEventByTarsk", eventName, paramsJson);
}
void FakePlatformAPI::RecordVelmAppEvent(const std::string& name) { Record("RecordVelmAppEvent", name); }
// Shares its logged name with the one-argument form, so CallsOf("RecordVelmAppEvent") returns
// both; the arguments tell them apart.
void FakePlatformAPI::RecordVelmAppEvent(const std::string& name, const std::string& valueToSumString,
                                         const std::string& paramsString) {
    Record("RecordVelmAppEvent", name, valueToSumString, paramsString);
}
void FakePlatformAPI::RecordPurchaseSuccess(const std::string& valueToSumString, const std::string& paramsString) {
    Record("RecordPurchaseSuccess", valueToSumString, paramsString);
}
bool FakePlatformAPI::IsFucEnableByRemoteKey(const std::string& key) {
    Record("IsFucEnableByRemoteKey", key);
    return remoteKeyEnabled;
}
int FakePlatformAPI::GetValueByRemoteKey(const std::string& key, int defaultValue) {
    // The default is logged even when it is not used: with remoteValue 7, key "k" and default 3
    // the line is "GetValueByRemoteKey(k,3)" and the answer is 7.
    Record("GetValueByRemoteKey", key, defaultValue);
    return remoteValue.value_or(defaultValue);
}
std::string FakePlatformAPI::GetStringByRemoteKey(const std::string& key) {
    Record("GetStringByRemoteKey", key);
    return remoteString;
}
bool FakePlatformAPI::IsNotificationOn() { Record("IsNotificationOn"); return notificationOn; }
// Leaves notificationOn alone, so IsNotificationOn goes on giving what the test set.
void FakePlatformAPI::SetIsNotificationOn(bool isOn) { Record("SetIsNotificationOn", isOn); }
bool FakePlatformAPI::IsLaunchFromNotification() { Record("IsLaunchFromNotification"); return launchFromNotification; }
void FakePlatformAPI::RequestNotification() { Record("RequestNotification"); }
void FakePlatformAPI::RecordCurrentStatus(int level, int chest, int chestStat) {
    Record("RecordCurrentStatus", level, chest, chestStat);
}
void FakePlatformAPI::RecordMaxPassedLevel(int level) { Record("RecordMaxPassedLevel", level); }
void FakePlatformAPI::RecordMissionProgress(int id, int progress, int goal) {
    Record("RecordMissionProgress", id, progress, goal);
}
bool FakePlatformAPI::IsFromDailyChallengeNotify() { Record("IsFromDailyChallengeNotify"); return fromDailyChallenge; }
bool FakePlatformAPI::IsFromMissionNotify() { Record("IsFromMissionNotify"); return fromMission; }
bool FakePlatformAPI::IsFromInstantWakeNotify() { Record("IsFromInstantWakeNotify"); return fromInstantWake; }
void FakePlatformAPI::RecordMissionFuncEnable(bool isEnable) { Record("RecordMissionFuncEnable", isEnable); }
bool FakePlatformAPI::IsLevelFinish() { Record("IsLevelFinish"); return levelFinish; }
// Does not feed IsLevelFinish, which answers from levelFinish alone.
void FakePlatformAPI::RecordLevelFinish(bool isLevelFinish) { Record("RecordLevelFinish", isLevelFinish); }
void FakePlatformAPI::UpdateCoinValue(int coin) { Record("UpdateCoinValue", coin); }
int FakePlatformAPI::GetAdLimitTestType() { Record("GetAdLimitTestType"); return adLimitTestType; }
int FakePlatformAPI::GetAdLimitCount() { Record("GetAdLimitCount"); return adLimitCount; }
int FakePlatformAPI::GetAdLimitTime() { Record("GetAdLimitTime"); return adLimitTime; }
int FakePlatformAPI::GetIAPGuideTestType() { Record("GetIAPGuideTestType"); return iapGuideTestType; }
int FakePlatformAPI::GetPurchasedGuideTestType() {
    Record("GetPurchasedGuideTestType");
    return purchasedGuideTestType;
}
std::string FakePlatformAPI::GetLevelConfig() { Record("GetLevelConfig"); return levelConfig; }
int FakePlatformAPI::GetAdChestTestType() { Record("GetAdChestTestType"); return adChestTestType; }
bool FakePlatformAPI::IsLevelDiffInterferenceFucEnable() {
    Record("IsLevelDiffInterferenceFucEnable");
    return levelDiffInterference;
}
double FakePlatformAPI::GetAvgUsedPropRatio() { Record("GetAvgUsedPropRatio"); return avgUsedPropRatio; }
std::string FakePlatformAPI::GetTestConfig() { Record("GetTestConfig"); return testConfig; }
std::string FakePlatformAPI::GetTestGroup() { Record("GetTestGroup"); return testGroup; }
void FakePlatformAPI::QureyUserGroup(int level, int error, int hint) { Record("QureyUserGroup", level, error, hint); }
void FakePlatformAPI::ShowBanner() { Record("ShowBanner"); }
void FakePlatformAPI::HideBanner() { Record("HideBanner"); }

FakePlatformAPI* FakePlatformAPI::Install() {
    auto fake = std::make_unique<FakePlatformAPI>();
    // Taken before the move, after which fake is empty and the registry holds the object.
    FakePlatformAPI* raw = fake.get();
    engine::Services::Install<IPlatformAPI>(std::move(fake));
    return raw;
}
