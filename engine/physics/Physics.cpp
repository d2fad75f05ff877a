/*
 * Keeps one process-wide list of colliders and answers ray queries by testing them in turn. Both
 * public queries run Collect, which drops dead entries, filters the rest, asks each shape for its
 * hit and sorts the results. The list has no lock and a query may erase from it, so registration
 * and queries must not overlap.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace engine {

namespace {

// Colliders in the order they became active; destroyed ones read null and are dropped on the next query.
std::vector<Ref<Collider>>& Registry() {
    static std::vector<Ref<Collider>> colliders;
    return colliders;
}

std::vector<RaycastHit> Collect(const Ray& ray, float maxDistance, uint32_t layerMask,
                                QueryTriggerInteraction triggers, bool nearestOnly) {
    std::vector<RaycastHit> hits;
    // The negated comparison also turns away a NaN distance, which a plain `maxDistance < 0` would
    // let through.
    if (!(maxDistance >= 0.f) || ray.direction == glm::vec3(0.f)) return hits;
    auto& colliders = Registry();
    // remove_if keeps the survivors in order, and ties between equal distances rely on that order.
    colliders.erase(std::remove_if(colliders.begin(), colliders.end(),
                                   [](const Ref<Collider>& c) { return c.Get() == nullptr; }),
                    colliders.end());
    float limit = maxDistance;
    for (const Ref<Collider>& ref : colliders) {
        Collider* c = ref.Get();
        if (c == nullptr || !c->IsActiveAndEnabled()) continue;
        if (!LayerMask::Contains(layerMask, c->GetSceneObject()->Layer())) continue;
        if (c->IsTrigger() && triggers == QueryTriggerInteraction::Ignore) continue;
        auto shapeHit = c->RaycastShape(ray, limit);
        if (!shapeHit) continue;
        if (nearestOnly) {
            // A shape may still report a hit exactly at the limit, so >= keeps the earlier
            // collider. With hits at 5, 3 and 3, the second replaces the first and the third is
            // dropped.
            if (!hits.empty() && shapeHit->distance >= hits.front().distance) continue;
            hits.clear();
        }
        RaycastHit hit;
        hit.distance = shapeHit->distance;
        hit.normal = shapeHit->normal;
        hit.point = ray.GetPoint(shapeHit->distance);
        hit.collider = c;
        hits.push_back(hit);
        // Later shapes now reject anything beyond this hit themselves.
        if (nearestOnly) limit = shapeHit->distance;
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits;
}

}  // namespace

void Physics::Register(Collider* collider) { Registry().emplace_back(collider); }

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    auto hits = Collect(ray, maxDistance, layerMask, triggers, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    return Collect(ray, maxDistance, layerMask, triggers, false);
}

}  // namespace engine
