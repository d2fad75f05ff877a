#pragma once
// [SECTION] Pointer events
// What the event system sends and the handler kinds a component implements to receive it. A component
// takes an event kind by deriving from its interface; the event system finds the receiver by walking
// up from the object under the pointer to the nearest object with an active, enabled component of
// that kind (bubbling), and calls every such component on that object in component order.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Camera;
class Graphic;
class SceneObject;

struct RaycastResult {
    Ref<SceneObject> object;  // the graphic's object; null when nothing was hit
    Ref<Graphic> graphic;
    glm::vec2 screenPosition{0.f};
    glm::vec3 worldPosition{0.f};
    const Camera* eventCamera = nullptr;  // the canvas's camera; null for overlay canvases (valid this frame)
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;  // draw order within its canvas
    bool IsValid() const { return static_cast<bool>(object); }
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData {
public:
    static constexpr int MOUSE_POINTER_ID = -1;

    int pointerId = MOUSE_POINTER_ID;  // finger id, or -1 for the mouse
    PointerButton button = PointerButton::Left;
    glm::vec2 position{0.f};       // screen pixels, bottom-left origin
    glm::vec2 delta{0.f};          // movement since the last frame
    glm::vec2 pressPosition{0.f};  // where the press began
    glm::vec2 scrollDelta{0.f};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<SceneObject> pointerEnter;     // object the pointer is over (the hovered graphic's object)
    Ref<SceneObject> pointerPress;     // the receiver of the press (pointer down, or click if none)
    Ref<SceneObject> rawPointerPress;  // the object hit at the press, handler or not
    Ref<SceneObject> pointerClick;     // the click receiver found at the press
    Ref<SceneObject> pointerDrag;      // the drag receiver found at the press
    Ref<SceneObject> lastPress;        // the previous press receiver (for click counts)
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;  // a potential-drag handler may turn it off for this press
    int clickCount = 0;
    double clickTime = 0.0;
    bool used = false;

    void Use() { used = true; }
    const Camera* EnterEventCamera() const { return pointerCurrentRaycast.eventCamera; }
    const Camera* PressEventCamera() const { return pointerPressRaycast.eventCamera; }
    bool IsPointerMoving() const { return delta.x != 0.f || delta.y != 0.f; }
};

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
