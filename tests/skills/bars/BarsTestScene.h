#pragma once
// A status bar built by hand the way the unit templates build it: sliders with background, optional
// trailing layer and fill, a level container with a label, under a test unit.

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "skills/bars/HeroStateSlider.h"
#include "skills/bars/HeroStatusBar.h"

namespace barscene {

constexpr float STEP = 1.f / 60.f;
constexpr float WIDTH = 2.f;
constexpr float HEIGHT = 0.4f;
constexpr const char* OWN_FILL = "Sprites/UI/bar_fill_green";
constexpr const char* ENEMY_FILL = "Sprites/UI/bar_fill_red";

inline engine::SpriteRenderer* Layer(engine::SceneObject& parent, const char* name, int order = 7) {
    engine::SceneObject* object = engine::SceneObject::Create(name, &parent);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::string("Sprites/UI/") + name);
    renderer->SetSize(glm::vec2(WIDTH, HEIGHT));
    renderer->SetSortingOrder(order);
    return renderer;
}

inline Bars::HeroStateSlider* MakeSlider(engine::SceneObject& parent, const char* name, bool trailing) {
    engine::SceneObject* object = engine::SceneObject::Create(name, &parent);
    auto* slider = object->AddComponent<Bars::HeroStateSlider>();
    slider->bgSpriteRenderer = Layer(*object, "bg");
    if (trailing) slider->deepRenderer = Layer(*object, "deep");
    slider->spriteRenderer = Layer(*object, "fill");
    return slider;
}

inline Bars::HeroStatusBar* MakeBar(engine::SceneObject& unitObject) {
    engine::SceneObject* object = engine::SceneObject::Create("StatusBar", &unitObject);
    auto* bar = object->AddComponent<Bars::HeroStatusBar>();
    bar->bloodStrandSprite = {OWN_FILL, ENEMY_FILL};
    bar->hpSlider = MakeSlider(*object, "Hp", true);
    bar->energySlider = MakeSlider(*object, "Energy", false);
    engine::SceneObject* level = engine::SceneObject::Create("Level", object);
    bar->levelContainer = level;
    bar->factionRenderer = Layer(*level, "Faction");
    bar->lvText = engine::SceneObject::Create("Label", level)->AddComponent<engine::Text>();
    return bar;
}

// Width of a renderer's quad as a share of the full width, and its left edge in the slider's space.
inline float Share(const engine::SpriteRenderer* r) { return r->Size().x / WIDTH; }
inline float LeftEdge(const engine::SpriteRenderer* r) {
    return r->GetTransform().LocalPosition().x - r->Size().x * 0.5f;
}

}  // namespace barscene
