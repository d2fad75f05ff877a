#pragma once
// [SECTION] Board slot level label seam
// The label over a formation slot that names the level of the hero standing on it. The slot hands it
// its hero whenever that changes (null: the slot is empty). This base shows nothing; the battle
// presentation derives the real label from it.

#include "foundation/singleton/BremForDebug.h"

struct HeroData;

class PlaceholderStatusBar : public BremForDebug {
public:
    // Valid for this call only; null for an empty slot.
    virtual void Setup(const HeroData* /*heroData*/) {}
};
