#pragma once
// [SECTION] Server time on request
// Answers requests for the server's Unix time asynchronously and keeps an answer fresh for ten minutes
// of the device clock. At most one request to the host is under way; every callback that arrives
// meanwhile waits for the same answer. The host answers by the message "OnTimeSyncCompleted" to the
// scene object "ServerTimeManager".
//
// A request the host leaves unanswered for REQUEST_TIMEOUT seconds of real time ends: its waiters get
// (false, -1) and the next ask requests again, so one lost answer does not stall the treasure boxes for
// the rest of the run.

#include <functional>
#include <string>
#include <vector>

#include "foundation/singleton/BremSingleton.h"

namespace Ostrel::Platform {

class ServerTimeManager : public BremSingleton<ServerTimeManager> {
public:
    using Callback = std::function<void(bool ok, int timestamp)>;

    static constexpr int TimestampCacheInterval = 600;   // seconds an answer stays fresh
    static constexpr double REQUEST_TIMEOUT = 15.0;      // real seconds a request may wait

    void Start() override;
    void Update() override;

    // The cached answer advanced by the device clock, or -1 without a fresh answer (no request made).
    int GetServerTimestamp() const;
    bool IsServerTimestampCached() const;
    // callback(ok, timestamp): at once with a fresh answer, else when the host answers (or the request
    // times out). A null callback only makes sure a request is under way.
    void GetServeTimestampAsync(Callback callback);
    // The host's answer: Unix seconds as whole decimal text; any other text counts as the answer 0.
    void OnTimeSyncCompleted(const std::string& timestamp);

    bool IsRequesting() const { return isRequesting; }
    int WaitingCount() const { return static_cast<int>(callbacks.size()); }

private:
    void Request();
    void CallWaiting(bool ok, int timestamp);

    std::vector<Callback> callbacks;
    int lastServerTimestamp = 0;
    int lastLocalTimestamp = 0;
    bool isRequesting = false;
    double requestStartedAt = 0.0;  // real time (Time::RealtimeSinceStartup) of the request
};

}  // namespace Ostrel::Platform
