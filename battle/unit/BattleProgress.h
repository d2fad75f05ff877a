#pragma once
// [SECTION] Account progress as the battle reads it
// The level counters the unit scaling and the starting energy depend on. They come from the account
// record; a test (or a tool) may put fixed values in their place until the process reset.

#include <optional>

#include "engine/core/ProcessState.h"

struct AccountProgress {
    int currentLevel = 1;           // overall level, 1-based
    int currentChapter = 1;
    int currentLevelByChapter = 1;  // level within the chapter, 1-based
};

class BattleProgress {
public:
    // The fixed values when set, else the account record's.
    static AccountProgress Current();
    // nullopt: back to the account record.
    static void SetOverride(std::optional<AccountProgress> progress) { Override() = progress; }

private:
    static std::optional<AccountProgress>& Override() {
        static engine::ProcessLocal<std::optional<AccountProgress>> value("battle.BattleProgress.override");
        return value.Get();
    }
};
