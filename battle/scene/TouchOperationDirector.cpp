/*
 * Follows one pointer gesture over the formation board from press to release. The press picks a
 * source slot, drag steps move its drag object and track the slot under it, and the release
 * merges, exchanges or opens the pop-up. The source and target Refs and the dragged flag carry the
 * gesture between frames, and a null source makes the drag and release steps do nothing to the
 * board. Slots are found by one distance search, used for both press and drag.
 */
#include "battle/scene/TouchOperationDirector.h"

#include <glm/geometric.hpp>

#include "battle/board/BoardReservation.h"
#include "battle/camera/GameCamera.h"
#include "battle/entries/HeroOperationEntry.h"
#include "battle/manager/BattleManager.h"
#include "battle/selection/BattleConfigGuideDialog.h"
#include "battle/services/BattleSeams.h"
#include "battle/slots/HeroPlaceholder.h"
#include "battle/unit/HeroBase.h"
#include "engine/render/Camera.h"
#include "data/DatabaseHelper.h"
#include "data/db/Transaction.h"
#include "data/records/AccountRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "foundation/game/GameHelper.h"
#include "ui/dialog/Dialog.h"

#include <optional>

void TouchOperationDirector::OnUpdate() {
    if (engine::Input::GetMouseButtonDown(0)) {
        // Stored even when the press turns out to be blocked; it is the point from which the first
        // drag step is measured.
        mousePosition = glm::vec2(engine::Input::MousePosition());
        TryCreateDragObject();
    } else if (engine::Input::GetMouseButton(0)) {
        UpdateDragContext();
    } else if (engine::Input::GetMouseButtonUp(0)) {
        OperationEnd();
    }
}

bool TouchOperationDirector::PressBlocked() {
    // The drag guide lies over the board to show a drag: its presses are the board's.
    for (const engine::RaycastResult& hit : engine::EventSystem::RaycastAll(glm::vec2(engine::Input::MousePosition()))) {
        // One hit outside the guide is enough to block, even when the guide is hit as well.
        if (!BattleConfigGuideDialog::IsUnderGuide(hit.object.Get())) return true;
    }
    for (Dialog<>* dialog : Dialog<>::OpenDialogs()) {
        if (dialog->isShowing && dynamic_cast<BattleConfigGuideDialog*>(dialog) == nullptr) return true;
    }
    return false;
}

void TouchOperationDirector::TryCreateDragObject() {
    if (PressBlocked()) return;
    glm::vec3 point(0.f);
    if (!GameHelper::TryGetMouseRayPosition(GameCamera::main.Get(), point)) return;
    // The same search as for drop targets, so a reserved slot cannot start a drag either.
    HeroPlaceholder* source = CalculateDragTargetHolder(point);
    sourcePlaceHolder = engine::Ref<HeroPlaceholder>(source);
    dragged = false;
    if (source == nullptr) return;
    source->CreateDragObject();
    // The target starts as the source, so a release without a drag step finds both equal, which is
    // what marks a tap.
    targetPlaceholder = sourcePlaceHolder;
}

void TouchOperationDirector::UpdateDragContext() {
    HeroPlaceholder* source = sourcePlaceHolder.Get();
    // The distance is measured from the last registered step, not from the press. Moving right
    // from x = 100, x = 110 is ignored, x = 111 registers, and the next step then needs x above
    // 121.
    if (source == nullptr || !IsTouchMoved()) return;
    mousePosition = glm::vec2(engine::Input::MousePosition());
    // Set before the ray test, so a gesture that leaves the ground still no longer counts as a
    // tap.
    dragged = true;
    glm::vec3 point(0.f);
    if (!GameHelper::TryGetMouseRayPosition(GameCamera::main.Get(), point)) return;
    source->SetDragObjectPosition(GetOperationOffsetPosition(point));
    HeroPlaceholder* slot = CalculateDragTargetHolder(point);
    // Enter and exit fire only when the slot changes. Off the board the slot is null, so the old
    // target gets its exit and a release there neither merges nor swaps.
    if (slot == targetPlaceholder.Get()) return;
    if (HeroPlaceholder* old = targetPlaceholder.Get()) old->MouseExit();
    targetPlaceholder = engine::Ref<HeroPlaceholder>(slot);
    if (slot != nullptr) slot->MouseEnter();
}

