#pragma once
// [SECTION] BezierSpline
// A chain of cubic Bezier curves in the object's local space: curve k uses points 3k .. 3k+3, so n
// curves have 3n + 1 points. GetPoint(t) walks the chain by length weights (computed from the points
// when lineLen is empty), so a curve twice as long takes twice the share of t. A spline of fewer than
// four points, or whose first curve has no length, gives its first point (its origin without points).
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

enum class BezierControlPointMode { Free = 0, Aligned = 1, Mirrored = 2 };

class BezierSpline : public engine::Cloneable<BezierSpline> {
public:
    std::vector<glm::vec3> points;
    std::vector<float> lineLen;  // one weight per curve; empty: computed at the first GetPoint
    std::vector<BezierControlPointMode> modes;  // editing aids only
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    glm::vec3 GetPoint(float t);  // world space
    int CurveCount() const { return points.size() < 4 ? 0 : int((points.size() - 1) / 3); }

private:
    glm::vec3 LocalPoint(float t);
    bool loop_ = false;
};
