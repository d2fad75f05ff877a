#pragma once
// [SECTION] Aiming operations
// One object per operation type moves its marker to the ground point under the pointer and picks
// targets: MoAOE (a circle of the entry's range), MoIndividual (the same pick with a small marker),
// MoDirectivity (a direction: the marker moves, nothing is picked) and MoImmediately (no aim at all).
// Picked enemies stand out (HandleAmbient(false)); an enemy the marker leaves is lit normally again.
//
// Units are held by handle: a picked unit that is gone is never touched.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/aim/MoInformation.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class HeroBase;

class ManualOperation {
public:
    static constexpr const char* PLANE_LAYER = "Plane";

    explicit ManualOperation(engine::SpriteRenderer* operationRenderer);
    virtual ~ManualOperation() = default;

    virtual void Update() = 0;
    // Stores the entry and forgets the picks of an earlier aim (they are not lit back).
    virtual void Setup(std::shared_ptr<MoInformation> moInformation);
    virtual void OpenRenderer();
    virtual void HideRenderer();

    // The picked units that still exist, in pick order.
    std::vector<HeroBase*> GetSelectedItems() const;
    // The point of the first hit on layer "Plane" of a ray from the battle camera through the pointer;
    // (0, 0, 0) without one.
    static glm::vec3 GetRayPosition();

    std::shared_ptr<MoInformation> moInformation;
    engine::Ref<engine::SpriteRenderer> operationRenderer;
    std::vector<engine::Ref<HeroBase>> selectedItems;  // a set: no unit twice

protected:
    void MoveMarker(glm::vec3 position);
    void SetMarkerScale(float scale);
};

class MoAOE : public ManualOperation {
public:
    using ManualOperation::ManualOperation;
    void Setup(std::shared_ptr<MoInformation> info) override;
    void Update() override;
};

class MoIndividual : public ManualOperation {
public:
    static constexpr float MARKER_SCALE = 3.f;
    using ManualOperation::ManualOperation;
    void Setup(std::shared_ptr<MoInformation> info) override;
    void Update() override;
};

class MoDirectivity : public ManualOperation {
public:
    static constexpr float MARKER_SCALE = 4.f;
    using ManualOperation::ManualOperation;
    void Setup(std::shared_ptr<MoInformation> info) override;
    void Update() override;
    glm::vec3 originPosition{0.f};  // kept with the operation; nothing reads it
};

class MoImmediately : public ManualOperation {
public:
    MoImmediately() : ManualOperation(nullptr) {}
    void Update() override {}
};

class ManualOperationHelper {
public:
    // Walks the caster's enemies in list order: an unpicked one within `range` (3D distance to the
    // marker) is picked and stands out, a picked one beyond it is dropped and lit normally again.
    static void SelectedItemsByRange(ManualOperation& operation);
};