void TouchOperationDirector::OperationEnd() {
    HeroPlaceholder* source = sourcePlaceHolder.Get();
    if (source == nullptr) {
        sourcePlaceHolder = {};
        targetPlaceholder = {};
        return;
    }
    HeroPlaceholder* target = targetPlaceholder.Get();
    if (target != nullptr) target->MouseExit();
    source->CloseMergeableFx();
    const bool tap = !dragged && target == source && !source->IsEmpty();
    // Taken before the calls below can change the slot's units. Being a Ref, it reads null if the
    // unit is destroyed meanwhile.
    const engine::Ref<HeroBase> tappedUnit(tap ? source->heroBase() : nullptr);
    if (target != nullptr && target->CanMerged(source)) {
        target->MergeHero(*source);
    } else {
        source->OperationEnd();
        source->TryShowTestBattleDialog();
        // Reads the source and target fields itself, so it must run before they are cleared. After
        // a tap both are the same slot and its own units are set again.
        TryExchangePosition();
    }
    if (BattleManager* manager = BattleManager::CachedInstance()) manager->CloseAllSelectState();
    sourcePlaceHolder = {};
    targetPlaceholder = {};
    dragged = false;
    // The pop-up opens last, after the select states are closed and the gesture fields are reset.
    if (HeroBase* unit = tappedUnit.Get()) {
        if (HeroOperationEntry* entry = operationEntry.Get()) entry->ShowView(unit);
    }
}

void TouchOperationDirector::TryExchangePosition() {
    HeroPlaceholder* source = sourcePlaceHolder.Get();
    HeroPlaceholder* target = targetPlaceholder.Get();
    if (source == nullptr || target == nullptr) return;
    if (Dialog<>::CheckDialogShowing(BattleConfigGuideDialog::NAME)) Dialog<>::CloseDialog(BattleConfigGuideDialog::NAME);

    engine::Transform* sourceContainer = source->heroContainer.Get();
    engine::Transform* targetContainer = target->heroContainer.Get();
    if (sourceContainer == nullptr || targetContainer == nullptr) return;
    std::vector<HeroBase*> sourceUnits, targetUnits;
    // Both lists are copied before either slot is written, since the first SetHeroBaseList
    // replaces the target's units. An empty slot gives an empty list, which turns the swap into a
    // plain move.
    for (const engine::Ref<HeroBase>& ref : source->heroBaseList) sourceUnits.push_back(ref.Get());
    for (const engine::Ref<HeroBase>& ref : target->heroBaseList) targetUnits.push_back(ref.Get());

    // Both line-up entries and the account land together.
    std::optional<Transaction> tx;
    // Without a connection the swap still runs, just with no transaction around it.
    if (DbConnection* db = DatabaseHelper::Instance().Connection()) tx.emplace(*db);
    target->SetHeroBaseList(sourceUnits);
    // Each slot is given the other's container, the one its new units come from.
    target->UpdateHeroInfo(*sourceContainer);
    source->SetHeroBaseList(targetUnits);
    source->UpdateHeroInfo(*targetContainer);
    AccountRecord::Instance().Update();
    if (tx && !tx->Commit()) LOG_ERROR("TouchOperationDirector: the swap of slots ", source->position, " and ",
                                       target->position, " was not saved");
}

HeroPlaceholder* TouchOperationDirector::CalculateDragTargetHolder(glm::vec3 position) const {
    const BattleManager* manager = BattleManager::CachedInstance();
    if (manager == nullptr) return nullptr;
    HeroPlaceholder* nearest = nullptr;
    float best = 0.f;
    for (const auto& [key, ref] : manager->pointId2Trans_Hero) {
        HeroPlaceholder* slot = ref.Get();
        if (slot == nullptr) continue;
        const float distance = glm::distance(slot->GetTransform().Position(), position);
        // The strict comparison keeps the first slot met when two are equally near.
        if (nearest == nullptr || distance < best) {
            nearest = slot;
            best = distance;
        }
    }
    if (nearest == nullptr || best > DRAG_TARGET_DISTANCE) return nullptr;
    // Tested on the nearest slot only, after the search: a reserved slot yields null and does not
    // pass the drop on to the second nearest.
    if (BoardReservation::IsReserved(nearest->position)) return nullptr;
    return nearest;
}

bool TouchOperationDirector::IsTouchMoved() const {
    return glm::distance(glm::vec2(engine::Input::MousePosition()), mousePosition) > MOVE_PIXELS;
}

glm::vec3 TouchOperationDirector::GetOperationOffsetPosition(glm::vec3 position) const {
    // With the default offset, a ground point of (10, 0, 5) becomes (14, 0, 5); the offset's y of
    // 4 plays no part.
    return position + glm::vec3(dragOffset.x, 0.f, dragOffset.z);
}
