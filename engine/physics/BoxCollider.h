#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (local units) around the centre, oriented and scaled with the Transform.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    glm::vec3 Size() const { return size; }
    void SetSize(glm::vec3 s) { size = s; }

    std::optional<ShapeHit> RaycastShape(const Ray& ray, float maxDistance) const override;

private:
    glm::vec3 size{1.f};
};

}  // namespace engine
