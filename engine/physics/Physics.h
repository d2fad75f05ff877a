#pragma once

// Ray queries against the colliders of the scene.
//
// Skipped: disabled colliders, colliders on objects inactive in their hierarchy, destroyed ones, and
// layers outside the mask. Triggers are hit unless the query says otherwise. A ray starting inside a
// collider does not hit that collider.

#include "engine/core/LayerMask.h"
#include "engine/physics/Ray.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

class Collider;

enum class QueryTriggerInteraction { Collide, Ignore };

struct RaycastHit {
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    float distance = 0.f;
    Collider* collider = nullptr;   // valid until the end of the frame; keep a Ref beyond
};

class Physics {
public:
    // Every layer but "Ignore Raycast" (2).
    static constexpr uint32_t DEFAULT_RAYCAST_LAYERS = ~LayerMask::Bit(2);
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance; ties go to the collider that became active first.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                             uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Every hit within maxDistance, nearest first (one per collider).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                              uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

private:
    friend class Collider;
    static void Register(Collider* collider);
};

}  // namespace engine
