/*
 * Carries one aimed skill from the frozen battle to its release. Awake builds one operation per
 * type, and later aims reuse them. Setup comes before EnterMode, since it chooses the operation
 * whose marker is shown; Update then drives that operation until a lift releases the skill or the
 * battle stops being played. ReleaseSkill needs the mode flag and the operation's picks, and
 * ExitMode clears the flag and lets go of the operation, so the release has to come before the
 * exit. For the same reason each new aim needs its own Setup.
 */
#include "battle/aim/ManualOperationCenter.h"

#include <glm/geometric.hpp>

#include "battle/camera/GameCamera.h"
#include "battle/camera/TimeManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/unit/HeroBase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "foundation/ostrel/CorvaUtil.h"

void ManualOperationCenter::Awake() {
    Instance = engine::Ref<ManualOperationCenter>(this);
    if (engine::SpriteRenderer* ring = rangeRenderer.Get()) ring->GetSceneObject()->SetActive(false);
    operationDict[ManualOperationType::Immediately] = std::make_unique<MoImmediately>();
    operationDict[ManualOperationType::Directivity] = std::make_unique<MoDirectivity>(directivityRenderer.Get());
    operationDict[ManualOperationType::AOE] = std::make_unique<MoAOE>(AOERenderer.Get());
    operationDict[ManualOperationType::Individual] = std::make_unique<MoIndividual>(individualRenderer.Get());
}

void ManualOperationCenter::OnDestroy() {
    // A scene torn down while aiming leaves no frozen clock and no dimmed light behind.
    if (isOperationEnable) ExitMode();
    // Another centre may have taken over the handle in its own Awake, so it is cleared only while
    // it still names this one.
    if (Instance.Get() == this) Instance.Reset();
}

void ManualOperationCenter::Setup(std::shared_ptr<MoInformation> info) {
    moInformation = std::move(info);
    // A borrowed pointer into operationDict, which owns the object. It stays null for an empty
    // entry or a type not in the map, so the code below checks it before use.
    operation = nullptr;
    if (!moInformation) return;
    auto it = operationDict.find(moInformation->operationType);
    if (it == operationDict.end()) return;
    operation = it->second.get();
    operation->Setup(moInformation);
}

void ManualOperationCenter::Dim(bool on) {
    engine::Camera* camera = GameCamera::main.Get();
    if (on) {
        // A second Dim(true) without a Dim(false) between would save the already dimmed colours;
        // EnterMode's early return prevents that. An ambient component of 0.5 becomes 0.2.
        savedAmbient = engine::RenderSettings::AmbientSkyColor();
        engine::RenderSettings::SetAmbientSkyColor(savedAmbient * DIM);
        if (camera != nullptr) {
            savedBackground = camera->BackgroundColor();
            camera->SetBackgroundColor(savedBackground * DIM);
        }
        dimmed = true;
        return;
    }
    if (!dimmed) return;
    // The saved colours themselves, not a division: the colours come back bit for bit.
    engine::RenderSettings::SetAmbientSkyColor(savedAmbient);
    if (camera != nullptr) camera->SetBackgroundColor(savedBackground);
    dimmed = false;
}

void ManualOperationCenter::EnterMode() {
    if (isOperationEnable) return;
    isOperationEnable = true;
    TimeManager::Instance().StopTime();
    Dim(true);
    if (moInformation) {
        if (HeroBase* caster = moInformation->heroBase()) {
            caster->HandleAmbient(false);
            // Remembered separately because heroBase() returns the first unit that still exists,
            // which may be a different one by the time the mode ends.
            dimmedCaster = engine::Ref<HeroBase>(caster);
        }
    }
    if (operation != nullptr) operation->OpenRenderer();
    if (moInformation && moInformation->operationType == ManualOperationType::Immediately) {
        ReleaseSkill();
        ExitMode();
    }
}

void ManualOperationCenter::ExitMode() {
    if (!isOperationEnable) return;
    isOperationEnable = false;
    const BattleManager* manager = BattleManager::CachedInstance();
    if (manager != nullptr && manager->Status() == GameStatus::Playing) {
        // The battle's speed again, unless another freeze (the pause dialog) still holds it.
        TimeManager::Instance().Release(TimeManager::Freeze::Aim);
    } else {
        TimeManager::Instance().ResetTime();
    }
    Dim(false);
    if (HeroBase* caster = dimmedCaster.Get()) caster->HandleAmbient(true);
    dimmedCaster.Reset();
    if (operation != nullptr) operation->HideRenderer();
    operation = nullptr;
}

bool ManualOperationCenter::JudgeOperationPosition() const {
    if (!moInformation) return false;
    const HeroBase* caster = moInformation->heroBase();
    if (caster == nullptr) return false;
    // Update uses this answer for the ring's colour; ReleaseSkill does not consult it.
    return glm::distance(ManualOperation::GetRayPosition(), caster->GetTransform().Position()) <= moInformation->releaseRange;
}

void ManualOperationCenter::ReleaseSkill() {
    if (!isOperationEnable || !moInformation) return;
    if (moInformation->operationType == ManualOperationType::Immediately) {
        // This type has no point, direction or picks, so whatever sits in the release chain must
        // accept null.
        moInformation->releaseCallback(nullptr);
        return;
    }
    // Lives on this stack frame, so the pointer handed to releaseCallback is valid only during
    // that call.
    ReleaseSkillParameter parameter;
    parameter.operationPoint = ManualOperation::GetRayPosition();
    const HeroBase* caster = moInformation->heroBase();
    glm::vec3 direction(0.f);
    if (caster != nullptr) direction = parameter.operationPoint - caster->GetTransform().Position();
    // A caster at (2, 0, 0) aiming at (5, 0, 4) gives (3, 0, 4), length 5, and so the direction
    // (0.6, 0, 0.8). The length is tested first because a zero vector cannot be normalized.
    if (glm::length(direction) > MIN_AIM_DISTANCE) {
        parameter.operationDirection = glm::normalize(direction);
    } else if (caster != nullptr) {
        // Aimed at the caster's own feet: no direction to take from the point, so the way it faces.
        parameter.operationDirection = caster->GetTransform().Forward();
    }
    std::vector<engine::Ref<HeroBase>> picked;
    if (operation != nullptr) {
        for (HeroBase* unit : operation->GetSelectedItems()) picked.emplace_back(unit);
    }
    parameter.selectedItems = std::move(picked);
    moInformation->releaseCallback(&parameter);
}

void ManualOperationCenter::Update() {
    if (!isOperationEnable) return;
    const BattleManager* manager = BattleManager::CachedInstance();
    if (manager == nullptr || manager->Status() != GameStatus::Playing) {
        ExitMode();
        return;
    }
    // Held frozen: nothing else may start the clock while the player aims.
    if (engine::Time::TimeScale() != 0.f) TimeManager::Instance().StopTime();
    // Runs before the lift is checked, so a release uses picks made at this frame's pointer
    // position.
    if (operation != nullptr) operation->Update();
    if (engine::SpriteRenderer* ring = rangeRenderer.Get()) ring->SetColor(JudgeOperationPosition() ? RING_INSIDE : RING_OUTSIDE);
    // A lift over a UI element is ignored: the mode stays on and aiming continues until a later
    // lift elsewhere.
    if (engine::Input::GetMouseButtonUp(0) && !Ostrel::CorvaUtil::IsPointerOverUiObject()) {
        ReleaseSkill();
        ExitMode();
    }
}
