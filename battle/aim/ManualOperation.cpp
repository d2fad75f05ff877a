/*
 * Places an aiming marker on the ground point under the pointer and, for the two circle-picking
 * operations, keeps the list of enemies within range up to date. Setup stores the entry and sizes
 * the marker. Update moves the marker first and then has the helper measure from where it now
 * stands, so picks follow the same frame's pointer. The list carries over between frames, and a
 * unit's lighting is switched here only when it enters or leaves the list. With no renderer, the
 * marker calls do nothing.
 */
#include "battle/aim/ManualOperation.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/camera/GameCamera.h"
#include "battle/unit/HeroBase.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

ManualOperation::ManualOperation(engine::SpriteRenderer* renderer) : operationRenderer(renderer) {
    // A virtual call made in a constructor runs this class's own version, so a subclass override
    // would not be used here.
    HideRenderer();
}

void ManualOperation::Setup(std::shared_ptr<MoInformation> info) {
    moInformation = std::move(info);
    selectedItems.clear();
}

void ManualOperation::OpenRenderer() {
    if (engine::SpriteRenderer* r = operationRenderer.Get()) r->GetSceneObject()->SetActive(true);
}

void ManualOperation::HideRenderer() {
    if (engine::SpriteRenderer* r = operationRenderer.Get()) r->GetSceneObject()->SetActive(false);
}

std::vector<HeroBase*> ManualOperation::GetSelectedItems() const {
    std::vector<HeroBase*> out;
    for (const engine::Ref<HeroBase>& ref : selectedItems) {
        if (HeroBase* unit = ref.Get()) out.push_back(unit);
    }
    return out;
}

glm::vec3 ManualOperation::GetRayPosition() {
    const engine::Camera* camera = GameCamera::main.Get();
    if (camera == nullptr) return glm::vec3(0.f);
    const int plane = engine::LayerMask::NameToLayer(PLANE_LAYER);
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
    // Hits are tried in the order RaycastAll returns them; colliders on other layers are passed
    // over and do not end the search.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray)) {
        if (hit.collider != nullptr && hit.collider->GetSceneObject()->Layer() == plane) return hit.point;
    }
    return glm::vec3(0.f);
}

void ManualOperation::MoveMarker(glm::vec3 position) {
    if (engine::SpriteRenderer* r = operationRenderer.Get()) r->GetTransform().SetPosition(position);
}

void ManualOperation::SetMarkerScale(float scale) {
    if (engine::SpriteRenderer* r = operationRenderer.Get()) r->GetTransform().SetLocalScale(glm::vec3(scale));
}

void MoAOE::Setup(std::shared_ptr<MoInformation> info) {
    ManualOperation::Setup(std::move(info));
    engine::SpriteRenderer* r = operationRenderer.Get();
    if (r == nullptr || !moInformation) return;
    const float width = r->Size().x;
    // The marker spans the pick circle.
    if (width > 0.f) SetMarkerScale(moInformation->range * 2.f / width);
}

void MoAOE::Update() {
    MoveMarker(GetRayPosition());
    ManualOperationHelper::SelectedItemsByRange(*this);
}

void MoIndividual::Setup(std::shared_ptr<MoInformation> info) {
    ManualOperation::Setup(std::move(info));
    SetMarkerScale(MARKER_SCALE);
}

void MoIndividual::Update() {
    MoveMarker(GetRayPosition());
    ManualOperationHelper::SelectedItemsByRange(*this);
}

void MoDirectivity::Setup(std::shared_ptr<MoInformation> info) {
    ManualOperation::Setup(std::move(info));
    SetMarkerScale(MARKER_SCALE);
}

void MoDirectivity::Update() { MoveMarker(GetRayPosition()); }

void ManualOperationHelper::SelectedItemsByRange(ManualOperation& operation) {
    if (!operation.moInformation) return;
    HeroBase* caster = operation.moInformation->heroBase();
    if (caster == nullptr) return;
    // The marker's position; with no marker, the aim point itself.
    const engine::SpriteRenderer* marker = operation.operationRenderer.Get();
    const glm::vec3 centre = marker != nullptr ? marker->GetTransform().Position() : ManualOperation::GetRayPosition();
    const float range = operation.moInformation->range;
    // Handles of vanished units go first, because the loop below skips empty handles and would not
    // remove them.
    std::erase_if(operation.selectedItems, [](const engine::Ref<HeroBase>& ref) { return !ref; });
    for (const engine::Ref<HeroBase>& ref : caster->GetAllEnemy()) {
        HeroBase* unit = ref.Get();
        if (unit == nullptr) continue;
        const float d = glm::distance(unit->GetTransform().Position(), centre);
        auto it = std::find(operation.selectedItems.begin(), operation.selectedItems.end(), ref);
        const bool picked = it != operation.selectedItems.end();
        // The edge counts as inside: with range 3, a unit at exactly 3 is picked and stays picked,
        // while one at 3.1 is dropped.
        if (picked && d > range) {
            operation.selectedItems.erase(it);
            unit->HandleAmbient(true);
        } else if (!picked && d <= range) {
            operation.selectedItems.push_back(ref);
            unit->HandleAmbient(false);
        }
    }
}
