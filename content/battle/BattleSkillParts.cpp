/*
 * Builds the two halves of the battle's skill controls under one scene part: flat markers for
 * aiming, and a canvas with the skill bar. It only creates objects and fills the fields of
 * ManualOperationCenter, BattleSkillSelection and BattleSkillCell; no marker is placed and no
 * skill is put in a cell here. The two halves do not refer to each other.
 */
#include "content/battle/BattleSkillParts.h"

#include "battle/aim/ManualOperationCenter.h"
#include "battle/skillbar/BattleSkillSelection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/UiBuilder.h"

namespace {

constexpr const char* RING = "Sprites/UI/slot_ring";
constexpr const char* ARROW = "Sprites/UI/slot_highlight";
constexpr glm::vec4 AREA_COLOR{1.f, 0.45f, 0.2f, 0.8f};
constexpr glm::vec4 TARGET_COLOR{1.f, 0.2f, 0.2f, 0.9f};
constexpr glm::vec4 ARROW_COLOR{1.f, 0.9f, 0.3f, 0.8f};
constexpr glm::vec4 COOLING_SHADE{0.f, 0.f, 0.f, 0.6f};

engine::SpriteRenderer* Marker(engine::SceneObject& parent, const char* name, const char* sprite, glm::vec4 color) {
    engine::SceneObject* object = engine::SceneObject::Create(name, &parent);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetColor(color);
    // Two units wide at scale 1 is a radius of 1, so a scale equal to the range draws the right
    // circle: range 3 gives a width of 6 and a radius of 3.
    renderer->SetSize(glm::vec2(BattleSkillParts::MARKER_SIZE));
    renderer->SetFlatOnGround(true);
    // Negative, so the markers draw beneath sprites with a higher order, such as 0.
    renderer->SetSortingOrder(-40);
    return renderer;
}

void BuildCentre(engine::SceneObject& parent) {
    engine::SceneObject* object = engine::SceneObject::Create("ManualOperation", &parent);
    auto* centre = object->AddComponent<ManualOperationCenter>();
    // Three of the markers share the ring sprite and differ by tint; white leaves the sprite's own
    // colours.
    centre->rangeRenderer = engine::Ref<engine::SpriteRenderer>(Marker(*object, "RangeRing", RING, glm::vec4(1.f)));
    centre->AOERenderer = engine::Ref<engine::SpriteRenderer>(Marker(*object, "AOEMarker", RING, AREA_COLOR));
    centre->directivityRenderer = engine::Ref<engine::SpriteRenderer>(Marker(*object, "DirectivityMarker", ARROW, ARROW_COLOR));
    centre->individualRenderer = engine::Ref<engine::SpriteRenderer>(Marker(*object, "IndividualMarker", RING, TARGET_COLOR));
}

void BuildBar(engine::SceneObject& parent) {
    engine::SceneObject* object = engine::SceneObject::Create("SkillBar", &parent);
    UiBuilder ui = UiBuilder::CanvasRoot(*object, 5);
    auto* bar = object->AddComponent<BattleSkillSelection>();
    const float cell = BattleSkillParts::CELL_SIZE;
    // Six cells fit into the 1000 units, 6 * 150 + 5 * 16 = 980; a seventh would need 1146.
    ui.Child("battleSkillContainer").Bottom(60).Size(1000, cell).HorizontalLayout(16).Out(bar->battleSkillContainer);
    // The cell template: cloned once per entry under the container, itself never shown.
    UiBuilder cellNode = ui.Child("skillCell").Bottom(60).Size(cell, cell).LayoutSize(cell, cell).Sliced(UiBuilder::PANEL_DARK);
    auto* skillCell = cellNode.Object().AddComponent<BattleSkillCell>();
    cellNode.Children([&](UiBuilder& c) {
        c.Child("sourceHero").Stretch(10).Image().Out(skillCell->sourceHero);
        c.Child("skillIcon").Anchors({1.f, 0.f}, {1.f, 0.f}).Pos(-36, 36).Size(64, 64).Image().Out(skillCell->skillIconImage);
        c.Child("cdImage").Stretch(6).Image(UiBuilder::DIM, COOLING_SHADE).Out(skillCell->cdImage);
        c.Child("readyEffect").Stretch();
        c.Child("releaseEffect").Stretch();
    });
    // Comes after Children, which fills cdImage. The Filled type lets the shade cover just a part
    // of its height, and without raycasts a press on it reaches the cell.
    if (engine::Image* fill = skillCell->cdImage.Get()) {
        fill->SetType(engine::Image::Type::Filled);
        fill->SetFillMethod(engine::Image::FillMethod::Vertical);
        fill->SetRaycastTarget(false);
    }
    auto effect = [&](const char* name) {
        // Find goes by name and its result is used at once, so both names must match the children
        // created above.
        engine::SceneObject* fxObject = cellNode.Object().GetTransform().Find(name)->GetSceneObject();
        return engine::Ref<engine::ParticleSystem>(fxObject->AddComponent<engine::ParticleSystem>());
    };
    skillCell->readyEffect = effect("readyEffect");
    skillCell->releaseEffect = effect("releaseEffect");
    cellNode.Active(false);
    bar->skillCellPrefab = engine::Ref<BattleSkillCell>(skillCell);
}

}  // namespace

void BattleSkillParts::Build(engine::SceneObject& part) {
    BuildCentre(part);
    BuildBar(part);
}
