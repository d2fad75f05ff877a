/*
 * Keeps the last server timestamp with the steady-clock reading taken at its arrival, and derives
 * the current time from the two. Both ways of syncing, the host message and the web call, end in
 * OnTimestampSynced, the one place that writes this shared state. Readers treat a timestamp of 0
 * or less as unsynced.
 */
#include "platform/time/SyncData.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "foundation/Reg.h"
#include "foundation/util/TimeUtil.h"
#include "platform/host/HostText.h"
#include "platform/web/ApiSynctime.h"

#include <nlohmann/json.hpp>

namespace {

// The fields belong together: a new timestamp with an old reading would count the elapsed time
// twice. The steady clock does not jump when the user changes the device's time.
struct Synced {
    int64_t timestamp = 0;    // Unix seconds of the last answer
    double steadyAt = 0.0;    // steady-clock seconds when it came
};

Synced& State() {
    static engine::ProcessLocal<Synced> state("platform.SyncData");
    return *state;
}

}  // namespace

void SyncData::Start() { SyncServerTime(); }

void SyncData::SyncServerTime() { Reg::PlatformAPI().SyncTime(); }

void SyncData::OnTimestampSynced(const std::string& time) {
    const std::optional<int64_t> value = HostText::ParseInt64(time);
    if (!value) {
        LOG_WARN("SyncData: the host's timestamp \"", HostText::ForLog(time), "\" is not a whole number; clock kept");
        return;
    }
    LOG_INFO("On server time synced: ", *value);
    State().timestamp = *value;
    State().steadyAt = engine::Clock::SteadySeconds();
}

int SyncData::GetServerTimestamp() {
    if (State().timestamp <= 0) {
        SyncServerTime();
        return -1;
    }
    // Synced at 1000, a call 2.5 seconds later sees 1002.5 and gives 1002; at 3.5 seconds, 1003.5
    // gives 1004. The clamp keeps a value too large for int within its range.
    return TimeUtil::ClampToInt(static_cast<int64_t>(TimeUtil::RoundHalfEven(ServerSeconds())));
}

engine::CivilTime SyncData::ServerTime() const { return engine::Clock::ToLocal(ServerTimeUnixSeconds()); }

int64_t SyncData::ServerTimeUnixSeconds() {
    if (State().timestamp <= 0) return engine::Clock::UnixSeconds();
    return static_cast<int64_t>(TimeUtil::RoundHalfEven(ServerSeconds()));
}

int64_t SyncData::SyncedTimestamp() { return State().timestamp; }

double SyncData::ServerSeconds() {
    const double elapsed = engine::Clock::SteadySeconds() - State().steadyAt;
    return static_cast<double>(State().timestamp) + elapsed;
}

// [SECTION] Web variant
void SyncData::Request() {
    auto call = BaseAPI::Make<ApiSynctime>(*GetSceneObject());
    // The reply may come after this component is gone, so the handler holds a ref and checks it
    // instead of capturing this.
    const engine::Ref<SyncData> self(this);
    call->OnSuccess = [self](const std::string& reply) {
        if (SyncData* sync = self.Get()) sync->OnWebReply(reply);
    };
    call->OnError = [](const std::string& message, int code) {
        LOG_WARN("SyncData: the web sync failed (", message, ", code ", code, "); clock kept");
    };
    call->Request();
}

void SyncData::OnWebReply(const std::string& reply) {
    const std::optional<std::string> text = Reg::PlatformAPI().eud(reply);
    if (!text || text->empty()) {
        LOG_WARN("SyncData: the host's transform of the web reply is empty; clock kept");
        return;
    }
    // The last argument turns exceptions off: bad text comes back as a discarded value, tested
    // next.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded()) {
        LOG_WARN("SyncData: the web reply is no JSON; clock kept");
        return;
    }
    if (!root.is_object() || !root.contains("data")) return;  // no "data": nothing to take
    const nlohmann::json& data = root["data"];
    const auto ts = data.is_object() ? data.find("ts") : data.end();
    // The object test comes first, so the iterator is read only when it points at an entry.
    if (!data.is_object() || ts == data.end() || !ts->is_number_integer()) {
        LOG_WARN("SyncData: the web reply's \"ts\" is no whole number; clock kept");
        return;
    }
    // Printed by its own signedness, so a huge unsigned value does not turn negative on the way to
    // the shared parser.
    OnTimestampSynced(ts->is_number_unsigned() ? std::to_string(ts->get<uint64_t>()) : std::to_string(ts->get<int64_t>()));
}
