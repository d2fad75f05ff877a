/*
 * Holds the operations that do more than return a default; Initialize counts bound classes in
 * boundCount_, which RequestServerTime reads.
 */
#include "foundation/platform/AndroidAPI.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "foundation/Reg.h"
#include "foundation/devtools/TestHelper.h"

bool AndroidAPI::BindClass(const std::string&) { return false; }

void AndroidAPI::Initialize() {
    static const char* const ORDER[] = {ACTIVITY_CLASS,          UTILITY_CLASS,       ANALYTICS_CLASS,
                                        TARSK_ANALYTICS_CLASS,   NOTIFICATION_MANAGER_CLASS,
                                        REMOTE_CONFIG_CLASS,     AD_BRIDGE_CLASS,     NOTIFICATION_UTIL_CLASS};
    // Comes before the loop, whose early return would otherwise skip it.
    engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    // Starts again from zero so that a repeated Initialize does not add to the earlier count.
    boundCount_ = 0;
    for (const char* suffix : ORDER) {
        if (!BindClass(Reg::GetJavaClassName(suffix))) {
            LOG_WARN("API initialize failed!");
            return;
        }
        ++boundCount_;
    }
}

void AndroidAPI::RequestServerTime() {
    TestHelper::Log("android api RequestServerTime", "");
    // The host's activity class is never bound on this machine, so the host is not asked.
    if (boundCount_ > 0) TestHelper::Log("CallStatic android api RequestServerTime", "");
}
