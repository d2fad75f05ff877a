#pragma once
// [SECTION] Server clock seam
// The server clock TimeUtil::GetServerTimestamp reads: a seam the server-time service fills.

#include "engine/core/Services.h"

class IServerTimestampSource {
public:
    static constexpr const char* kSeamName = "foundation.ServerTimestamp";
    virtual ~IServerTimestampSource() = default;
    // Unix time of the server clock; -1 before the first sync.
    virtual int GetServerTimestamp() { return -1; }
};
