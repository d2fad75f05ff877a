#include "engine/anim/AnimationState.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TrackEntry::AnimationTime() const {
    double duration = animation_->duration;
    if (duration <= 0.0) return 0.f;
    if (!loop_ && trackTime_ >= PassEnd()) return static_cast<float>(duration);
    return static_cast<float>(std::fmod(trackTime_, duration));
}

void TrackEntry::SetLoop(bool loop) {
    double duration = animation_->duration;
    if (loop_ && !loop) endPass_ = duration > 0.0 ? std::floor(trackTime_ / duration) : 0.0;
    loop_ = loop;
}

bool TrackEntry::IsComplete() const {
    return trackTime_ >= (loop_ ? static_cast<double>(animation_->duration) : PassEnd());
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::~AnimationState() = default;

// [SECTION] Tracks

TrackEntry* AnimationState::NewEntry(int track, std::string_view animation, bool loop, const char* op) {
    if (track < 0 || track >= MAX_TRACKS) {
        LOG_ERROR("AnimationState.", op, ": track ", track, " is outside [0, ", MAX_TRACKS, ")");
        return nullptr;
    }
    const SkeletonAnimationDef* def = data_ ? data_->FindAnimation(animation) : nullptr;
    if (!def) {
        LOG_ERROR("AnimationState.", op, ": animation '", animation, "' not found in skeleton '",
                  data_ ? data_->Name() : std::string("(none)"), "'");
        return nullptr;
    }
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
    auto* entry = new TrackEntry();
    entry->animation_ = def;
    entry->trackIndex_ = track;
    entry->loop_ = loop;
    return entry;
}

void AnimationState::Relink(Track& track) {
    for (std::size_t i = 0; i < track.size(); ++i)
        track[i]->next_ = i + 1 < track.size() ? track[i + 1].get() : nullptr;
}

void AnimationState::DropQueue(Track& track) {
    while (track.size() > 1) {
        retired_.push_back(std::move(track.back()));
        track.pop_back();
    }
    Relink(track);
}

// Puts `entry` in place of the current entry: Interrupt (old), Start (new), End (old).
void AnimationState::Replace(Track& track, std::unique_ptr<TrackEntry> entry) {
    TrackEntry* added = entry.get();
    added->started_ = true;
    if (track.empty()) {
        track.push_back(std::move(entry));
        Relink(track);
        Notify(Kind::Start, added);
        return;
    }
    TrackEntry* old = track.front().get();
    Notify(Kind::Interrupt, old);
    retired_.push_back(std::move(track.front()));
    track.front() = std::move(entry);
    Relink(track);
    Notify(Kind::Start, added);
    Notify(Kind::End, old);
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
    std::unique_ptr<TrackEntry> entry(NewEntry(track, animation, loop, "SetAnimation"));
    if (!entry) return nullptr;
    TrackEntry* result = entry.get();
    Track& t = tracks_[track];
    DropQueue(t);
    Replace(t, std::move(entry));
    Drain();
    return result;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    std::unique_ptr<TrackEntry> entry(NewEntry(track, animation, loop, "AddAnimation"));
    if (!entry) return nullptr;
    TrackEntry* result = entry.get();
    Track& t = tracks_[track];
    if (t.empty()) {
        entry->delay_ = std::max(0.f, delay);
        Replace(t, std::move(entry));
        Drain();
        return result;
    }
    if (delay <= 0.f) {
        // When the entry before it completes: its next pass end if looping, else its end.
        const TrackEntry& last = *t.back();
        double duration = last.animation_->duration;
        double complete = last.trackTime_;
        if (duration > 0.0) {
            if (last.loop_)
                complete = duration * (1.0 + std::floor(last.trackTime_ / duration));
            else if (last.trackTime_ < last.PassEnd())
                complete = last.PassEnd();
        }
        entry->delay_ = std::max(0.0, delay + complete);
    } else {
        entry->delay_ = delay;
    }
    t.push_back(std::move(entry));
    Relink(t);
    return result;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size()) || tracks_[track].empty()) return nullptr;
    return tracks_[track].front().get();
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size()) || tracks_[track].empty()) return;
    Track& t = tracks_[track];
    DropQueue(t);
    TrackEntry* old = t.front().get();
    retired_.push_back(std::move(t.front()));
    t.clear();
    Notify(Kind::End, old);
    Drain();
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

// [SECTION] Update

