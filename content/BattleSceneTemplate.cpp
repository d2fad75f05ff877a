/*
 * Describes the battle scene as a list of named parts, each filled by its own builder function,
 * which Register hands to the template registry under PATH. The builders here agree through shared
 * constants, so tiles, slots and rings all follow SLOT_SPACING. Within a slot or the camera rig,
 * components get references to the children they use, while the manager is given only the name in
 * POINTS. The camera pose and the arena's bounds are separate numbers, so moving the board means
 * checking them too.
 */
#include "content/BattleSceneTemplate.h"

#include "battle/camera/CameraController.h"
#include "battle/camera/GameCamera.h"
#include "battle/manager/BattleManager.h"
#include "battle/services/PlaceholderStatusBar.h"
#include "battle/slots/HeroPlaceholder.h"
#include "content/BattleArena.h"
#include "content/battle/BattleSkillParts.h"
#include "content/battle/BoardScreenParts.h"
#include "content/battle/HudParts.h"
#include "content/battle/UnitStatusBarParts.h"
#include "content/quest/QuestContent.h"
#include "content/shop/ShopContent.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr glm::vec4 GROUND_COLOR{0.36f, 0.45f, 0.26f, 1.f};  // the main camera's clear: the field
constexpr const char* GROUND_TILE_SPRITE = "Sprites/UI/dim";
constexpr glm::vec4 GROUND_TILE_COLOR{1.f, 1.f, 1.f, 0.12f};
// Seen from behind the own side at 43 degrees with the camera's 50 degree field of view, the ground from
// the own back slots (x = -41) to the enemy's (x = 41) fills the view of a portrait screen.
constexpr glm::vec3 BATTLE_POSE_POSITION{-84.f, 66.f, 0.f};
// Pitch 43 looks down on the field; yaw 90 turns the view along x, from the own side to the enemy.
constexpr glm::vec3 BATTLE_POSE_ANGLES{43.f, 90.f, 0.f};
constexpr float GROUND_TILE = BattleSceneTemplate::SLOT_SPACING / 3.f;  // one cell of a slot's unit grid

// The darker squares of a checkerboard over the board, one per unit cell, so that the field shows
// its depth and the slots' grid. Each tile lies flat on the ground under everything else, so the
// squares meet only at their corners, as seen from any camera.
void BuildGroundTiles(engine::SceneObject& part) {
    engine::SceneObject* tiles = &part;
    tiles->SetLayer(engine::LayerMask::NameToLayer("Plane"));
    // Half the board's extent, out to the far edge of the back slots: their centre is at 10 + 2 x
    // 12.6 = 35.2, and half a slot more gives 41.5. Across, three columns give 1.5 x 12.6 = 18.9.
    const float halfX = BattleSceneTemplate::FRONT_ROW_X + 2.5f * BattleSceneTemplate::SLOT_SPACING;
    const float halfZ = 1.5f * BattleSceneTemplate::SLOT_SPACING;
    // Only whole columns count: 83 / 4.2 is about 19.8 and truncates to 19.
    const int columnsX = static_cast<int>(2.f * halfX / GROUND_TILE);
    // The quotient is 37.8 / 4.2 = 9 on paper; adding 0.5 rounds it, so a float result just under
    // 9 does not truncate to 8.
    const int columnsZ = static_cast<int>(2.f * halfZ / GROUND_TILE + 0.5f);
    for (int i = 0; i < columnsX; ++i) {
        for (int j = 0; j < columnsZ; ++j) {
            // Keeps the cells with an even index sum: 86 of the 19 x 9 = 171.
            if ((i + j) % 2 != 0) continue;
            engine::SceneObject* tile = engine::SceneObject::Create("Tile", tiles);
            tile->SetLayer(tiles->Layer());
            // The extra half cell gives the tile's centre, not its corner: the first tile sits at
            // x = -41.5 + 2.1 = -39.4.
            tile->GetTransform().SetPosition(glm::vec3(-halfX + (static_cast<float>(i) + 0.5f) * GROUND_TILE, 0.f,
                                                       -halfZ + (static_cast<float>(j) + 0.5f) * GROUND_TILE));
            auto* sprite = tile->AddComponent<engine::SpriteRenderer>();
            sprite->SetSprite(GROUND_TILE_SPRITE);
            sprite->SetColor(GROUND_TILE_COLOR);
            sprite->SetSize(glm::vec2(GROUND_TILE, GROUND_TILE));
            sprite->SetFlatOnGround(true);
            sprite->SetSortingOrder(-100);
        }
    }
}

