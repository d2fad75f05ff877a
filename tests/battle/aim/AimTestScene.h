/*
 * Builds a scene in which tests can aim skills with a simulated pointer. A test calls
 * LoadWithAiming first, which fills camera and centre; the pointer helpers then turn ground points
 * into screen positions, queue input events and tick the engine so they are processed. Entries
 * made by Entry write each release into releases, where the test can check the aim that came out.
 */
#pragma once
// The battle test scene with what aiming needs: a battle camera looking down on a ground box on layer
// "Plane", the aiming centre with its markers, and the mouse through the engine's input path.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/aim/ManualOperationCenter.h"
#include "battle/camera/GameCamera.h"
#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/battle/manager/BattleTestScene.h"

class AimTestScene : public BattleTestScene {
protected:
    void SetUp() override {
        BattleTestScene::SetUp();
        // The engine is given the address of this fixture's queue, so TearDown detaches it before
        // the member is destroyed.
        engine::Input::Attach(&input);
        // Render settings are global; resetting them here and in TearDown keeps the ambient colour
        // of one test out of the next.
        engine::RenderSettings::Reset();
    }
    void TearDown() override {
        engine::Input::Detach();
        engine::RenderSettings::Reset();
        BattleTestScene::TearDown();
    }

    // The conductor's scene, then the camera, the ground and the centre beside it.
    BattleManager* LoadWithAiming() {
        BattleManager* manager = Load();
        engine::SceneObject* ground = engine::SceneObject::Create("Ground");
        ground->SetLayer(engine::LayerMask::NameToLayer("Plane"));
        // The box is 1 high and centred at -0.5, so its top face lies at y = 0, the height of the
        // points tests aim at; it reaches 200 units from the origin along x and z.
        ground->GetTransform().SetPosition(glm::vec3(0.f, -0.5f, 0.f));
        ground->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(400.f, 1.f, 400.f));
        engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject->GetTransform().SetPosition(glm::vec3(-60.f, 70.f, 0.f));
        cameraObject->GetTransform().LookAt(glm::vec3(0.f));
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetBackgroundColor(BACKGROUND);
        cameraObject->AddComponent<GameCamera>();
        engine::SceneObject* centreObject = engine::SceneObject::Create("ManualOperation");
        centreObject->SetActive(false);  // fields first, then the creation hook
        centre = centreObject->AddComponent<ManualOperationCenter>();
        centre->rangeRenderer = Marker(*centreObject, "RangeRing");
        centre->AOERenderer = Marker(*centreObject, "AOEMarker");
        centre->directivityRenderer = Marker(*centreObject, "DirectivityMarker");
        centre->individualRenderer = Marker(*centreObject, "IndividualMarker");
        centreObject->SetActive(true);
        // Set after SetUp's reset, which would otherwise discard it.
        engine::RenderSettings::SetAmbientSkyColor(AMBIENT);
        return manager;
    }
    static engine::Ref<engine::SpriteRenderer> Marker(engine::SceneObject& parent, const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name, &parent);
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->SetSize(glm::vec2(2.f));
        return engine::Ref<engine::SpriteRenderer>(renderer);
    }

    // The pointer over a ground point, then one frame.
    void PointAt(glm::vec3 ground) {
        // Uses the camera, which is null until LoadWithAiming has run.
        const glm::vec3 screen = camera->WorldToScreenPoint(ground);
        input.Push(engine::InputEvent::PointerMove(glm::vec2(screen)));
        engine::Engine::Tick(STEP);
    }
    // Press and release each get their own tick, so the engine sees them in separate frames, at
    // the same screen position.
    void Lift(glm::vec3 ground) {
        const glm::vec3 screen = camera->WorldToScreenPoint(ground);
        input.Push(engine::InputEvent::PointerDown(glm::vec2(screen)));
        engine::Engine::Tick(STEP);
        input.Push(engine::InputEvent::PointerUp(glm::vec2(screen)));
        engine::Engine::Tick(STEP);
    }

    // An entry of `type` cast by `caster`, recording each release's aim.
    std::shared_ptr<MoInformation> Entry(HeroBase* caster, ManualOperationType type, float range) {
        // Only the caster, type and range vary; the release range of 22 and the cd of 6 are the
        // same for each entry.
        auto info = std::make_shared<MoInformation>();
        info->heroBases.emplace_back(caster);
        info->operationType = type;
        info->range = range;
        info->releaseRange = 22.f;
        info->cd = 6.f;
        // The parameter is copied, so the record does not depend on the pointer after the call; a
        // release without one is stored as nullopt and still counts. The lambda captures the
        // fixture, so the entry must not be released after it is gone.
        info->casterRelease = [this](ReleaseSkillParameter* parameter) {
            releases.push_back(parameter != nullptr ? std::optional<ReleaseSkillParameter>(*parameter) : std::nullopt);
        };
        return info;
    }

    static constexpr glm::vec4 AMBIENT{0.3137f, 0.71f, 0.123f, 1.f};
    static constexpr glm::vec4 BACKGROUND{0.36f, 0.45f, 0.26f, 1.f};
    engine::QueueInputSource input;
    // Raw pointers that own nothing: both components belong to scene objects.
    engine::Camera* camera = nullptr;
    ManualOperationCenter* centre = nullptr;
    std::vector<std::optional<ReleaseSkillParameter>> releases;
};
