#pragma once
// [SECTION] GetBezierPoint
// A cubic Bezier curve from p0 to p3 whose control points are given as offsets: p1 from p0 and p2 from
// p3. The polynomial coefficients are kept and recomputed only when a point changed.
#include <glm/vec3.hpp>

namespace Ostrel {

class GetBezierPoint {
public:
    GetBezierPoint(glm::vec3 start, glm::vec3 startOffset, glm::vec3 endOffset, glm::vec3 end)
        : p0(start), p1(startOffset), p2(endOffset), p3(end) {}

    glm::vec3 GetPoint(float t);  // t 0: p0, 1: p3
    void ChangePoint(glm::vec3 start, glm::vec3 startOffset, glm::vec3 endOffset, glm::vec3 end) {
        p0 = start;
        p1 = startOffset;
        p2 = endOffset;
        p3 = end;
    }

    glm::vec3 p0, p1, p2, p3;
    float ti = 0.f;

private:
    glm::vec3 b0{0.f}, b1{0.f}, b2{0.f}, b3{0.f};  // the points of the last coefficient computation
    glm::vec3 A{0.f}, B{0.f}, C{0.f};
    bool computed_ = false;
};

}  // namespace Ostrel
