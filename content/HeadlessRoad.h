#pragma once
// [SECTION] Headless main road
// Plays K battles of the main road by itself from the save in a data folder (made on first run): the
// main road director (MainRoadDirector) ticked at the fixed 1/60 s step until it is done. One line per
// battle,
//   battle <chapter>-<level> <win|loss> <seconds>s coins=+<n>
// then one summary line,
//   summary battles=<K> wins=<w> losses=<l> coins=+<total> next=<chapter>-<level>
// The same seed and the same save give the same lines.
//
// The road stores the auto-skill choice ("auto_on") before the first battle, so the skill bar releases
// every ready skill by itself, as the player's switch would.

#include <cstdint>
#include <iosfwd>
#include <string>

struct HeadlessOptions {
    uint64_t seed = 0;
    int levels = 1;
    std::string dataDir;  // the save folder; must be given
};

class HeadlessRoad {
public:
    // 0 when every battle ran; 1 (with a message on `err`) when the save could not be opened or a
    // battle never ended.
    static int Run(const HeadlessOptions& options, std::ostream& out, std::ostream& err);
};
