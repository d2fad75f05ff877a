/*
 * Builds the small battle scene that runs behind the home page: a camera, the navigation ground, a
 * backdrop, a container for units, the reward chest and a BattleManager of its own. Everything is
 * created under one part that is switched off meanwhile, and an IdleBattleController on that part
 * is then given references to the pieces. Camera, backdrop and controller share one view depth, so
 * the picture and the controller's idea of the distance stay in step. The gold icon is a separate
 * template that the controller knows by path, so it has to be registered before icons are made
 * from it.
 */
#include "content/home/IdleHomeParts.h"

#include <memory>
#include <string>

#include <glm/trigonometric.hpp>

#include "battle/manager/BattleManager.h"
#include "content/BattleArena.h"
#include "content/ui/TriggeredClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/idle/IdleBattleController.h"
#include "meta/offline/IdleTreasure.h"
#include "meta/theme/ThemeDisplayUI.h"

namespace {

using engine::AnimatorParameterType;

constexpr float CAMERA_PITCH = 35.f;  // degrees below the horizon
constexpr float CAMERA_FOV = 50.f;
constexpr glm::vec4 FIELD_CLEAR{0.16f, 0.24f, 0.18f, 1.f};
// The lane and a margin: a small, coarse ground builds in a fraction of the battle arena's time.
constexpr glm::vec3 GROUND_MIN{-80.f, -1.f, -16.f};
// The ground's top lies at y 0, the height of the lane, and the slab is 1 thick. With cells of 1
// it covers only 160 by 32 cells.
constexpr glm::vec3 GROUND_MAX{80.f, 0.f, 16.f};
constexpr float GROUND_CELL = 1.f;
constexpr glm::vec3 CHEST_POSITION{30.f, 0.f, 14.f};  // near the camera, right of the lane
constexpr float GOLD_SIZE = 2.f;
constexpr int BACKDROP_ORDER = -1000;  // under everything of the field

// The chest follows "state" (0 to 3) and plays "collect".
std::shared_ptr<const engine::AnimatorController> ChestLook() {
    // The definition is extended and built once, inside the static's initializer; later calls
    // return the same controller.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        engine::AnimatorControllerDef def = content::IdleWithTriggeredClip("IdleTreasure", "collect", 0.5f);
        def.parameters.insert(def.parameters.begin(), {"state", AnimatorParameterType::Int});
        return engine::AnimatorController::Build(def);
    }();
    return controller;
}

// The position is in world space, even for nested children: the chest's parts pass CHEST_POSITION
// plus an offset, not the offset alone.
engine::SceneObject* Child(engine::SceneObject& parent, const char* name, glm::vec3 position) {
    engine::SceneObject* child = engine::SceneObject::Create(name, &parent);
    child->GetTransform().SetPosition(position);
    return child;
}

engine::SpriteRenderer* Sprite(engine::SceneObject& object, const char* sprite, glm::vec2 size, int order = 0) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSize(size);
    renderer->SetSortingOrder(order);
    return renderer;
}

IdleTreasure* BuildChest(engine::SceneObject& field) {
    engine::SceneObject* chest = Child(field, "Chest", CHEST_POSITION);
    auto* treasure = chest->AddComponent<IdleTreasure>();
    treasure->animator = engine::Ref<engine::Animator>(chest->AddComponent<engine::Animator>(ChestLook()));
    engine::SceneObject* body = Child(*chest, "chest", CHEST_POSITION + glm::vec3(0.f, 4.f, 0.f));
    Sprite(*body, "Sprites/Boxes/idle_chest", {10.f, 7.5f});
    // Piles are numbered from 1, so pile i sits at index i - 1 of coins. They grow with the
    // number: 5 by 2.5, 7 by 3.5, then 9 by 4.5. All start hidden, and order 1 draws them over the
    // chest's body.
    for (int i = 1; i <= IdleTreasure::MAX_STATE; ++i) {
        engine::SceneObject* pile = Child(*chest, ("coins" + std::to_string(i)).c_str(), CHEST_POSITION + glm::vec3(-2.f, 1.f, 0.f));
        Sprite(*pile, "Sprites/Boxes/coin_pile", {3.f + 2.f * static_cast<float>(i), 1.5f + static_cast<float>(i)}, 1);
        pile->SetActive(false);
        treasure->coins.emplace_back(pile);
    }
    return treasure;
}

