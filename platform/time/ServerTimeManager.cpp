/*
 * Collects callbacks while one host request is open and answers them together. The last answer is
 * kept as a pair, server time and device time at arrival, from which later times are computed.
 * Update ends an overdue request, so the timeout depends on it being called regularly.
 */
#include "platform/time/ServerTimeManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/Reg.h"
#include "foundation/util/TimeUtil.h"
#include "platform/host/HostText.h"

namespace Ostrel::Platform {

void ServerTimeManager::Start() { Request(); }

void ServerTimeManager::Update() {
    if (!isRequesting) return;
    if (engine::Time::RealtimeSinceStartup() - requestStartedAt < REQUEST_TIMEOUT) return;
    LOG_WARN("ServerTimeManager: no answer from the host in ", REQUEST_TIMEOUT, " s; ", callbacks.size(),
             " waiting request(s) fail");
    // Cleared before the callbacks run, so one that asks again can start a new request.
    isRequesting = false;
    CallWaiting(false, -1);
}

bool ServerTimeManager::IsServerTimestampCached() const {
    if (lastServerTimestamp <= 0 || lastLocalTimestamp <= 0) return false;
    const int64_t age = static_cast<int64_t>(TimeUtil::GetCurrentUnixTimeStamp()) - lastLocalTimestamp;
    // A negative age means the device clock was set back, and the answer counts as stale. An age
    // of 599 is fresh, 600 is not.
    return age >= 0 && age < TimestampCacheInterval;
}

int ServerTimeManager::GetServerTimestamp() const {
    if (!IsServerTimestampCached()) return -1;
    // With an answer of 1000 stored at device time 5000, a call at 5030 gives 1030.
    return lastServerTimestamp + (TimeUtil::GetCurrentUnixTimeStamp() - lastLocalTimestamp);
}

void ServerTimeManager::GetServeTimestampAsync(Callback callback) {
    // Queued before the choice below, so a fresh answer also serves callbacks that were already
    // waiting.
    if (callback) callbacks.push_back(std::move(callback));
    if (IsServerTimestampCached()) {
        CallWaiting(true, GetServerTimestamp());
    } else {
        Request();
    }
}

void ServerTimeManager::OnTimeSyncCompleted(const std::string& timestamp) {
    isRequesting = false;
    std::optional<int32_t> value = HostText::ParseInt32(timestamp);
    if (!value) {
        LOG_WARN("ServerTimeManager: the host's timestamp \"", HostText::ForLog(timestamp),
                 "\" is not a whole number; taken as 0");
        value = 0;
    }
    lastServerTimestamp = *value;
    lastLocalTimestamp = TimeUtil::GetCurrentUnixTimeStamp();
    // An answer of 0 or less reaches the waiters as a failure, and the cache check refuses it too.
    CallWaiting(lastServerTimestamp > 0, lastServerTimestamp);
}

void ServerTimeManager::Request() {
    if (isRequesting) return;
    isRequesting = true;
    requestStartedAt = engine::Time::RealtimeSinceStartup();
    Reg::PlatformAPI().RequestServerTime();
}

void ServerTimeManager::CallWaiting(bool ok, int timestamp) {
    // Taken out first: a callback that asks again joins a fresh list (and a request of its own).
    std::vector<Callback> waiting;
    waiting.swap(callbacks);
    for (Callback& callback : waiting) callback(ok, timestamp);
}

}  // namespace Ostrel::Platform
