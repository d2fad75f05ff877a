#pragma once
// The coin or gem icons on their way to a counter now (each collect animation flies a few).

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/anim/CoinCollectionAnim.h"

inline int CoinFlights(bool coins) {
    int n = 0;
    for (engine::SceneObject* root : engine::SceneObject::Roots()) {
        for (CoinCollectionAnim* anim : root->GetComponentsInChildren<CoinCollectionAnim>(true)) {
            const engine::SpriteRenderer* icon = anim->_coinSprite.Get();
            if (icon != nullptr && icon->Sprite() == (coins ? "Sprites/SharedSprites/Coins" : "Sprites/SharedSprites/Gems")) ++n;
        }
    }
    return n;
}
