#pragma once
// [SECTION] Screenshot switch
// While isRunning is set (a developer taking clean screenshots), every unit the battle creates has its
// floating status bar hidden. Nothing in the game sets it; the process reset clears it.

#include "engine/core/Component.h"
#include "engine/core/ProcessState.h"

class CaptureScreenshotSimple : public engine::Cloneable<CaptureScreenshotSimple, engine::Component> {
public:
    static inline bool isRunning = false;

private:
    static inline const bool registered =
        engine::ProcessState::Register("foundation.CaptureScreenshotSimple", [] { isRunning = false; });
};
