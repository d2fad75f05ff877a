/*
 * Keeps a component's enabled flag and its routines, leaving registration and hook calls to World
 * and routine work to the main RoutineScheduler. Routines are filed under the component's
 * InstanceId, so they can all be stopped, the destructor included, without keeping their handles.
 * A change of the enabled flag reaches World only while the component is alive and attached to an
 * object.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
    // SIZE_MAX means the component is not in the world's update list, so there is no entry to take
    // out.
    if (registryIndex_ != SIZE_MAX) World::Get().Unregister(*this);
    RoutineScheduler::Main().StopAllOf(InstanceId());
}

std::unique_ptr<Component> Component::CloneComponent() const {
    LOG_WARN("Component on \"", sceneObject_ != nullptr ? sceneObject_->Name() : std::string("?"),
             "\" is not cloneable; the copy goes without it");
    return nullptr;
}

Transform& Component::GetTransform() const { return sceneObject_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored by now, so a component switched off before it is attached stays
    // off.
    if (!IsAlive() || sceneObject_ == nullptr) return;
    if (enabled) {
        if (sceneObject_->ActiveInHierarchy()) World::Get().EnableComponent(*this);
    } else {
        World::Get().DisableComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && IsAlive() && sceneObject_ != nullptr && sceneObject_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    if (!IsAlive() || sceneObject_ == nullptr || !sceneObject_->ActiveInHierarchy()) {
        LOG_WARN("StartRoutine: \"", name, "\" refused: \"", sceneObject_ != nullptr ? sceneObject_->Name() : std::string("?"),
                 "\" is inactive or destroyed");
        return {};
    }
    return RoutineScheduler::Main().Start(std::move(routine), InstanceId(), std::move(name));
}

void Component::StopRoutine(RoutineHandle& handle) {
    RoutineScheduler::Main().Stop(handle);
    handle = RoutineHandle();
}

void Component::StopAllRoutines() { RoutineScheduler::Main().StopAllOf(InstanceId()); }

}  // namespace engine
