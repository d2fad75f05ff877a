#pragma once
// One entry of the effect settings asset: the pool key and the template of that pool.

#include <string>

#include "engine/core/Ref.h"

class BaseEffect;

struct EffectAssetConfig {
    std::string name;                 // pool key, for example "Injured_KnifeLight_Effect"
    engine::Ref<BaseEffect> prefab;   // the template object's effect component
};
