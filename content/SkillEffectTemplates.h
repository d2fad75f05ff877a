#pragma once
// [SECTION] Skill effect templates
// The placeholder templates of the skill effects in the effect pool "Asset/EffectCacheAsset", until
// real art exists: each is the effect class its skill expects, with the icon of the skill as a tinted
// picture and a life that covers its routine (sun rain: 0.2 + 4 x 0.8 s). "VenomEffect" ends itself
// after the poison's time, so it is not recycled by the timer. The wave of "PoseidonWaves" sweeps
// forward along its own facing. The templates sit, inactive, under one root kept across scene loads
// (made again after an engine reset).

#include <string>
#include <vector>

#include "battle/effects/EffectAssetConfig.h"

class SkillEffectTemplates {
public:
    struct Entry {
        const char* key;
        const char* sprite;
        float life;     // seconds before the automatic recycle
        float routine;  // the longest the effect's own routine runs (0: none)
        bool autoRecycle;
    };

    static constexpr float WAVE_SPEED = 24.f;  // world units per second of the "PoseidonWaves" sweep

    static const std::vector<Entry>& Entries();
    static void Append(std::vector<EffectAssetConfig>& configs);
    static std::vector<std::string> Keys();
};
