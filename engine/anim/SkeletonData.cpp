/*
 * Turns a list of animation definitions into read-only skeleton data that can be shared. Create
 * corrects or drops bad entries with a log message and still returns a result. FindAnimation
 * serves both its duplicate check and later lookups by name.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

std::shared_ptr<const SkeletonData> SkeletonData::Create(std::string name,
                                                         std::vector<SkeletonAnimationDef> animations) {
    auto data = std::make_shared<SkeletonData>();
    data->name_ = std::move(name);
    for (SkeletonAnimationDef& a : animations) {
        if (data->FindAnimation(a.name)) {
            LOG_ERROR("Skeleton '", data->name_, "': animation '", a.name, "' is listed twice; the first is kept");
            continue;
        }
        // Must come before the event loop: std::clamp needs an upper bound that is not below 0.
        if (a.duration < 0.f) {
            LOG_ERROR("Skeleton '", data->name_, "': animation '", a.name, "' has negative duration ", a.duration,
                      "; taken as 0");
            a.duration = 0.f;
        }
        for (SkeletonEventDef& e : a.events) {
            if (e.time < 0.f || e.time > a.duration) {
                LOG_WARN("Skeleton '", data->name_, "': event '", e.name, "' of '", a.name, "' at ", e.time,
                         " s lies outside the animation (", a.duration, " s); moved to its edge");
                // With a duration of 2 s, an event at 2.5 s moves to 2 s and one at -1 s to 0.
                e.time = std::clamp(e.time, 0.f, a.duration);
            }
        }
        // Stable, so events with equal times keep the order they were listed in.
        std::stable_sort(a.events.begin(), a.events.end(),
                         [](const SkeletonEventDef& x, const SkeletonEventDef& y) { return x.time < y.time; });
        data->animations_.push_back(std::move(a));
    }
    return data;
}

// The pointer refers into this object's own list, so it must not outlive the skeleton data.
const SkeletonAnimationDef* SkeletonData::FindAnimation(std::string_view name) const {
    for (const SkeletonAnimationDef& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace engine
