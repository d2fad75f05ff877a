#pragma once
// [SECTION] ApplicationStart
// Placed on a start-up object to switch the game's own log lines off (engine::Log's game log);
// warnings and errors still pass. No shipped template carries it: a build that wants a quiet log
// places it.

#include "foundation/singleton/BremSingleton.h"

class ApplicationStart : public BremSingleton<ApplicationStart> {
public:
    void Awake() override;
};
