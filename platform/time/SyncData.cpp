#include "platform/time/SyncData.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "foundation/Reg.h"
#include "foundation/util/TimeUtil.h"
#include "platform/host/HostText.h"

namespace {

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
