#include "content/BattleSceneTemplate.h"

#include "battle/camera/CameraController.h"
#include "battle/camera/GameCamera.h"
#include "battle/manager/BattleManager.h"
#include "battle/slots/HeroPlaceholder.h"
#include "content/BattleArena.h"
#include "engine/core/LayerMask.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr glm::vec4 GROUND_COLOR{0.36f, 0.45f, 0.26f, 1.f};  // the main camera's clear: the field
constexpr const char* GROUND_TILE_SPRITE = "Sprites/UI/dim";
constexpr glm::vec4 GROUND_TILE_COLOR{1.f, 1.f, 1.f, 0.12f};
constexpr float GROUND_TILE = BattleSceneTemplate::SLOT_SPACING / 3.f;  // one cell of a slot's unit grid
constexpr float GROUND_TILE_FLATTEN = 0.64f;  // a tile seen from the battle pose's 40 degrees

// The darker squares of a checkerboard over the board, one per unit cell, so that the field shows
// its depth and the slots' grid. The world pass draws pictures facing the screen, so each tile is a
// flattened square under everything else.
void BuildGroundTiles(engine::SceneObject& root) {
    engine::SceneObject* tiles = engine::SceneObject::Create("GroundTiles", &root);
    tiles->SetLayer(engine::LayerMask::NameToLayer("Plane"));
    const float halfX = BattleSceneTemplate::FRONT_ROW_X + 2.5f * BattleSceneTemplate::SLOT_SPACING;
    const float halfZ = 1.5f * BattleSceneTemplate::SLOT_SPACING;
    const int columnsX = static_cast<int>(2.f * halfX / GROUND_TILE);
    const int columnsZ = static_cast<int>(2.f * halfZ / GROUND_TILE + 0.5f);
    for (int i = 0; i < columnsX; ++i) {
        for (int j = 0; j < columnsZ; ++j) {
            if ((i + j) % 2 != 0) continue;
            engine::SceneObject* tile = engine::SceneObject::Create("Tile", tiles);
            tile->SetLayer(tiles->Layer());
            tile->GetTransform().SetPosition(glm::vec3(-halfX + (static_cast<float>(i) + 0.5f) * GROUND_TILE, 0.f,
                                                       -halfZ + (static_cast<float>(j) + 0.5f) * GROUND_TILE));
            auto* sprite = tile->AddComponent<engine::SpriteRenderer>();
            sprite->SetSprite(GROUND_TILE_SPRITE);
            sprite->SetColor(GROUND_TILE_COLOR);
            sprite->SetSize(glm::vec2(GROUND_TILE, GROUND_TILE * GROUND_TILE_FLATTEN));
            sprite->SetSortingOrder(-100);
        }
    }
}

void BuildSlot(engine::SceneObject& group, BattleHeroCamp camp, int index) {
    engine::SceneObject* slotObject = engine::SceneObject::Create(std::to_string(index), &group);
    slotObject->GetTransform().SetPosition(BattleSceneTemplate::SlotPosition(camp, index));
    auto* collider = slotObject->AddComponent<engine::BoxCollider>();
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
    engine::SceneObject* label = engine::SceneObject::Create("LevelLabel", slotObject);
    label->SetActive(false);
    slot->placeholderStatusBar = engine::Ref<engine::SceneObject>(label);
}

engine::Ref<engine::SceneObject>& CurrentRootRef() {
    static engine::ProcessLocal<engine::Ref<engine::SceneObject>> root("content.BattleSceneTemplate.root");
    return root.Get();
}

void BuildBattle(engine::SceneObject& root) {
    // Until a scene switcher owns it, the battle scene is the root that pooled effects and bullets without
    // a parent go under, so they leave with the scene.
    CurrentRootRef() = engine::Ref<engine::SceneObject>(&root);
    engine::SceneObject* arena = engine::SceneObject::Create("Arena", &root);
    arena->SetLayer(engine::LayerMask::NameToLayer("Plane"));
    auto* ground = arena->AddComponent<BattleArena>();
    auto* groundBox = arena->AddComponent<engine::BoxCollider>();
    const glm::vec3 size = ground->groundMax - ground->groundMin;
    groundBox->SetSize(size);
    arena->GetTransform().SetPosition(glm::vec3(0.f, ground->groundMax.y - size.y * 0.5f, 0.f));

    BuildGroundTiles(root);

    engine::SceneObject* points = engine::SceneObject::Create(BattleSceneTemplate::POINTS, &root);
    engine::SceneObject* own = engine::SceneObject::Create("role", points);
    engine::SceneObject* enemy = engine::SceneObject::Create("enemy", points);
    for (int i = 0; i < BattleManager::fightingBoardCapacity; ++i) {
        BuildSlot(*own, BattleHeroCamp::Self, i);
        BuildSlot(*enemy, BattleHeroCamp::Enemy, i);
    }

    engine::SceneObject* rig = engine::SceneObject::Create("CameraRig", &root);
    auto* controller = rig->AddComponent<CameraController>();
    controller->bord = CameraBord{20.f, -20.f, -40.f, 40.f};
    engine::SceneObject* pose = engine::SceneObject::Create("BattlePose", rig);
    pose->GetTransform().SetPosition(glm::vec3(-42.f, 36.f, 0.f));
    pose->GetTransform().SetEulerAngles(glm::vec3(40.f, 90.f, 0.f));
    controller->battleCameraTrans = engine::Ref<engine::Transform>(&pose->GetTransform());
    controller->battleTrans = engine::Ref<engine::Transform>(&pose->GetTransform());
    engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera", rig);
    cameraObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);
    cameraObject->GetTransform().SetPosition(glm::vec3(-58.f, 48.f, 0.f));
    cameraObject->GetTransform().SetEulerAngles(glm::vec3(40.f, 90.f, 0.f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(50.f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(GROUND_COLOR);
    cameraObject->AddComponent<GameCamera>();

    engine::SceneObject* uiCamera = engine::SceneObject::Create("UICamera", &root);
    uiCamera->SetTag(GameCamera::UI_CAMERA_TAG);
    uiCamera->SetLayer(engine::LayerMask::NameToLayer("UI"));
    auto* ui = uiCamera->AddComponent<engine::Camera>();
    ui->SetOrthographic(true);
    ui->SetDepth(10.f);
    ui->SetClearFlags(engine::CameraClearFlags::Depth);  // drawn over the battle, not instead of it
    ui->SetCullingMask(1u << engine::LayerMask::NameToLayer("UI"));

    engine::SceneObject* managerObject = engine::SceneObject::Create("BattleManager", &root);
    auto* manager = managerObject->AddComponent<BattleManager>();
    manager->pointsParent = BattleSceneTemplate::POINTS;
    manager->battleTime_Sec = BattleSceneTemplate::BATTLE_SECONDS;
}

}  // namespace

glm::vec3 BattleSceneTemplate::SlotPosition(BattleHeroCamp camp, int slot) {
    const float side = camp == BattleHeroCamp::Enemy ? 1.f : -1.f;
    const float row = static_cast<float>(slot / 3);
    const float column = static_cast<float>(slot % 3) - 1.f;
    return glm::vec3(side * (FRONT_ROW_X + row * SLOT_SPACING), 0.f, column * SLOT_SPACING);
}

void BattleSceneTemplate::Register() { engine::TemplateRegistry::Register(PATH, BuildBattle); }

engine::Transform* BattleSceneTemplate::CurrentRoot() {
    engine::SceneObject* object = CurrentRootRef().Get();
    return object != nullptr ? &object->GetTransform() : nullptr;
}
