#pragma once
// [SECTION] Composition root
// The one place that makes every implementation of a lower layer's seam and installs it in
// engine::Services. app/, the headless road and the tests boot through Boot; Shutdown is the one reset
// (engine::ProcessState::ResetAll).
//
// A seam whose real implementation is not built yet gets a stand-in; every stand-in is named in
// StandIns(), and the boot test fails on one installed that the list does not name.

#include <string>
#include <vector>

struct BootOptions {
    std::string dataDir;  // the save folder; must exist or be creatable
};

class GameServices {
public:
    // Resets the process, then installs every service. False (with a message) when the data folder
    // cannot be made.
    static bool Boot(const BootOptions& options, std::string* error = nullptr);
    static void Shutdown();
    static const std::vector<std::string>& StandIns();  // seam names, sorted
};
