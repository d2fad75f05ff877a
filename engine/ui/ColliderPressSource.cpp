/*
 * Polls once per update and casts one ray on the frame button 0 goes down, provided the pointer is
 * off the UI and a main camera exists.
 */
#include "engine/ui/ColliderPressSource.h"

#include "engine/input/Input.h"
#include "engine/physics/ColliderPresses.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void ColliderPressSource::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    if (EventSystem::IsPointerOverGameObject()) return;
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    ColliderPresses::Press(camera->ScreenPointToRay(Input::MousePosition()), layerMask);
}

}  // namespace engine
