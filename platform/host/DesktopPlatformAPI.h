#pragma once
// [SECTION] The desktop host
// The platform interface of the desktop build, over AndroidAPI's host-less defaults. There is no host
// application, store or ad network here, so it answers what one would:
//   - report operations append one JSON line to analytics.jsonl in the data folder:
//       {"time":"2026-01-01T00:00:00.000Z","operation":"ReportEvent","category":...,"action":...,"label":...}
//     (texts escaped; bytes that are not UTF-8 become U+FFFD). Past 1 MiB the file moves to
//     analytics.jsonl.1 (replacing an older one) and a new file starts. A failed write is logged once;
//     the game goes on.
//   - MakePurchase declines: PaymentFailure(sku) reaches PaymentController in the next frame.
//   - SyncTime and RequestServerTime answer the device's Unix seconds in the next frame.
//   - ShowToast opens a tips dialog with the text.
//   - Initialize asks for 60 frames a second and binds nothing.
//   - No ad ever loads (no ad-bridge host), so reward buttons stay loading and never pay.

#include <cstdint>
#include <string>

#include "foundation/platform/AndroidAPI.h"

class DesktopPlatformAPI : public AndroidAPI {
public:
    static constexpr const char* ANALYTICS_FILE = "analytics.jsonl";
    static constexpr std::uintmax_t ROTATE_BYTES = 1u << 20;

    DesktopPlatformAPI() = default;
    // Analytics go to `analyticsPath` instead of the data folder's file (tests).
    explicit DesktopPlatformAPI(std::string analyticsPath) : analyticsPath_(std::move(analyticsPath)) {}

    // The target frame rate, as on the device; there are no host classes to bind (so no "API initialize
    // failed!" for a binding that cannot happen here).
    void Initialize() override;
    void ShowToast(const std::string& message) override;
    void MakePurchase(const std::string& sku) override;
    void SyncTime() override;
    void RequestServerTime() override;
    void ReportEvent(const std::string& category, const std::string& action, const std::string& label) override;
    void ReportRealTimeEvent(const std::string& category, const std::string& action, const std::string& label) override;
    void ReportEventByTarsk(const std::string& eventName, const std::string& paramsJson) override;

    // The file analytics lines go to.
    std::string AnalyticsPath() const;
    // One line of the file (without its line break).
    static std::string AnalyticsLine(const std::string& operation, const std::string& category,
                                     const std::string& action, const std::string& label);

private:
    void Append(const std::string& operation, const std::string& category, const std::string& action,
                const std::string& label);

    std::string analyticsPath_;
    bool writeFailedLogged_ = false;
};