void BuildGoldIcon(engine::SceneObject& root) { Sprite(root, IdleHomeParts::GOLD_SPRITE, glm::vec2(GOLD_SIZE), 2); }

}  // namespace

void IdleHomeParts::Register() { engine::TemplateRegistry::Register(GOLD_ICON, BuildGoldIcon); }

void IdleHomeParts::Build(engine::SceneObject& part) {
    // Every setting is in place before anything of the field wakes.
    const bool wasActive = part.ActiveSelf();
    // The earlier state is remembered so that a part that was inactive when handed in stays
    // inactive after the build.
    part.SetActive(false);

    // The camera looks along -x, down on the lane's centre (the world origin), under every other camera.
    const glm::vec3 forward(-std::cos(glm::radians(CAMERA_PITCH)), -std::sin(glm::radians(CAMERA_PITCH)), 0.f);
    // Stepping back from the origin against the view direction puts the camera at about (90, 63,
    // 0), exactly VIEW_DEPTH from the lane's centre. The angles on the next line must describe the
    // same direction as forward, so change both together.
    engine::SceneObject* cameraObject = Child(part, "IdleCamera", -forward * VIEW_DEPTH);
    cameraObject->GetTransform().SetEulerAngles({CAMERA_PITCH, -90.f, 0.f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(CAMERA_FOV);
    camera->SetDepth(-10.f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(FIELD_CLEAR);

    // Halfway between the bottom at -1 and the top at 0, so the object sits at y -0.5, the middle
    // of the slab.
    engine::SceneObject* ground = Child(part, "Ground", glm::vec3(0.f, GROUND_MAX.y - (GROUND_MAX.y - GROUND_MIN.y) * 0.5f, 0.f));
    auto* arena = ground->AddComponent<BattleArena>();
    arena->groundMin = GROUND_MIN;
    arena->groundMax = GROUND_MAX;
    arena->cellSize = GROUND_CELL;

    // The chapter's arena picture behind the lane, as large as the view.
    engine::SceneObject* backdrop = Child(part, "Arena", forward * (VIEW_DEPTH * 0.5f));
    // The bounds are set by hand, wide enough that the renderer is not judged out of view while
    // the picture covers the screen.
    auto* mesh = backdrop->AddComponent<engine::MeshRenderer>();
    mesh->SetSharedMaterial(engine::Material::Create("IdleArena"));
    mesh->SetLocalBoundsSize({400.f, 400.f, 1.f});
    mesh->SetSortingOrder(BACKDROP_ORDER);
    backdrop->AddComponent<ThemeDisplayUI>()->displayRenderer = engine::Ref<engine::Renderer>(mesh);

    engine::SceneObject* container = Child(part, "Container", glm::vec3(0.f, 0.f, CONTAINER_Z));
    // The scale also stretches the children's local offsets: 10 units inside the container are 18
    // in the world.
    container->GetTransform().SetLocalScale(glm::vec3(CONTAINER_SCALE));

    IdleTreasure* treasure = BuildChest(part);

    engine::SceneObject* managerObject = Child(part, "IdleBattleManager", glm::vec3(0.f));
    auto* manager = managerObject->AddComponent<BattleManager>();
    manager->IsBattleState = false;

    auto* idle = part.AddComponent<IdleBattleController>();
    idle->idleTreasure = engine::Ref<IdleTreasure>(treasure);
    idle->goldIconPrefab = GOLD_ICON;
    idle->container = engine::Ref<engine::Transform>(&container->GetTransform());
    idle->idleCamera = engine::Ref<engine::Camera>(camera);
    idle->battleManager = engine::Ref<BattleManager>(manager);
    // The same constant that placed the camera; a different value here would no longer match the
    // real distance to the lane.
    idle->viewDepth = VIEW_DEPTH;

    // If the part was active before, its components wake here, with all references already set.
    part.SetActive(wasActive);
}
