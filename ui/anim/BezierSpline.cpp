/*
 * Finds the curve that holds t by taking the weights off t * total one after another, then
 * evaluates that curve and moves the point into world space.
 */
#include "ui/anim/BezierSpline.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"

namespace {

constexpr float kFlat = 1e-4f;  // a summed length below this is a curve of no size (rounding aside)

glm::vec3 Cubic(const glm::vec3* p, float u) {
    u = std::clamp(u, 0.f, 1.f);
    const float v = 1.f - u;
    return v * v * v * p[0] + 3.f * v * v * u * p[1] + 3.f * v * u * u * p[2] + u * u * u * p[3];
}

}  // namespace

glm::vec3 BezierSpline::GetPoint(float t) { return GetTransform().TransformPoint(LocalPoint(t)); }

glm::vec3 BezierSpline::LocalPoint(float t) {
    const int curves = CurveCount();
    if (curves == 0) return points.empty() ? glm::vec3(0.f) : points.front();
    // Weights are computed only when their number does not fit the curves. After moving points
    // without changing their count, clear lineLen.
    if (int(lineLen.size()) != curves) {
        lineLen.assign(std::size_t(curves), 0.f);
        for (int k = 0; k < curves; ++k) {
            const glm::vec3* p = &points[std::size_t(3 * k)];
            float sum = 0.f;
            for (int j = 1; j <= 50; ++j) sum += glm::distance(p[0], Cubic(p, float(j) / 50.f));
            lineLen[std::size_t(k)] = sum;
        }
        const float first = lineLen[0];
        if (first > kFlat) {
            for (float& w : lineLen) w /= first;
        } else {
            lineLen[0] = 0.f;
        }
    }
    if (lineLen[0] <= kFlat) return points.front();  // a first curve of no size: no proportions to walk
    if (t >= 1.f) return Cubic(&points[std::size_t(3 * (curves - 1))], 1.f);
    float total = 0.f;
    for (float w : lineLen) total += w;
    // With weights 1 and 2, t = 0.5 gives 1.5: the first curve takes 1, and 0.5 / 2 puts the point
    // a quarter along the second. A negative t ends at the first point, as Cubic clamps.
    float r = t * total;
    for (int k = 0; k < curves; ++k) {
        const float w = lineLen[std::size_t(k)];
        if (r < w) return Cubic(&points[std::size_t(3 * k)], w > 0.f ? r / w : 0.f);
        r -= w;
    }
    return Cubic(&points[0], r);
}
