#pragma once
// [SECTION] Unit billboard
// What a unit shows until it has a model: its hero's head picture standing on the ground, facing the
// screen, tinted red on the enemy side, with a shadow at its feet; hidden once the unit is dead. Sits on
// the unit's child "Body" (with the head's SpriteRenderer); the shadow is its child "Shadow". The unit's
// HP shows on its status bar, not here.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class HeroBase;

namespace engine {
class SpriteRenderer;
}

class UnitBillboard : public engine::Cloneable<UnitBillboard> {
public:
    static constexpr const char* SHADOW_SPRITE = "Sprites/UI/shadow";

    float size = 1.f;  // side of the head picture, world units
    void LateUpdate() override;

private:
    engine::Ref<HeroBase> unit;
    engine::Ref<engine::SpriteRenderer> body;
    engine::Ref<engine::SpriteRenderer> shadow;
    bool looked = false;
};
