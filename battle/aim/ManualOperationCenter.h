#pragma once
// [SECTION] Aiming mode
// The battle scene's centre of aimed skill releases. A tapped ready skill cell hands it its entry
// (Setup) and turns the mode on (EnterMode): the battle freezes (time scale 0 through TimeManager, held
// there while aiming), the scene dims (ambient sky and the battle camera's background at 0.4 of what
// they were) and the caster stands out. Every frame the operation of the entry's type moves its marker
// and picks targets; lifting the finger away from any UI element releases the skill through the
// entry's release chain and leaves the mode. An Immediately entry releases at once.
//
// Leaving (ExitMode) puts back exactly the ambient and background colours saved on entry, lights the
// caster normally and, while the battle is Playing, returns the time scale to the battle's speed (1 or
// 1.5); a battle already over gets 1. The mode also ends, without a release, when the battle stops
// Playing. Answers the camera's aiming question (AimingModeQuery).

#include <map>
#include <memory>

#include <glm/vec4.hpp>

#include "battle/aim/ManualOperation.h"
#include "battle/aim/MoInformation.h"
#include "battle/services/BattleSeams.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/singleton/BremForDebug.h"

class ManualOperationCenter : public BremForDebug {
public:
    static constexpr float DIM = 0.4f;
    // An aim point nearer the caster than this gives no direction: the caster's facing is used.
    static constexpr float MIN_AIM_DISTANCE = 1e-3f;
    static constexpr glm::vec4 RING_INSIDE{1.f, 1.f, 1.f, 1.f};
    static constexpr glm::vec4 RING_OUTSIDE{1.f, 0.92f, 0.016f, 1.f};

    static inline engine::Ref<ManualOperationCenter> Instance;

    // [SECTION] Template fields
    engine::Ref<engine::SpriteRenderer> rangeRenderer;
    engine::Ref<engine::SpriteRenderer> directivityRenderer;
    engine::Ref<engine::SpriteRenderer> AOERenderer;
    engine::Ref<engine::SpriteRenderer> individualRenderer;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    bool IsOperationMode() const { return isOperationEnable; }
    void Setup(std::shared_ptr<MoInformation> info);
    void EnterMode();
    void ExitMode();
    void ReleaseSkill();

    const std::shared_ptr<MoInformation>& Entry() const { return moInformation; }
    ManualOperation* CurrentOperation() const { return operation; }
    // True when the aim point lies within the entry's releaseRange of the caster.
    bool JudgeOperationPosition() const;

private:
    void Dim(bool on);

    bool isOperationEnable = false;
    std::shared_ptr<MoInformation> moInformation;
    ManualOperation* operation = nullptr;
    std::map<ManualOperationType, std::unique_ptr<ManualOperation>> operationDict;
    engine::Ref<HeroBase> dimmedCaster;
    glm::vec4 savedAmbient{1.f};
    glm::vec4 savedBackground{0.f};
    bool dimmed = false;

    static inline const bool registered =
        engine::ProcessState::Register("battle.ManualOperationCenter", [] { Instance.Reset(); });
};

// The camera's question: is the player aiming a skill now?
class AimingModeQuery : public IAimingQuery {
public:
    bool IsAiming() override {
        const ManualOperationCenter* centre = ManualOperationCenter::Instance.Get();
        return centre != nullptr && centre->IsOperationMode();
    }
};
