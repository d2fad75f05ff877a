/*
 * Assembles the world-space status displays from small helpers: sprite layers make a slider, a
 * scaled canvas makes a label. The two public builders attach the controlling component to an
 * object, then store the created pieces in its fields. They set up structure and starting looks
 * only; no unit's values are read here.
 */
#include "content/battle/UnitStatusBarParts.h"

#include <glm/vec2.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "skills/bars/HeroStateSlider.h"
#include "skills/bars/HeroStatusBar.h"
#include "skills/bars/PlaceholderStatusBar.h"

namespace {

// Shared by the unit's label and the slot's label, as both come from WorldLabel.
constexpr glm::vec4 LEVEL_COLOUR{1.f, 0.95f, 0.6f, 1.f};

// Creates a child with one sprite at its parent's origin; the caller moves it if needed.
engine::SpriteRenderer* Layer(engine::SceneObject& parent, const char* name, const char* sprite, glm::vec2 size, int order) {
    engine::SceneObject* object = engine::SceneObject::Create(name, &parent);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSize(size);
    renderer->SetSortingOrder(order);
    return renderer;
}

Bars::HeroStateSlider* Slider(engine::SceneObject& bar, const char* name, float y, glm::vec2 size, const char* fill,
                              bool trailing) {
    // The pieces hang under an object of their own, so the y offset moves background, trail and
    // fill together.
    engine::SceneObject* object = engine::SceneObject::Create(name, &bar);
    object->GetTransform().SetLocalPosition(glm::vec3(0.f, y, 0.f));
    auto* slider = object->AddComponent<Bars::HeroStateSlider>();
    slider->bgSpriteRenderer = Layer(*object, "Bg", UnitStatusBarParts::BAR_BG, size, UnitStatusBarParts::BAR_ORDER);
    // Without a trail, deepRenderer is not assigned here; the energy bar is built that way.
    if (trailing) slider->deepRenderer = Layer(*object, "Deep", UnitStatusBarParts::TRAIL_FILL, size, UnitStatusBarParts::BAR_ORDER);
    slider->spriteRenderer = Layer(*object, "Fill", fill, size, UnitStatusBarParts::BAR_ORDER);
    return slider;
}

// A world-space canvas of `size` canvas units at `scale` world units each, holding one centred label.
engine::Text* WorldLabel(engine::SceneObject& parent, glm::vec2 size, float scale, int fontSize) {
    // The text is laid out in canvas units and shrunk by the scale: 160 x 48 at 0.025 is 4 x 1.2
    // world units, and at 0.04 it is 6.4 x 1.92. Changing the scale therefore resizes the
    // lettering along with its box.
    engine::SceneObject* canvasObject = engine::SceneObject::Create("Canvas", &parent);
    engine::RectTransform* canvasRect = engine::RectTransform::Ensure(canvasObject);
    canvasRect->SetSizeDelta(size);
    canvasRect->SetLocalScale(glm::vec3(scale));
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetSortingOrder(UnitStatusBarParts::BAR_ORDER);
    engine::SceneObject* labelObject = engine::SceneObject::Create("Label", canvasObject);
    engine::RectTransform* labelRect = engine::RectTransform::Ensure(labelObject);
    // Anchors at opposite corners with a zero size delta make the label fill the canvas, whatever
    // size was passed.
    labelRect->SetAnchors(glm::vec2(0.f), glm::vec2(1.f));
    labelRect->SetSizeDelta(glm::vec2(0.f));
    auto* label = labelObject->AddComponent<engine::Text>();
    label->SetFontSize(fontSize);
    label->SetFontStyle(engine::FontStyle::Bold);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetSupportRichText(true);
    label->SetColor(LEVEL_COLOUR);
    return label;
}

}  // namespace

HeroStatusBar* UnitStatusBarParts::BuildUnitBar(engine::SceneObject& bar, float width) {
    auto* statusBar = bar.AddComponent<Bars::HeroStatusBar>();
    // The order is own first, enemy second, and has to match how the status bar indexes it. The HP
    // fill below starts with the own sprite.
    statusBar->bloodStrandSprite = {OWN_HP_FILL, ENEMY_HP_FILL};
    statusBar->hpSlider = Slider(bar, "Hp", 0.f, glm::vec2(width, HP_HEIGHT), OWN_HP_FILL, true);
    // Half of both heights plus a gap: -(0.45 + 0.28) / 2 - 0.05 = -0.415. The HP bar ends at
    // -0.225 and the energy bar begins at -0.275, which leaves 0.05 between them.
    statusBar->energySlider =
        Slider(bar, "Energy", -(HP_HEIGHT + ENERGY_HEIGHT) * 0.5f - 0.05f, glm::vec2(width, ENERGY_HEIGHT), ENERGY_FILL, false);

    engine::SceneObject* level = engine::SceneObject::Create("Level", &bar);
    // 0.225 + 0.6 = 0.825. The label's canvas is 1.2 high, so its lower half of 0.6 reaches down
    // exactly to the top of the HP bar.
    level->GetTransform().SetLocalPosition(glm::vec3(0.f, HP_HEIGHT * 0.5f + 0.6f, 0.f));
    statusBar->levelContainer = level;
    engine::SpriteRenderer* faction = Layer(*level, "Faction", "", glm::vec2(0.9f), BAR_ORDER + 3);
    // The icon is 0.9 wide and centred 0.5 beyond the bar's left end, leaving 0.05 free: for a
    // width of 4 the centre is at -2.5 and the right edge at -2.05.
    faction->GetTransform().SetLocalPosition(glm::vec3(-width * 0.5f - 0.5f, 0.f, 0.f));
    statusBar->factionRenderer = faction;
    statusBar->lvText = WorldLabel(*level, glm::vec2(160.f, 48.f), 0.025f, 40);
    return statusBar;
}

PlaceholderStatusBar* UnitStatusBarParts::BuildSlotLabel(engine::SceneObject& slot) {
    engine::SceneObject* object = engine::SceneObject::Create("LevelLabel", &slot);
    object->GetTransform().SetLocalPosition(SLOT_LABEL_OFFSET);
    auto* label = object->AddComponent<Bars::PlaceholderStatusBar>();
    label->lvText = WorldLabel(*object, glm::vec2(160.f, 48.f), 0.04f, 40);
    // Hidden last, once the label is complete; showing it is up to whoever holds the returned
    // component.
    object->SetActive(false);
    return label;
}
