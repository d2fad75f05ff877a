#pragma once
// [SECTION] Skeletal animation state
// Numbered tracks, each playing one animation (its current entry) with more queued behind it.
// Tracks play independently; Update(dt) advances all of them in index order.
//
// Notifications (listeners on the state, called in the order added):
// - Start: an entry becomes its track's current entry;
// - Interrupt: a current entry is replaced (by SetAnimation or by its queued successor);
// - End: an entry leaves its track (after Interrupt and after its successor's Start, or at
//   ClearTrack); queued entries that never started get no notification;
// - Complete: an entry reaches the end of its animation: every pass when looping (each pass of a
//   large step counts), once otherwise;
// - Event: an animation event's time is crossed, pass after pass, in time order.
// Notifications raised inside a call are delivered before the call returns; a listener may call
// back into the state (its own notifications follow the ones already queued).
//
// Timing: an entry advances by dt × state time scale × entry time scale. A queued entry starts
// when the entry before it reaches the entry's delay in track time, and plays the rest of that
// step. A non-looping entry with nothing queued holds its last frame and stays current.

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class AnimationState {
public:
    using EntryListener = std::function<void(TrackEntry&)>;
    using EventListener = std::function<void(TrackEntry&, const SkeletonEvent&)>;
    static constexpr int MAX_TRACKS = 64;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }

    // [SECTION] Tracks
    // Plays `animation` now, dropping the track's queue. Null (and an error) for an unknown
    // animation or a track outside [0, MAX_TRACKS).
    TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
    // Queues `animation` after the track's last entry. delay > 0: starts at that track time of the
    // entry before it; delay <= 0: when the entry before it ends (its next pass end if it loops),
    // plus delay, at least at once. On an empty track it starts now (waiting `delay` if > 0).
    TrackEntry* AddAnimation(int track, std::string_view animation, bool loop, float delay);
    TrackEntry* GetCurrent(int track) const;  // null when the track is empty
    void ClearTrack(int track);  // End for the current entry; the queue is dropped
    void ClearTracks();
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    void Update(float dt);  // seconds

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }  // below 0 plays as 0

    // True while Update runs or notifications are delivered (the state must not be destroyed).
    bool Busy() const { return updating_ || draining_; }

    // [SECTION] Listeners
    uint64_t AddStartListener(EntryListener listener);
    uint64_t AddInterruptListener(EntryListener listener);
    uint64_t AddEndListener(EntryListener listener);
    uint64_t AddCompleteListener(EntryListener listener);
    uint64_t AddEventListener(EventListener listener);
    void RemoveListener(uint64_t id);

private:
    enum class Kind { Start, Interrupt, End, Complete, Event };
    struct Note {
        Kind kind;
        TrackEntry* entry;
        const SkeletonEventDef* event;
    };
    struct Listener {
        uint64_t id;
        Kind kind;
        EntryListener onEntry;
        EventListener onEvent;
        bool removed = false;
    };
    using Track = std::vector<std::unique_ptr<TrackEntry>>;  // [0] current, then the queue

    TrackEntry* NewEntry(int track, std::string_view animation, bool loop, const char* op);
    void Relink(Track& track);
    void Replace(Track& track, std::unique_ptr<TrackEntry> entry);
    void DropQueue(Track& track);
    void Advance(TrackEntry& entry, double amount);
    void Notify(Kind kind, TrackEntry* entry, const SkeletonEventDef* event = nullptr);
    void Drain();
    uint64_t AddListener(Kind kind, EntryListener onEntry, EventListener onEvent);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> retired_;  // freed once notifications are delivered
    std::vector<Note> notes_;
    std::vector<Listener> listeners_;
    uint64_t nextListenerId_ = 1;
    float timeScale_ = 1.f;
    bool draining_ = false;
    bool updating_ = false;
};

}  // namespace engine
