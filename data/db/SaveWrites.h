#pragma once
// [SECTION] SaveWrites
// The durable writes of the save, as one place to watch and to report on:
//   - a durable write is a database statement that changes the file outside a transaction, the
//     commit of an outermost transaction, or a settings or preferences file written whole. Each one
//     asks the watch first (ISaveWriteWatch); a refused write fails as a full disk would.
//   - SaveFailures keeps the first write of this run that failed where losing it matters (a battle's
//     payout, the settings, the preferences), so the game can tell the player and stop instead of
//     playing on as if it had been saved.
// Main thread only.

#include <string>

class ISaveWriteWatch {
public:
    static constexpr const char* kSeamName = "data.SaveWriteWatch";
    virtual ~ISaveWriteWatch() = default;
    // Before a durable write of `file`. False refuses it.
    virtual bool BeforeWrite(const std::string& file) {
        (void)file;
        return true;
    }
};

class SaveWrites {
public:
    // Asks the installed watch (none: every write goes ahead).
    static bool Allowed(const std::string& file);
};

class SaveFailures {
public:
    // Keeps the message when it is the first of the run (later ones are only logged).
    static void Report(const std::string& message);
    static bool Any();
    static const std::string& First();  // empty when none
    static void Clear();                // ProcessState::ResetAll does this
};
