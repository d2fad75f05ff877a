#pragma once
// [SECTION] Effect events
// An animation's effect event names a pool key: the effect is shown at the unit's position and turned
// to the unit's facing (Wukong's and the Ox King's clips). An unknown key shows nothing.

#include <string>

#include "battle/effects/BaseEffect.h"
#include "battle/effects/GameEffectManager.h"
#include "battle/unit/HeroBase.h"
#include "engine/core/Transform.h"

class EffectEvent {
public:
    static BaseEffect* Show(HeroBase& unit, const std::string& key) {
        if (key.empty()) return nullptr;
        const engine::Transform& t = unit.GetTransform();
        BaseEffect* shown = GameEffectManager::Instance().ShowEffect(key, t.Position());
        if (shown != nullptr) shown->GetTransform().LookAt(shown->GetTransform().Position() + t.Forward());
        return shown;
    }
};
