#pragma once
// [SECTION] EventSystem
// Turns the frame's pointer input into UI events. One per scene (the first enabled one is Current).
// Each Update it brings the canvases up to date, then for every finger (the mouse's left button counts
// as finger 0, see Input) raycasts the canvases and sends:
//   pointer enter / exit     as the pointer moves over and off objects (parents included)
//   pointer down             at a press, to the nearest handler at or above the hit object
//   initialize potential drag, to the drag handler found at the press
//   begin drag / drag        once the pointer moved pixelDragThreshold pixels from the press (or at
//                            once when the potential-drag handler turned the threshold off); a drag
//                            cancels the press's click and sends pointer up to the press receiver
//   pointer up, click        at the release; click only when the release is over the same receiver
//   drop, end drag           at the release of a drag
// Without a finger down the mouse still hovers (enter/exit, pointer id -1).
//
// Keep it early in the scene so its Update runs before the game's; IsPointerOverGameObject raycasts
// afresh and does not depend on that order.

#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class EventSystem : public Cloneable<EventSystem> {
public:
    static constexpr int DEFAULT_DRAG_THRESHOLD = 10;

    EventSystem() = default;
    EventSystem(const EventSystem& other);

    static EventSystem* Current();  // null when there is none

    int PixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    // Every graphic under the screen point that takes pointers, front to back.
    static std::vector<RaycastResult> RaycastAll(glm::vec2 screenPosition);
    // Whether the pointer (-1: the mouse, or the first finger while one is down; else a finger id) is over
    // a UI graphic that takes pointers, right now.
    static bool IsPointerOverGameObject(int pointerId = PointerEventData::MOUSE_POINTER_ID);
    // The state kept for a pointer (null when it is not tracked). Valid until the next Update.
    const PointerEventData* PointerData(int pointerId) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // One round of input handling (what Update does).
    void Process();

private:
    void ProcessPointer(PointerEventData& data, bool pressed, bool released);
    void ProcessScroll();
    void ProcessPress(PointerEventData& data, SceneObject* current);
    void ProcessRelease(PointerEventData& data, SceneObject* current);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter);
    void ReleaseAll();

    int dragThreshold_ = DEFAULT_DRAG_THRESHOLD;
    std::map<int, PointerEventData> pointers_;
};

}  // namespace engine
