/*
 * Finds the nearest collider along a ray and tells the press handlers on its object; triggers
 * count too, because the query keeps its default trigger setting.
 */
#include "engine/physics/ColliderPresses.h"

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {

SceneObject* ColliderPresses::Press(const Ray& ray, uint32_t layerMask) {
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, Physics::INFINITE_DISTANCE, layerMask);
    if (!hit || hit->collider == nullptr) return nullptr;
    SceneObject* object = hit->collider->GetSceneObject();
    // A handler may destroy or add components: collect handles first, resolve each at its call.
    std::vector<Ref<Component>> receivers;
    for (Component* component : object->GetComponents<Component>()) {
        if (dynamic_cast<IMouseDownHandler*>(component) != nullptr) receivers.emplace_back(component);
    }
    for (const Ref<Component>& ref : receivers) {
        Component* component = ref.Get();
        // Enabled is read just before each call, so a handler that disables a later component
        // keeps it from being told.
        if (component == nullptr || !component->Enabled()) continue;
        if (auto* handler = dynamic_cast<IMouseDownHandler*>(component)) handler->OnMouseDown();
    }
    // Returned even when no component on the object handled the press.
    return object;
}

}  // namespace engine
