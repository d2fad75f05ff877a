#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

namespace engine {

Collider::Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), center(other.center) {}

Collider::~Collider() = default;   // the registry holds Refs, which read null once this is destroyed

void Collider::Awake() {
    if (registered) return;
    registered = true;
    Physics::Register(this);
}

}  // namespace engine
