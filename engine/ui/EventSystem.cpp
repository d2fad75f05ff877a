/*
 * Polls touches and the mouse once per Update and keeps one PointerEventData per pointer id in
 * pointers_, which carries a press, hover or drag from one frame to the next. Process raycasts for
 * a pointer and passes the front hit on: ProcessPress records the receivers, ProcessDrag and
 * ProcessRelease work from those records, and HandlePointerExitAndEnter compares the hit with
 * pointerEnter. The canvases have to be updated before a raycast, which does not do it itself.
 * Enabled systems share one static list, from which Current picks.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<Ref<EventSystem>>& Systems() {
    // Allocated once and not freed, so the list is still usable while other statics are destroyed
    // at exit.
    static auto* systems = new std::vector<Ref<EventSystem>>();
    return *systems;
}

// The walk starts at the parent, so a mask does not clip a graphic on its own object here. The
// point has to lie inside the rects of all enabled masks above.
bool InsideMasks(const SceneObject& object, glm::vec2 screen, const Camera* camera) {
    for (SceneObject* o = object.Parent(); o != nullptr; o = o->Parent()) {
        Mask* mask = o->GetComponent<Mask>();
        if (mask == nullptr || !mask->Enabled()) continue;
        RectTransform* rect = RectTransform::Of(o);
        if (rect != nullptr && !RectTransform::RectangleContainsScreenPoint(*rect, screen, camera)) return false;
    }
    return true;
}

// The common ancestor of two objects (either may be null).
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    // An object counts as its own ancestor: for a child and its parent the result is the parent.
    // With either side null, or with separate trees, it is null.
    for (SceneObject* x = a; x != nullptr; x = x->Parent()) {
        for (SceneObject* y = b; y != nullptr; y = y->Parent()) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

}  // namespace

// Only the threshold is copied. The clone starts with no tracked pointers, so it cannot send a
// second release for a press the original holds.
EventSystem::EventSystem(const EventSystem& other) : Cloneable<EventSystem>(other), dragThreshold_(other.dragThreshold_) {}

EventSystem* EventSystem::Current() {
    for (const Ref<EventSystem>& ref : Systems()) {
        if (EventSystem* system = ref.Get(); system != nullptr && system->IsActiveAndEnabled()) return system;
    }
    return nullptr;
}

void EventSystem::OnEnable() {
    auto& all = Systems();
    // Dead entries are dropped here, and the new one goes to the end, so a system enabled later
    // does not displace the one Current returns.
    std::erase_if(all, [](const Ref<EventSystem>& r) { return !r; });
    all.push_back(Ref<EventSystem>(this));
}

void EventSystem::OnDisable() {
    // Pressed, dragged and hovered objects get their pointer up, end drag and exit now, as no
    // later Update of this system would send them.
    ReleaseAll();
    std::erase_if(Systems(), [this](const Ref<EventSystem>& r) { return !r || r.Get() == this; });
}

void EventSystem::Update() { Process(); }

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

// [SECTION] Raycasting

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screen) {
    std::vector<RaycastResult> results;
    std::vector<Canvas*> canvases = Canvas::AllSortingCanvases();
    const Canvas::GraphicsByCanvas graphicsByCanvas = Canvas::AllGraphicsInOrder();
    // Both loops run backwards, last canvas first and last drawn graphic first, so callers can
    // take front() as the topmost hit.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        const Camera* camera = canvas->EventCamera();
        if (camera != nullptr) {
            // The view is x, y, width, height with its edges included: (100, 0, 200, 50) takes x
            // from 100 to 300 and y from 0 to 50.
            const glm::vec4 view = camera->PixelRect();
            if (screen.x < view.x || screen.y < view.y || screen.x > view.x + view.z || screen.y > view.y + view.w) {
                continue;
            }
        }
        const int layer = canvas->EffectiveSortingLayerValue();
        const int order = canvas->EffectiveSortingOrder();
        const std::vector<Graphic*>& graphics = Canvas::GraphicsOf(graphicsByCanvas, canvas);
        // The signed index matters for a canvas without graphics: it starts at -1 and the loop is
        // skipped, where an unsigned size minus one would wrap around.
        for (int depth = static_cast<int>(graphics.size()) - 1; depth >= 0; --depth) {
            Graphic* graphic = graphics[depth];
            if (!graphic->RaycastTarget()) continue;
            SceneObject& object = *graphic->GetSceneObject();
            const RectTransform* rect = RectTransform::Of(&object);
            if (rect == nullptr) continue;
            glm::vec3 world;
            if (!RectTransform::ScreenPointToWorldPointInRectangle(*rect, screen, camera, world)) continue;
            if (camera != nullptr && glm::dot(world - camera->GetTransform().Position(), camera->GetTransform().Forward()) < 0.f) {
                continue;  // behind the camera
            }
            // The graphic judges the hit in its own local space, so an override can use a shape
            // other than the rect.
            const glm::vec2 local(rect->InverseTransformPoint(world));
            if (!graphic->IsRaycastLocationValid(local)) continue;
            if (!CanvasGroup::EffectOn(object).blocksRaycasts) continue;
            if (!InsideMasks(object, screen, camera)) continue;
            RaycastResult hit;
            hit.object = &object;
            hit.graphic = graphic;
            hit.screenPosition = screen;
            hit.worldPosition = world;
            hit.eventCamera = camera;
            hit.sortingLayer = layer;
            hit.sortingOrder = order;
            hit.depth = depth;
            results.push_back(hit);
        }
    }
    return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    glm::vec2 position;
    bool found = false;
    for (const Touch& touch : Input::Touches()) {
        // The mouse id accepts the first touch in the list, whatever its finger id.
        if (pointerId == PointerEventData::MOUSE_POINTER_ID || touch.fingerId == pointerId) {
            position = touch.position;
            found = true;
            break;
        }
    }
    if (!found) {
        // A finger that is not down is over nothing; only the mouse id falls back to the cursor
        // position.
        if (pointerId != PointerEventData::MOUSE_POINTER_ID) return false;
        position = glm::vec2(Input::MousePosition());
    }
    Canvas::ForceUpdateCanvases();
    return !RaycastAll(position).empty();
}

// [SECTION] Processing

void EventSystem::Process() {
    Canvas::ForceUpdateCanvases();
    const std::vector<Touch>& touches = Input::Touches();
    std::vector<int> seen;
    for (const Touch& touch : touches) {
        seen.push_back(touch.fingerId);
        // try_emplace leaves an existing entry alone, so press and drag state survive from the
        // last frame; isNew tells that the finger was not tracked.
        auto [it, isNew] = pointers_.try_emplace(touch.fingerId);
        PointerEventData& data = it->second;
        data.pointerId = touch.fingerId;
        data.button = PointerButton::Left;
        // An untracked finger counts as pressed even without a Began phase, for example when the
        // pointers were released while it stayed down. It then has receivers recorded before any
        // drag or release.
        const bool pressed = touch.phase == TouchPhase::Began || isNew;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // At a press the stored position is a default or belongs to an earlier touch, so a
        // difference from it would be a false jump.
        data.delta = pressed ? glm::vec2(0.f) : touch.position - data.position;
        data.position = touch.position;
        ProcessPointer(data, pressed, released);
        if (released) pointers_.erase(touch.fingerId);
    }
    // Fingers that vanished without a release (input reset): let go of them without a click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        // The mouse entry is not in the touch list, so it is exempted here to keep its hover
        // state.
        if (it->first == PointerEventData::MOUSE_POINTER_ID ||
            std::find(seen.begin(), seen.end(), it->first) != seen.end()) {
            ++it;
            continue;
        }
        it->second.eligibleForClick = false;
        // With no object under the pointer there is no drop either, but the press receiver still
        // gets pointer up and a running drag its end.
        ProcessRelease(it->second, nullptr);
        HandlePointerExitAndEnter(it->second, nullptr);
        it = pointers_.erase(it);
    }
    if (touches.empty()) {
        // Hover of the mouse with no button down.
        PointerEventData& mouse = pointers_[PointerEventData::MOUSE_POINTER_ID];
        mouse.pointerId = PointerEventData::MOUSE_POINTER_ID;
        const glm::vec2 position(Input::MousePosition());
        mouse.delta = position - mouse.position;
        mouse.position = position;
        std::vector<RaycastResult> hits = RaycastAll(position);
        // With no hit a default result replaces the last one, so the hover below ends with exits.
        mouse.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        HandlePointerExitAndEnter(mouse, mouse.pointerCurrentRaycast.object.Get());
    }
    ProcessScroll();
}

// The wheel goes to the nearest scroll handler under the mouse, pressed or not.
void EventSystem::ProcessScroll() {
    const glm::vec2 delta = Input::MouseScrollDelta();
    if (delta == glm::vec2(0.f)) return;
    PointerEventData& mouse = pointers_[PointerEventData::MOUSE_POINTER_ID];
    mouse.pointerId = PointerEventData::MOUSE_POINTER_ID;
    mouse.position = glm::vec2(Input::MousePosition());
    std::vector<RaycastResult> hits = RaycastAll(mouse.position);
    if (hits.empty()) return;
    mouse.pointerCurrentRaycast = hits.front();
    mouse.scrollDelta = delta;
    // Only the front hit is asked. If neither it nor an ancestor handles scrolling, the wheel is
    // not offered to the graphics behind.
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hits.front().object.Get(), mouse,
                                                    [](IScrollHandler& h, PointerEventData& e) { h.OnScroll(e); });
    // The entry outlives this call, so the delta is cleared to keep later hover events from
    // carrying an old scroll.
    mouse.scrollDelta = glm::vec2(0.f);
}

void EventSystem::ProcessPointer(PointerEventData& data, bool pressed, bool released) {
    std::vector<RaycastResult> hits = RaycastAll(data.position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    data.pointerCurrentRaycast.screenPosition = data.position;
    SceneObject* current = data.pointerCurrentRaycast.object.Get();
    // Press comes before release because a finger first seen in its Ended phase is both in one
    // frame and needs its receivers recorded first.
    if (pressed) ProcessPress(data, current);
    if (released) {
        ProcessRelease(data, current);
        // A lifted finger is over nothing, so the objects it was over get their exit after the up
        // and click.
        HandlePointerExitAndEnter(data, nullptr);
        return;
    }
    HandlePointerExitAndEnter(data, current);
    ProcessDrag(data);
}

void EventSystem::ProcessPress(PointerEventData& data, SceneObject* current) {
    data.eligibleForClick = true;
    data.delta = {0.f, 0.f};
    data.dragging = false;
    // Set back to true before the potential-drag handler runs below, so a handler that turns it
    // off affects this press alone.
    data.useDragThreshold = true;
    data.used = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Enter goes out before pointer down, so a touched object sees the same order as one under a
    // hovering mouse.
    HandlePointerExitAndEnter(data, current);

    SceneObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, data, [](IPointerDownHandler& h, PointerEventData& e) { h.OnPointerDown(e); });
    SceneObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // Without a pointer down handler the click receiver stands in as the press receiver, so it can
    // still be sent pointer up if it handles that.
    if (press == nullptr) press = click;
    const double now = Time::UnscaledTime();
    if (press != nullptr && press == data.lastPress.Get() && now - data.clickTime < 0.3) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = press;
    data.pointerClick = click;
    data.rawPointerPress = current;
    data.lastPress = press;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    if (SceneObject* drag = data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, data, [](IInitializePotentialDragHandler& h, PointerEventData& e) { h.OnInitializePotentialDrag(e); });
    }
}

void EventSystem::ProcessRelease(PointerEventData& data, SceneObject* current) {
    if (SceneObject* press = data.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, data, [](IPointerUpHandler& h, PointerEventData& e) { h.OnPointerUp(e); });
    }
    // The receivers are compared, not the hit objects: a press on a button's icon and a release on
    // its label both lead to the button and make a click.
    SceneObject* clickHere = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    if (data.eligibleForClick && clickHere != nullptr && clickHere == data.pointerClick.Get()) {
        ExecuteEvents::Execute<IPointerClickHandler>(clickHere, data,
                                                     [](IPointerClickHandler& h, PointerEventData& e) { h.OnPointerClick(e); });
    }
    if (data.dragging && data.pointerDrag) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, data, [](IDropHandler& h, PointerEventData& e) { h.OnDrop(e); });
    }
    if (data.dragging) {
        // Read again from the Ref, since a drop handler may have destroyed the dragged object.
        if (SceneObject* drag = data.pointerDrag.Get()) {
            ExecuteEvents::Execute<IEndDragHandler>(drag, data, [](IEndDragHandler& h, PointerEventData& e) { h.OnEndDrag(e); });
        }
    }
    // The press state is cleared after the handlers have run, so they can still read dragging and
    // pointerDrag.
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerClick.Reset();
    data.pointerDrag.Reset();
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.Get();
    if (drag == nullptr || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const float moved = glm::length(data.position - data.pressPosition);
        // With a threshold of 10, a move from (100, 100) to (103, 104) is 5 pixels and waits; one
        // to (106, 108) is exactly 10 and begins the drag.
        if (data.useDragThreshold && moved < float(dragThreshold_)) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data, [](IBeginDragHandler& h, PointerEventData& e) { h.OnBeginDrag(e); });
        data.dragging = true;
    }
    // A drag taken by another object ends the press at once and rules out its click. When one
    // object receives both, the press stays and a click can still follow the drag.
    if (data.pointerPress.Get() != drag) {
        if (SceneObject* press = data.pointerPress.Get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, data, [](IPointerUpHandler& h, PointerEventData& e) { h.OnPointerUp(e); });
        }
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // The begin or pointer up handlers may have destroyed the target, so it is looked up again.
    if (SceneObject* target = data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IDragHandler>(target, data, [](IDragHandler& h, PointerEventData& e) { h.OnDrag(e); });
    }
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
    SceneObject* oldEnter = data.pointerEnter.Get();
    if (oldEnter == newEnter && data.pointerEnter == Ref<SceneObject>(newEnter)) return;
    // Objects above both hits get neither event. Moving from a button's icon to its label exits
    // the icon and enters the label, while the button stays entered.
    SceneObject* common = CommonRoot(oldEnter, newEnter);
    for (SceneObject* o = oldEnter; o != nullptr && o != common; o = o->Parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(o, data, [](IPointerExitHandler& h, PointerEventData& e) { h.OnPointerExit(e); });
    }
    // Changed between the two rounds: exit handlers still see the old object in pointerEnter,
    // enter handlers the new one.
    data.pointerEnter = newEnter;
    std::vector<SceneObject*> entering;
    // Collected before any call, so a handler that changes parents does not alter who is entered.
    // The order is innermost first.
    for (SceneObject* o = newEnter; o != nullptr && o != common; o = o->Parent()) entering.push_back(o);
    for (SceneObject* o : entering) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o, data, [](IPointerEnterHandler& h, PointerEventData& e) { h.OnPointerEnter(e); });
    }
}

void EventSystem::ReleaseAll() {
    for (auto& [id, data] : pointers_) {
        data.eligibleForClick = false;
        ProcessRelease(data, nullptr);
        HandlePointerExitAndEnter(data, nullptr);
    }
    pointers_.clear();
}

}  // namespace engine
