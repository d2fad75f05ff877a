#pragma once
// [SECTION] TweenPath
// A path through waypoints for path tweens, walked at constant speed: Evaluate(u) maps the fraction u
// of the path's length (0 = first point, 1 = last) to a point. CatmullRom passes smoothly through
// every waypoint (the end tangents mirror the neighbouring point); Linear joins them with straight
// segments. The length is measured once, with `resolution` samples per segment.

#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class PathType { Linear = 0, CatmullRom = 1 };

class TweenPath {
public:
    TweenPath() = default;
    // Fewer than two points make an empty path (Evaluate gives the single point, or zero). Resolution
    // is raised to at least 1.
    TweenPath(std::vector<glm::vec3> points, PathType type, int resolution = 10);

    glm::vec3 Evaluate(float u) const;  // u clamped to [0, 1]
    float Length() const { return length_; }
    const std::vector<glm::vec3>& Points() const { return points_; }

private:
    glm::vec3 SegmentPoint(int segment, float s) const;  // s in [0, 1] within a segment

    std::vector<glm::vec3> points_;
    PathType type_ = PathType::CatmullRom;
    int resolution_ = 10;
    // Cumulative arc length at each sample: sample k is segment k / resolution_, s = (k % resolution_)
    // / resolution_; the last sample is the end of the path.
    std::vector<float> lengths_;
    float length_ = 0.f;
};

}  // namespace engine
