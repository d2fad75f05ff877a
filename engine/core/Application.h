#pragma once
// [SECTION] Application
// Settings of the running application that the frame loop reads. The target frame rate paces a window
// loop: after each frame the loop waits out the rest of 1 / rate seconds. Headless runs on the fixed
// step ignore it (they run as fast as they can). 0 or less means no pacing; that is the start value,
// and ProcessState::ResetAll puts it back.
//
// Main thread only.

namespace engine {

class Application {
public:
    static int TargetFrameRate();              // frames per second; 0 or less: unpaced
    static void SetTargetFrameRate(int fps);   // negative values read as 0

    // Seconds a paced loop waits after a frame that took `frameSeconds` (0 when unpaced or late).
    static double PacingDelay(double frameSeconds);
};

}  // namespace engine
