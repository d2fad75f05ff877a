#pragma once
// The status bar is the only place a battle unit draws bar sprites: none is left outside it (the
// billboard's old HP bar is gone).

#include <gtest/gtest.h>

#include <string>

#include "battle/unit/HeroBase.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

inline void ExpectBarSpritesOnlyInTheStatusBar(HeroBase& unit) {
    for (auto* renderer : unit.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (renderer->Sprite().rfind("Sprites/UI/bar_", 0) != 0) continue;
        bool underBar = false;
        for (engine::SceneObject* o = renderer->GetSceneObject(); o != nullptr; o = o->Parent()) {
            underBar = underBar || o->Name() == "StatusBar";
        }
        EXPECT_TRUE(underBar) << renderer->GetSceneObject()->Name() << " draws a bar outside the status bar";
    }
}
