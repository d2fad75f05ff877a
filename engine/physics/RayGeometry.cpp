/*
 * Solves ray against box, sphere and capsule, giving the entry distance and outward normal. Each
 * test first rules out rays that start inside or have no direction, then takes the smaller root or
 * the latest slab entry. The capsule reuses the sphere test for its end caps and for a segment of
 * no length. The functions share no state.
 */
#include "engine/physics/RayGeometry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

// Narrows the ray to the stretch lying between both faces on all three axes; the latest entry is
// the hit. From (0, 0, -5) along +z at a box with half extents 1 around the origin, x and y only
// pass their range check, z gives 4 and 6, so the distance is 4 and the normal (0, 0, -1).
std::optional<ShapeHit> RayBoxIntersection(glm::vec3 origin, glm::vec3 direction, glm::vec3 center,
                                           glm::vec3 halfExtents) {
    const glm::vec3 half = glm::abs(halfExtents);
    const glm::vec3 lo = center - half;
    const glm::vec3 hi = center + half;
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int nearAxis = -1;
    float nearSign = 0.f;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        // A ray parallel to these faces stays between them or never gets there, and dividing by d
        // would give infinities or NaN.
        if (d == 0.f) {
            if (o < lo[axis] || o > hi[axis]) return std::nullopt;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        float sign = -1.f;   // entering through the low face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.f;
        }
        // The strict comparison lets the lower axis supply the normal when a ray meets an edge or
        // corner exactly.
        if (t0 > tNear) {
            tNear = t0;
            nearAxis = axis;
            nearSign = sign;
        }
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return std::nullopt;
    }
    if (nearAxis < 0 || tNear < 0.f) return std::nullopt;   // no direction, or the origin is inside
    ShapeHit hit;
    hit.distance = tNear;
    hit.normal[nearAxis] = nearSign;
    return hit;
}

std::optional<ShapeHit> RaySphereIntersection(glm::vec3 origin, glm::vec3 direction, glm::vec3 center, float radius) {
    const float r = std::abs(radius);
    const float a = glm::dot(direction, direction);
    if (a == 0.f) return std::nullopt;
    const glm::vec3 m = origin - center;
    const float c = glm::dot(m, m) - r * r;
    if (c < 0.f) return std::nullopt;   // inside
    const float b = glm::dot(m, direction);
    if (b > 0.f) return std::nullopt;   // outside and pointing away
    const float disc = b * b - a * c;
    if (disc < 0.f) return std::nullopt;
    // The smaller root is the entry point. From 5 units away straight at a sphere of radius 1: a =
    // 1, b = -5, c = 24, disc = 1, t = 4.
    const float t = (-b - std::sqrt(disc)) / a;
    ShapeHit hit;
    // With c >= 0 and b <= 0 the root can't be negative except through rounding.
    hit.distance = std::max(0.f, t);
    const glm::vec3 n = origin + direction * hit.distance - center;
    const float len = glm::length(n);
    // At radius 0 the hit point can be the centre itself, which has no outward direction, so the
    // normal faces back along the ray.
    hit.normal = len > 0.f ? n / len : -glm::normalize(direction);
    return hit;
}

std::optional<ShapeHit> RayCapsuleIntersection(glm::vec3 origin, glm::vec3 direction, glm::vec3 a, glm::vec3 b,
                                               float radius) {
    const float r = std::abs(radius);
    const glm::vec3 axis = b - a;
    const float axisLen2 = glm::dot(axis, axis);
    // Must come before the inside test, which divides by axisLen2.
    if (axisLen2 == 0.f) return RaySphereIntersection(origin, direction, a, r);
    if (glm::dot(direction, direction) == 0.f) return std::nullopt;

    // Inside test: distance from the origin to the segment.
    {
        const float s = std::clamp(glm::dot(origin - a, axis) / axisLen2, 0.f, 1.f);
        const glm::vec3 closest = a + axis * s;
        if (glm::dot(origin - closest, origin - closest) < r * r) return std::nullopt;
    }

    std::optional<ShapeHit> best;
    auto keep = [&best](const std::optional<ShapeHit>& h) {
        if (h && (!best || h->distance < best->distance)) best = h;
    };
    // The cylinder part: solve |(m + t d) x axis|^2 = r^2 |axis|^2 restricted to the segment.
    const glm::vec3 m = origin - a;
    const float md = glm::dot(m, axis);
    const float nd = glm::dot(direction, axis);
    const float dd = axisLen2;
    const float nn = glm::dot(direction, direction);
    const float mn = glm::dot(m, direction);
    const float qa = dd * nn - nd * nd;
    const float k = glm::dot(m, m) - r * r;
    const float qb = dd * mn - nd * md;
    const float qc = dd * k - md * md;
    // qa is the squared length of direction x axis. Near 0 the ray runs along the axis and can
    // only enter through a cap.
    if (qa > 1e-12f) {
        const float disc = qb * qb - qa * qc;
        if (disc >= 0.f) {
            const float t = (-qb - std::sqrt(disc)) / qa;
            const float s = md + t * nd;   // projection on the axis, times |axis|
            // s runs from 0 at a to dd at b. For an axis of length 2, dd is 4 and s = 2 is the
            // middle; outside that range the caps decide.
            if (t >= 0.f && s >= 0.f && s <= dd) {
                ShapeHit hit;
                hit.distance = t;
                const glm::vec3 p = origin + direction * t;
                const glm::vec3 onAxis = a + axis * (s / dd);
                hit.normal = glm::normalize(p - onAxis);
                keep(hit);
            }
        }
    }
    // The end caps.
    keep(RaySphereIntersection(origin, direction, a, r));
    // Whole spheres are tested, but their inner halves lie within the capsule. For an origin
    // outside, the nearest of the three hits is therefore the entry point.
    keep(RaySphereIntersection(origin, direction, b, r));
    return best;
}

}  // namespace engine
