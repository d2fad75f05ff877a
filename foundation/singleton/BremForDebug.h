#pragma once
// The common base of the game's own scene components. Adds nothing to the engine's component.

#include "engine/core/Component.h"

class BremForDebug : public engine::Component {};