void AnimationState::Update(float dt) {
    if (updating_) {
        LOG_ERROR("AnimationState.Update: called again from inside an update; ignored");
        return;
    }
    updating_ = true;
    double delta = dt > 0.f && timeScale_ > 0.f ? static_cast<double>(dt) * timeScale_ : 0.0;
    // Tracks added by listeners during this update start playing at the next one.
    const std::size_t trackCount = tracks_.size();
    for (std::size_t i = 0; i < trackCount; ++i) {
        Track& track = tracks_[i];
        if (track.empty()) continue;
        TrackEntry* current = track.front().get();
        double stateTime = delta;
        if (current->delay_ > 0.0) {
            current->delay_ -= stateTime;
            if (current->delay_ > 0.0) continue;
            stateTime = -current->delay_;
            current->delay_ = 0.0;
        }
        while (true) {
            double scale = std::max(0.f, current->timeScale_);
            double amount = stateTime * scale;
            TrackEntry* next = track.size() > 1 ? track[1].get() : nullptr;
            if (next && current->trackTime_ + amount >= next->delay_) {
                double part = std::max(0.0, next->delay_ - current->trackTime_);
                Advance(*current, part);
                stateTime = scale > 0.0 ? (amount - part) / scale : 0.0;
                next->delay_ = 0.0;
                std::unique_ptr<TrackEntry> taken = std::move(track[1]);
                track.erase(track.begin() + 1);
                Replace(track, std::move(taken));
                current = next;
                continue;
            }
            Advance(*current, amount);
            break;
        }
    }
    Drain();
    updating_ = false;
}

// Plays `amount` seconds of track time, raising events and completions pass by pass. A
// non-looping entry plays up to its pass end and then holds.
void AnimationState::Advance(TrackEntry& entry, double amount) {
    const SkeletonAnimationDef& a = *entry.animation_;
    const double from = entry.trackTime_;
    const double to = from + amount;
    const bool inclusive = entry.fresh_;
    entry.fresh_ = false;
    entry.trackTime_ = to;
    const double duration = a.duration;
    if (duration <= 0.0) {
        if (!inclusive) return;
        for (const SkeletonEventDef& e : a.events) Notify(Kind::Event, &entry, &e);
        Notify(Kind::Complete, &entry);
        return;
    }
    const double hi = entry.loop_ ? to : std::min(to, entry.PassEnd());
    if (hi < from) return;
    // One pass more on each side than the division says, so rounding never skips a pass; the
    // window tests keep each event and completion to the one update that crosses it.
    double lastPass = std::floor(hi / duration) + 1.0;
    if (!entry.loop_) lastPass = std::min(lastPass, entry.endPass_);
    for (double pass = std::max(0.0, std::floor(from / duration) - 1.0); pass <= lastPass; pass += 1.0) {
        for (const SkeletonEventDef& e : a.events) {
            double at = pass * duration + e.time;
            if (at > hi) break;
            if (at > from || (inclusive && at == from)) Notify(Kind::Event, &entry, &e);
        }
        double end = (pass + 1.0) * duration;
        if (end <= hi && end > from) Notify(Kind::Complete, &entry);
    }
}

// [SECTION] Notifications

void AnimationState::Notify(Kind kind, TrackEntry* entry, const SkeletonEventDef* event) {
    notes_.push_back({kind, entry, event});
}

void AnimationState::Drain() {
    if (draining_) return;
    draining_ = true;
    for (std::size_t n = 0; n < notes_.size(); ++n) {
        Note note = notes_[n];
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (listeners_[i].removed || listeners_[i].kind != note.kind) continue;
            if (note.kind == Kind::Event) {
                EventListener call = listeners_[i].onEvent;  // the list may change during the call
                call(*note.entry, SkeletonEvent{note.event});
            } else {
                EntryListener call = listeners_[i].onEntry;
                call(*note.entry);
            }
        }
    }
    notes_.clear();
    retired_.clear();
    std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
    draining_ = false;
}

uint64_t AnimationState::AddListener(Kind kind, EntryListener onEntry, EventListener onEvent) {
    if (!onEntry && !onEvent) {
        LOG_WARN("AnimationState: an empty listener is ignored");
        return 0;
    }
    uint64_t id = nextListenerId_++;
    listeners_.push_back({id, kind, std::move(onEntry), std::move(onEvent)});
    return id;
}

uint64_t AnimationState::AddStartListener(EntryListener listener) {
    return AddListener(Kind::Start, std::move(listener), nullptr);
}
uint64_t AnimationState::AddInterruptListener(EntryListener listener) {
    return AddListener(Kind::Interrupt, std::move(listener), nullptr);
}
uint64_t AnimationState::AddEndListener(EntryListener listener) {
    return AddListener(Kind::End, std::move(listener), nullptr);
}
uint64_t AnimationState::AddCompleteListener(EntryListener listener) {
    return AddListener(Kind::Complete, std::move(listener), nullptr);
}
uint64_t AnimationState::AddEventListener(EventListener listener) {
    return AddListener(Kind::Event, nullptr, std::move(listener));
}

void AnimationState::RemoveListener(uint64_t id) {
    for (Listener& l : listeners_)
        if (l.id == id) l.removed = true;
    if (!draining_) std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
}

}  // namespace engine
