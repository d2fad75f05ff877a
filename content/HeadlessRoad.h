#pragma once
// [SECTION] Headless main road
// Plays K battles of the main road by itself from the save in a data folder (made on first run): opens
// the game database, loads the account and the level, then for each battle loads the battle scene,
// starts the fight with auto-skill on, runs the frames at the fixed 1/60 s step until the result is
// shown, and goes on with the next level (or the same one after a loss). One line per battle,
//   battle <chapter>-<level> <win|loss> <seconds>s coins=+<n>
// then one summary line,
//   summary battles=<K> wins=<w> losses=<l> coins=+<total> next=<chapter>-<level>
// The same seed and the same save give the same lines.
//
// Until the skill bar exists the road releases each own hero's main skill by the bar's rule: ready
// after a cool-down drawn between 6 and 10 s (battle stream), released at once since auto-skill is on.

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
    // Longest a battle may take past its clock before the road gives up on it (frames of 1/60 s).
    static constexpr int RESULT_GRACE_FRAMES = 60 * 10;
    static constexpr int DATABASE_FRAMES = 60 * 60;

    // 0 when every battle ran; 1 (with a message on `err`) when the save could not be opened or a
    // battle never ended.
    static int Run(const HeadlessOptions& options, std::ostream& out, std::ostream& err);
};