// Builds one slot with its touch box and children, and gives HeroPlaceholder a reference to each
// child it works with. The ring is not handed over, so its look is settled here.
void BuildSlot(engine::SceneObject& group, BattleHeroCamp camp, int index) {
    engine::SceneObject* slotObject = engine::SceneObject::Create(std::to_string(index), &group);
    slotObject->GetTransform().SetPosition(BattleSceneTemplate::SlotPosition(camp, index));
    auto* collider = slotObject->AddComponent<engine::BoxCollider>();
    // 0.9 x 12.6 = 11.34 wide, which leaves a gap of 1.26 between neighbouring boxes, so they
    // never overlap.
    collider->SetSize(glm::vec3(BattleSceneTemplate::SLOT_SPACING * 0.9f, 1.f, BattleSceneTemplate::SLOT_SPACING * 0.9f));
    auto* slot = slotObject->AddComponent<HeroPlaceholder>();
    slot->bgSprites = {BattleSceneTemplate::SLOT_SPRITE, BattleSceneTemplate::SLOT_SPRITE_HIGHLIGHT};

    engine::SceneObject* container = engine::SceneObject::Create("HeroContainer", slotObject);
    slot->heroContainer = engine::Ref<engine::Transform>(&container->GetTransform());
    engine::SceneObject* marker = engine::SceneObject::Create("Bg", slotObject);
    auto* sprite = marker->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(BattleSceneTemplate::SLOT_SPRITE);
    slot->bgImg = engine::Ref<engine::SpriteRenderer>(sprite);
    engine::SceneObject* fx = engine::SceneObject::Create("UpgradeFx", slotObject);
    fx->SetActive(false);
    slot->upgradeFx = engine::Ref<engine::SceneObject>(fx);
    slot->placeholderStatusBar = engine::Ref<PlaceholderStatusBar>(UnitStatusBarParts::BuildSlotLabel(*slotObject));

    // The slot's ring on the field, shown for the whole battle (the marker above is the formation's).
    engine::SceneObject* ring = engine::SceneObject::Create("Ring", slotObject);
    auto* ringSprite = ring->AddComponent<engine::SpriteRenderer>();
    ringSprite->SetSprite(BattleSceneTemplate::SLOT_RING_SPRITE);
    ringSprite->SetColor(camp == BattleHeroCamp::Enemy ? BattleSceneTemplate::ENEMY_RING_COLOR
                                                       : BattleSceneTemplate::OWN_RING_COLOR);
    ringSprite->SetSize(glm::vec2(BattleSceneTemplate::SLOT_RING_SIZE));
    ringSprite->SetFlatOnGround(true);
    // Above the ground tiles at -100.
    ringSprite->SetSortingOrder(-50);
}


void BuildArena(engine::SceneObject& arena) {
    arena.SetLayer(engine::LayerMask::NameToLayer("Plane"));
    auto* ground = arena.AddComponent<BattleArena>();
    QuestContent::BuildBattleTheme(*engine::SceneObject::Create("Theme", &arena));
    auto* groundBox = arena.AddComponent<engine::BoxCollider>();
    // The box takes its size from the arena's own bounds, by default 120 x 1 x 80, so collider and
    // navigation ground keep one shape.
    const glm::vec3 size = ground->groundMax - ground->groundMin;
    groundBox->SetSize(size);
    // The box is centred on its object, so lowering it by half its height puts the top face at
    // groundMax.y: 0 - 0.5 = -0.5. X and z stay 0, which fits only bounds symmetric about the
    // origin, as the defaults are.
    arena.GetTransform().SetPosition(glm::vec3(0.f, ground->groundMax.y - size.y * 0.5f, 0.f));
}

