/*
 * Answers the platform calls of a desktop build from the local machine. Purchases and time
 * requests are answered by posting to HostMessages, so their receivers are called later from the
 * frame loop and not inside the request. The three report operations all pass through Append,
 * which rotates the file if needed and then writes one line built by AnalyticsLine.
 */
#include "platform/host/DesktopPlatformAPI.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "platform/host/HostMessages.h"
#include "ui/dialog/TipsDialog.h"

namespace {

std::string UtcText(int64_t unixMs) {
    // Rounds down for times before 1970 too, so the millisecond part stays within 0 to 999. For -1
    // the seconds are -((1 + 999) / 1000) = -1 and ms is -1 + 1000 = 999; plain division would
    // give second 0 and ms -1.
    const int64_t seconds = unixMs >= 0 ? unixMs / 1000 : -((-unixMs + 999) / 1000);
    const int ms = static_cast<int>(unixMs - seconds * 1000);
    const engine::CivilTime t = engine::Clock::ToUtc(seconds);
    char text[40];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, ms);
    return text;
}

std::string DeviceSeconds() { return std::to_string(engine::Clock::UnixSeconds()); }

}  // namespace

void DesktopPlatformAPI::Initialize() { engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE); }

void DesktopPlatformAPI::ShowToast(const std::string& message) {
    LOG_INFO("toast: ", message);
    TipsDialog::ShowDialog(message);
}

void DesktopPlatformAPI::MakePurchase(const std::string& sku) {
    LOG_INFO("DesktopPlatformAPI: no store on the desktop; the purchase of \"", sku, "\" fails");
    HostMessages::Post("PaymentController", "PaymentFailure", sku);
}

void DesktopPlatformAPI::SyncTime() { HostMessages::Post("SyncData", "OnTimestampSynced", DeviceSeconds()); }

void DesktopPlatformAPI::RequestServerTime() {
    LOG_INFO("android api RequestServerTime");
    HostMessages::Post("ServerTimeManager", "OnTimeSyncCompleted", DeviceSeconds());
}

void DesktopPlatformAPI::ReportEvent(const std::string& category, const std::string& action,
                                     const std::string& label) {
    Append("ReportEvent", category, action, label);
}

void DesktopPlatformAPI::ReportRealTimeEvent(const std::string& category, const std::string& action,
                                             const std::string& label) {
    Append("ReportRealTimeEvent", category, action, label);
}

void DesktopPlatformAPI::ReportEventByTarsk(const std::string& eventName, const std::string& paramsJson) {
    // The parameters travel in the action field as one escaped string, not as nested JSON, and the
    // label stays empty.
    Append("ReportEventByTarsk", eventName, paramsJson, "");
}

std::string DesktopPlatformAPI::AnalyticsPath() const {
    return analyticsPath_.empty() ? engine::DataFolder::File(ANALYTICS_FILE) : analyticsPath_;
}

std::string DesktopPlatformAPI::AnalyticsLine(const std::string& operation, const std::string& category,
                                              const std::string& action, const std::string& label) {
    // The ordered variant keeps the keys in the order they are assigned; the plain json type would
    // sort them.
    nlohmann::ordered_json line;
    line["time"] = UtcText(engine::Clock::Wall().NowUnixMilliseconds());
    line["operation"] = operation;
    line["category"] = category;
    line["action"] = action;
    line["label"] = label;
    // Replace, not throw, on bytes that are not UTF-8: the line is written either way.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void DesktopPlatformAPI::Append(const std::string& operation, const std::string& category,
                                const std::string& action, const std::string& label) {
    const std::string path = AnalyticsPath();
    const std::string line = AnalyticsLine(operation, category, action, label) + "\n";
    std::error_code ec;
    // A missing file sets ec instead of throwing, which skips the rotation and lets the open below
    // create it.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // The size is checked before writing, so a file of 1048575 bytes still takes one more line and
    // is moved at the next call.
    if (!ec && size >= ROTATE_BYTES) {
        std::filesystem::rename(path, path + ".1", ec);
        // A failed move does not stop the write: the line goes to the old file. Both warnings
        // share one flag, so this object logs a single failure of either kind.
        if (ec && !writeFailedLogged_) {
            LOG_WARN("DesktopPlatformAPI: cannot move ", path, " aside (", ec.message(), "); further failures are not logged");
            writeFailedLogged_ = true;
        }
    }
    // Binary mode keeps the line break a single "\n" on Windows as well.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (out) out << line;
    // Pushes the buffered line out now, so that a write error shows in the check below and not
    // unseen in the destructor.
    if (out) out.flush();
    if (!out) {
        if (!writeFailedLogged_) {
            LOG_WARN("DesktopPlatformAPI: cannot write analytics to ", path, "; further failures are not logged");
            writeFailedLogged_ = true;
        }
        return;
    }
}
