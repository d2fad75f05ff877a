#pragma once
// [SECTION] Track entry
// One animation placed on a track of an AnimationState: playing (the track's current entry) or
// queued behind it. Owned by the AnimationState. A pointer to an entry stays valid until its End
// notification has been delivered, or, for an entry that never started, until it is dropped from
// the queue (SetAnimation or ClearTrack on its track); do not keep it longer.

#include "engine/anim/SkeletonData.h"

#include <string>

namespace engine {

class TrackEntry {
public:
    const SkeletonAnimationDef& Animation() const { return *animation_; }
    const std::string& AnimationName() const { return animation_->name; }
    int TrackIndex() const { return trackIndex_; }

    bool Loop() const { return loop_; }
    // A looping entry that stops looping finishes the pass it is in, then completes and holds.
    void SetLoop(bool loop);
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }  // below 0 plays as 0

    // For the current entry: seconds (state time) still to wait before it plays. For a queued
    // entry: the track time of the entry before it at which this one starts.
    float Delay() const { return static_cast<float>(delay_); }
    // Seconds played since the entry started, scaled by its time scale.
    float TrackTime() const { return static_cast<float>(trackTime_); }
    // The position within the animation: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    // Played through its duration at least once.
    bool IsComplete() const;
    bool IsStarted() const { return started_; }
    TrackEntry* Next() const { return next_; }  // the entry queued after this one, or null

private:
    friend class AnimationState;

    const SkeletonAnimationDef* animation_ = nullptr;
    int trackIndex_ = 0;
    bool loop_ = false;
    float timeScale_ = 1.f;
    double delay_ = 0.0;
    double trackTime_ = 0.0;
    double endPass_ = 0.0;  // for a non-looping entry: the pass it completes at the end of
    double PassEnd() const { return (endPass_ + 1.0) * animation_->duration; }
    bool fresh_ = true;    // never advanced: events at its start time still to fire
    bool started_ = false;
    TrackEntry* next_ = nullptr;
};

}  // namespace engine
