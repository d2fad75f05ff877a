/*
 * Joins prefix, tag and text: "net" and "ok" give "corva log net-> ok".
 */
#include "foundation/devtools/TestHelper.h"

#include "foundation/Reg.h"

void TestHelper::Log(const std::string& str, const std::string& tag) {
    if (!isPlatformLogEnable) return;
    Reg::PlatformAPI().PrintLog(LOG_PREFIX + tag + "-> " + str);
}
