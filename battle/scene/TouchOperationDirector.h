#pragma once
// [SECTION] Board touch
// Turns a press, drag and release on the formation board into a move of a hero from one own slot to
// another: a merge when the two heroes are equal, otherwise a swap of the two slots' contents. A tap on
// an own slot holding a hero (no drag step) opens the quick-entry pop-up over its unit.
//
// A press on a UI control (the HUD, a list, the pop-up) or while a dialog shows starts nothing; the drag
// guide stops counting as showing once pressed, so its hand can be followed. A slot a new hero is
// flying to (BoardReservation) is never a drop target.
//
// Called every frame of the formation phase by the scene controller (OnUpdate); the fields are cleared
// at every release that had a source.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class HeroOperationEntry;
class HeroPlaceholder;

class TouchOperationDirector : public engine::Component {
public:
    static constexpr float DRAG_TARGET_DISTANCE = 6.7175145f;  // world units, slot centre to ground point
    static constexpr float MOVE_PIXELS = 10.f;

    // [SECTION] Template settings
    glm::vec3 dragOffset{4.f, 4.f, 0.f};  // only x and z are applied
    engine::Ref<HeroOperationEntry> operationEntry;  // the pop-up a tap opens; none: taps open nothing

    // [SECTION] State
    engine::Ref<HeroPlaceholder> sourcePlaceHolder;
    engine::Ref<HeroPlaceholder> targetPlaceholder;
    glm::vec2 mousePosition{0.f};  // pixels: the press or the last registered drag step
    bool dragged = false;          // a drag step was registered since the press

    void OnUpdate();
    void TryCreateDragObject();
    void UpdateDragContext();
    void OperationEnd();
    void TryExchangePosition();
    // The own slot whose centre is nearest to the world point within DRAG_TARGET_DISTANCE (ties: the
    // lower number), or null; null too when that slot is reserved for an arriving hero.
    HeroPlaceholder* CalculateDragTargetHolder(glm::vec3 position) const;
    bool IsTouchMoved() const;
    glm::vec3 GetOperationOffsetPosition(glm::vec3 position) const;

private:
    static bool PressBlocked();
};
