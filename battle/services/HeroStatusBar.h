#pragma once
// [SECTION] Unit status bar seam
// The floating hit-point and energy bars a unit finds among its children. The unit tells the bar what
// changed; the bar clamps to its own ranges. This base draws nothing and ignores every call; the battle
// presentation derives the real bar from it.

#include "foundation/singleton/BremForDebug.h"

class BattleHero;
struct HeroData;

class HeroStatusBar : public BremForDebug {
public:
    // Both valid for this call only.
    virtual void Init(const HeroData* /*heroData*/, const BattleHero* /*battleHero*/, bool /*isEnemy*/,
                      float /*heroLv*/) {}
    virtual void AddHp(float /*addValue*/) {}
    virtual void ReduceHp(float /*reduceValue*/) {}
    virtual void AddEnergy(float /*addValue*/) {}
    virtual void ReduceEnergy(float /*reduceValue*/) {}
    virtual void HideLevelInfo() {}
    virtual void Hide() {}
};
