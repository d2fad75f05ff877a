/*
 * Samples a curve through waypoints once and stores the running length at each sample, so that
 * later lookups move at constant speed. Evaluate turns a fraction of the length into a place
 * between two samples, and SegmentPoint computes the curve there. The table and resolution_ belong
 * together: an index into lengths_ is split back into segment and step by dividing by resolution_.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

TweenPath::TweenPath(std::vector<glm::vec3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type), resolution_(std::max(1, resolution)) {
    if (points_.size() < 2) return;
    const int segments = static_cast<int>(points_.size()) - 1;
    const int samplesPerSegment = type_ == PathType::Linear ? 1 : resolution_;
    // A straight segment needs one sample, and the value must be stored because Evaluate divides
    // table indexes by it. Three points give 3 table entries for Linear and 21 for CatmullRom at
    // resolution 10.
    resolution_ = samplesPerSegment;
    lengths_.reserve(static_cast<size_t>(segments * samplesPerSegment + 1));
    lengths_.push_back(0.f);
    glm::vec3 prev = points_.front();
    float total = 0.f;
    for (int seg = 0; seg < segments; ++seg) {
        for (int k = 1; k <= samplesPerSegment; ++k) {
            const glm::vec3 p = SegmentPoint(seg, static_cast<float>(k) / static_cast<float>(samplesPerSegment));
            total += glm::length(p - prev);
            lengths_.push_back(total);
            prev = p;
        }
    }
    length_ = total;
}

glm::vec3 TweenPath::SegmentPoint(int segment, float s) const {
    const int last = static_cast<int>(points_.size()) - 1;
    const glm::vec3& p1 = points_[static_cast<size_t>(segment)];
    const glm::vec3& p2 = points_[static_cast<size_t>(segment + 1)];
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * s;
    // Missing neighbours at the ends are mirrored, so the path leaves and arrives along its segment.
    const glm::vec3 p0 = segment > 0 ? points_[static_cast<size_t>(segment - 1)] : p1 + (p1 - p2);
    const glm::vec3 p3 = segment + 2 <= last ? points_[static_cast<size_t>(segment + 2)] : p2 + (p2 - p1);
    const float s2 = s * s;
    const float s3 = s2 * s;
    // The weights give exactly p1 at s = 0 and p2 at s = 1, so neighbouring segments meet at the
    // waypoint.
    return 0.5f * ((2.f * p1) + (-p0 + p2) * s + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * s2 +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * s3);
}

glm::vec3 TweenPath::Evaluate(float u) const {
    if (points_.empty()) return glm::vec3(0.f);
    if (points_.size() < 2) return points_.front();
    u = std::clamp(u, 0.f, 1.f);
    // All points coincide, so there is no length to divide up.
    if (length_ <= 0.f) return points_.front();
    const float target = u * length_;
    // Linear points at x = 0, 1 and 4 store lengths 0, 1, 4. For u = 0.5 the target is 2, the
    // search stops at index 2, frac is (2 - 1) / 3, and segment 1 at s = 1/3 gives x = 2.
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), target);
    // Target 0 lands here; stepping back to the sample before would leave the table.
    if (it == lengths_.begin()) return points_.front();
    if (it == lengths_.end()) return points_.back();
    const int sample = static_cast<int>(it - lengths_.begin());  // in [1, count]
    const float l0 = *(it - 1);
    const float l1 = *it;
    const float frac = l1 > l0 ? (target - l0) / (l1 - l0) : 0.f;
    // Sample index -> (segment, s) at the sample before, then step within it.
    const int before = sample - 1;
    const int segment = before / resolution_;
    const float s0 = static_cast<float>(before % resolution_) / static_cast<float>(resolution_);
    const float s = s0 + frac / static_cast<float>(resolution_);
    return SegmentPoint(segment, std::min(s, 1.f));
}

}  // namespace engine
