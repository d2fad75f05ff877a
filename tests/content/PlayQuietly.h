#pragma once
// Plays a script file through the play driver as `idlehero --play` does, on the save in `dataDir`,
// with the game's log held back: what the script printed and what went wrong, and its exit status.

#include <cstdint>
#include <sstream>
#include <string>

#include "content/PlayScript.h"
#include "engine/core/Log.h"

namespace playtest {

struct Played {
    int status = -1;
    std::string out, err;
};

inline Played PlayQuietly(const std::string& file, const std::string& dataDir, uint64_t seed = 7) {
    PlayOptions options;
    options.file = file;
    options.dataDir = dataDir;
    options.seed = seed;
    std::ostringstream out, err;
    Played played;
    {
        engine::LogCapture quiet;
        played.status = PlayScript::Run(options, out, err);
    }
    played.out = out.str();
    played.err = err.str();
    return played;
}

}  // namespace playtest
