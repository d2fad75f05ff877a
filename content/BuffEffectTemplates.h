#pragma once
// [SECTION] Buff effect templates
// The placeholder templates of the buff effects in the effect pool "Asset/EffectCacheAsset", until real
// art exists, each a tinted picture facing the screen on a BuffEffect (which tells its issues apart):
//   "addHp"         a heal tick (0.4 s)
//   "sleep"         a sleeping unit (its length set by the sleep)
//   "Dizziness"     a stunned unit, over its head (its length set by the stun)
//   "frost_shield"  a shielded unit; not recycled by itself: the shield returns it when it ends
// The templates sit, inactive, under one root kept across scene loads (made again after an engine reset).

#include <string>
#include <vector>

#include "battle/effects/EffectAssetConfig.h"

class BuffEffectTemplates {
public:
    // Appends the four entries to an effect asset's list.
    static void Append(std::vector<EffectAssetConfig>& configs);
    static std::vector<std::string> Keys();
};
