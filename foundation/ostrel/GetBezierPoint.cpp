/*
 * Evaluates the curve as a polynomial in t, comparing the public points with those last used so
 * that direct writes also refresh the coefficients.
 */
#include "foundation/ostrel/GetBezierPoint.h"

namespace Ostrel {

glm::vec3 GetBezierPoint::GetPoint(float t) {
    if (!computed_ || p0 != b0 || p1 != b1 || p2 != b2 || p3 != b3) {
        C = 3.f * ((p0 + p1) - p0);
        B = 3.f * ((p3 + p2) - (p0 + p1)) - C;
        A = p3 - p0 - C - B;
        b0 = p0;
        b1 = p1;
        b2 = p2;
        b3 = p3;
        computed_ = true;
    }
    return p0 + A * (t * t * t) + B * (t * t) + C * t;
}

}  // namespace Ostrel
