#pragma once
// [SECTION] Older buff base
// A debug component from before the buff model: it collects weakening sources once each and keeps
// their sum within [0, 1]. Nothing derives from it or uses it.

#include <algorithm>
#include <vector>

#include "battle/unit/HeroBase.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/BremForDebug.h"

class BuffBase2 : public BremForDebug {
public:
    engine::Ref<HeroBase> hero;
    float weakenVal = 0.f;
    std::vector<const BuffBase2*> weakenSouurces;

    virtual void Init(HeroBase* unit) {
        hero = unit;
        weakenSouurces.clear();
    }
    // A source not seen yet adds v (the sum kept within [0, 1]); a known one changes nothing.
    virtual void Weaken(const BuffBase2* source, float v) {
        if (std::find(weakenSouurces.begin(), weakenSouurces.end(), source) != weakenSouurces.end()) return;
        weakenSouurces.push_back(source);
        weakenVal = std::clamp(weakenVal + v, 0.f, 1.f);
    }
    virtual void BuffEnd() {}
};
