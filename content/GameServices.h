#pragma once
// [SECTION] Composition root
// The one place that makes every implementation of a lower layer's seam and installs it in
// engine::Services. app/, the headless road and the tests boot through Boot; Shutdown is the one reset
// (engine::ProcessState::ResetAll).
//
// Boot, in order: forgets whatever an earlier run in this process left (ProcessState::ResetAll); makes
// the save folder when missing and opens the settings stores in it; attaches the tweens to the frame
// loop; registers the game's content (scene and unit templates); installs every seam, layer by layer.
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
    // Resets the process, then sets it up and installs every service. False (with a message) when the
    // data folder is not given or cannot be made; nothing is installed then.
    static bool Boot(const BootOptions& options, std::string* error = nullptr);
    static void Shutdown();
    static const std::vector<std::string>& StandIns();  // seam names, sorted
};
