#pragma once
// [SECTION] Synced server clock
// The server's Unix time, asked of the host once when the component starts and then advanced by a
// stopwatch on the steady clock. Before the first answer (and after an answer of 0 or less) it is
// unsynced: GetServerTimestamp answers -1 and asks the host again, ServerTime falls back to the device's
// local time. The host answers by the message "OnTimestampSynced" to the scene object "SyncData".
//
// The synced timestamp and its stopwatch are shared by every instance (a new component finds the clock
// already synced); ProcessState::ResetAll forgets them.

#include <cstdint>
#include <string>

#include "foundation/singleton/BremSingleton.h"
#include "engine/core/Clock.h"

class SyncData : public BremSingleton<SyncData> {
public:
    void Start() override;

    // Asks the host for the server timestamp (IPlatformAPI::SyncTime); the answer comes as a message.
    void SyncServerTime();
    // The host's answer: Unix seconds as whole decimal text. A text that is no such number is logged and
    // changes nothing (the clock keeps what it had).
    void OnTimestampSynced(const std::string& time);

    // Unix seconds rounded to the nearest (halves to even), or -1 (and a new request) while unsynced.
    int GetServerTimestamp();
    // The server time as local calendar fields (the zone offset in force at that instant, daylight
    // saving included); the device's local time while unsynced (no request made). Calendar fields, not
    // a DateTime: the foundation's and the settings stores' DateTime types must not meet in one header.
    engine::CivilTime ServerTime() const;
    // The instant ServerTime shows, as Unix seconds: the rounded server time, or the device clock while
    // unsynced (no request made). What the settings stores take as their server time.
    static int64_t ServerTimeUnixSeconds();

    // The last synced value (0 until the first answer).
    static int64_t SyncedTimestamp();

    // The web variant of the sync: the web API's server-time call (ApiSynctime) from this component's
    // scene object. The reply goes through the host's transform (IPlatformAPI::eud) and its "data.ts"
    // is taken as the host's answer. A failed request, an empty transform, a text that is no JSON or a
    // "ts" that is no whole number changes nothing (logged): the device clock is never taken for the
    // server's. Destroying the object first cancels the request.
    void Request();

private:
    static double ServerSeconds();  // synced timestamp + stopwatch, unrounded
    void OnWebReply(const std::string& reply);
};
