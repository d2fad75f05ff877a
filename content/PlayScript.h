#pragma once
// [SECTION] PlayScript
// Plays the game headless from a script, as a player would: `idlehero --headless --play FILE`. One
// step a line (blank lines and lines starting with '#' are skipped):
//   tap TARGET               press and release the mouse on the target
//   hold TARGET [DURATION]   press, keep it down (1 s unless told), release
//   drag TARGET TARGET       press on the first, move to the second over a few frames, release
//   wait DURATION            let the game run: "2s" seconds or "30f" frames
//   expect "TEXT" [within DURATION]
//                            a visible text (tags stripped) contains TEXT, checked every frame for up
//                            to DURATION (1 s unless told)
//   screenshot FILE.png      what the game shows, as PNG
//   dump                     the active UI tree, to the output
// A TARGET is a scene path ("HomePage/startBtn": the object's path from its root, or its end) or a
// quoted visible text ("Battle": the button holding that text, or the text itself). Presses are mouse
// events through the input queue; a press on a point another object covers fails naming the cover,
// and a target that matches more than one object fails listing them.
//
// The start-up runs first (the launch scene, then home). A battle's fight starts as in play: by
// itself on the very first level, otherwise when the script taps the battle button ("Battle").
//
// Exit: 0 when every step passed; 2 for a script that cannot be read, a bad line (nothing is played
// then) or a failed step, reported as "FILE:LINE: STEP: REASON"; 1 when the game could not start.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct PlayOptions {
    std::string file;
    std::string dataDir;
    uint64_t seed = 0;
};

class PlayScript {
public:
    static constexpr int EXIT_STEP_FAILED = 2;

    enum class Verb { Tap, Hold, Drag, Wait, Expect, Screenshot, Dump };

    struct Target {
        bool byText = false;
        std::string value;  // the path or the text
        std::string Describe() const;
    };

    struct Step {
        int line = 0;
        std::string source;  // the line as written, trimmed
        Verb verb = Verb::Wait;
        std::vector<Target> targets;
        std::string text;     // expect: the text; screenshot: the file
        bool frames = false;  // the duration counts frames
        double amount = 0.0;  // the duration (seconds or frames)
    };

    // The steps of a script; nullopt with "FILE:LINE: STEP: REASON" in `error` at the first bad line.
    static std::optional<std::vector<Step>> Parse(const std::string& file, const std::string& text, std::string* error);
    static int Run(const PlayOptions& options, std::ostream& out, std::ostream& err);
};
