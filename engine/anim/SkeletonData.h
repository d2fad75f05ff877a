#pragma once
// [SECTION] Skeleton data
// What the skeletal runtime needs of a skeleton: its named animations with their durations and
// timed events. (Bones and attachments are drawn by the renderer from the unit's sprites; only the
// timing lives here.) Built once per skeleton and shared by every unit that plays it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SkeletonEventDef {
    std::string name;
    float time = 0.f;  // seconds from the animation's start
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
};

struct SkeletonAnimationDef {
    std::string name;
    float duration = 0.f;  // seconds
    std::vector<SkeletonEventDef> events;
};

class SkeletonData {
public:
    // Events are sorted by time and kept within [0, duration] (outliers are moved to the edge
    // with a warning); a negative duration is an error and taken as 0; a repeated name keeps
    // the first animation.
    static std::shared_ptr<const SkeletonData> Create(std::string name, std::vector<SkeletonAnimationDef> animations);

    const std::string& Name() const { return name_; }
    const SkeletonAnimationDef* FindAnimation(std::string_view name) const;  // null when absent
    const std::vector<SkeletonAnimationDef>& Animations() const { return animations_; }

private:
    std::string name_;
    std::vector<SkeletonAnimationDef> animations_;
};

// One fired event, valid during the notification only.
struct SkeletonEvent {
    const SkeletonEventDef* def = nullptr;
    const std::string& Name() const { return def->name; }
    int Int() const { return def->intValue; }
    float Float() const { return def->floatValue; }
    const std::string& String() const { return def->stringValue; }
    float Time() const { return def->time; }
};

}  // namespace engine