void BuildPoints(engine::SceneObject& points) {
    engine::SceneObject* own = engine::SceneObject::Create("role", &points);
    engine::SceneObject* enemy = engine::SceneObject::Create("enemy", &points);
    for (int i = 0; i < BattleManager::fightingBoardCapacity; ++i) {
        BuildSlot(*own, BattleHeroCamp::Self, i);
        BuildSlot(*enemy, BattleHeroCamp::Enemy, i);
    }
}

void BuildCameraRig(engine::SceneObject& rig) {
    auto* controller = rig.AddComponent<CameraController>();
    controller->bord = CameraBord{20.f, -20.f, -40.f, 40.f};
    engine::SceneObject* pose = engine::SceneObject::Create("BattlePose", &rig);
    // The battle pose sees both boards whole, from the own side's back slots to the enemy's.
    pose->GetTransform().SetPosition(BATTLE_POSE_POSITION);
    pose->GetTransform().SetEulerAngles(BATTLE_POSE_ANGLES);
    // Both references go to the same pose, so moving BattlePose changes both.
    controller->battleCameraTrans = engine::Ref<engine::Transform>(&pose->GetTransform());
    controller->battleTrans = engine::Ref<engine::Transform>(&pose->GetTransform());
    engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera", &rig);
    cameraObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);
    // Starts 4 units behind and 4 above the battle pose, at (-88, 70, 0), with the same angles, so
    // reaching the pose takes only a shift.
    cameraObject->GetTransform().SetPosition(BATTLE_POSE_POSITION + glm::vec3(-4.f, 4.f, 0.f));
    cameraObject->GetTransform().SetEulerAngles(BATTLE_POSE_ANGLES);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(50.f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(GROUND_COLOR);
    cameraObject->AddComponent<GameCamera>();
}

void BuildUiCamera(engine::SceneObject& uiCamera) {
    uiCamera.SetTag(GameCamera::UI_CAMERA_TAG);
    uiCamera.SetLayer(engine::LayerMask::NameToLayer("UI"));
    auto* ui = uiCamera.AddComponent<engine::Camera>();
    ui->SetOrthographic(true);
    ui->SetDepth(10.f);
    ui->SetClearFlags(engine::CameraClearFlags::Depth);  // drawn over the battle, not instead of it
    // A mask with the UI layer's bit alone, so this camera leaves out the field.
    ui->SetCullingMask(1u << engine::LayerMask::NameToLayer("UI"));
}

void BuildManager(engine::SceneObject& managerObject) {
    auto* manager = managerObject.AddComponent<BattleManager>();
    // Must stay the name under which Register lists the slot part.
    manager->pointsParent = BattleSceneTemplate::POINTS;
    manager->battleTime_Sec = BattleSceneTemplate::BATTLE_SECONDS;
}

}  // namespace

// Slot 5, for example, has row 5 / 3 = 1 and column 5 % 3 - 1 = 1, so the enemy's lies at x = 10 +
// 12.6 = 22.6, z = 12.6 and the own one at x = -22.6 with the same z. Only x is mirrored, so equal
// indices face each other.
glm::vec3 BattleSceneTemplate::SlotPosition(BattleHeroCamp camp, int slot) {
    const float side = camp == BattleHeroCamp::Enemy ? 1.f : -1.f;
    const float row = static_cast<float>(slot / 3);
    const float column = static_cast<float>(slot % 3) - 1.f;
    return glm::vec3(side * (FRONT_ROW_X + row * SLOT_SPACING), 0.f, column * SLOT_SPACING);
}

// One part per top-level child, so that the scene switcher builds the scene a child per frame.
void BattleSceneTemplate::Register() {
    engine::TemplateRegistry::RegisterParts(PATH, nullptr,
                                            {{"Arena", BuildArena},
                                             {"GroundTiles", BuildGroundTiles},
                                             {POINTS, BuildPoints},
                                             {"CameraRig", BuildCameraRig},
                                             {"UICamera", BuildUiCamera},
                                             {BattleSkillParts::PART, BattleSkillParts::Build},
                                             {"BattleManager", BuildManager},
                                             {BoardScreenParts::PART, BoardScreenParts::Build},
                                             {ShopContent::BATTLE_PART, ShopContent::BuildBattleCounters},
                                             {HudParts::PART, HudParts::Build}});
}
