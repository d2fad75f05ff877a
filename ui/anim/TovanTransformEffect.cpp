/*
 * Merges the enabled effect lists into one sorted line and plays it group by group, driven by the
 * effects' own end events rather than an update loop. PlayEffect builds the line with Awakes and
 * starts the first group; Continue hangs a listener on one member, whose end starts the group at
 * index_ or, past the end of the line, calls AftorPlaying, which may replay. Starting and stopping
 * both raise play_, so a listener or routine holding an older number gives up. index_ and
 * nowIndex_ are positions in m_mainLine_ and depend on its sort direction.
 */
#include "ui/anim/TovanTransformEffect.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

// [SECTION] The main line

bool TovanTransformEffect::HasEnum(EffectElement value, EffectElement flag) {
    const int v = static_cast<int>(value);
    // Everything takes any flag; other values at or below zero take none. The flag must be a
    // single bit: a value of 5 takes Move (1) and Scale (4), but not Rotation (2).
    if (v == -1) return true;
    if (v <= 0) return false;
    for (int bit = 1 << 30; bit > 0; bit >>= 1) {
        if ((v & bit) != 0 && static_cast<int>(flag) == bit) return true;
    }
    return false;
}

void TovanTransformEffect::Awakes(bool positive) {
    m_mainLine_.clear();
    const auto take = [this](auto& list, EffectElement flag) {
        if (!HasEnum(effectElement, flag)) return;
        for (auto& effect : list) {
            if (effect) m_mainLine_.push_back(effect);
        }
    };
    take(m_scaleEffects, EffectElement::Scale);
    take(m_moveEffects, EffectElement::Move);
    take(m_rotationEffects, EffectElement::Rotation);
    take(m_waitEffects, EffectElement::Wait);
    take(m_colorEffects, EffectElement::Color);
    // Stable, so effects with equal numbers keep the order they were taken in, scale first and
    // colour last, in both directions.
    std::stable_sort(m_mainLine_.begin(), m_mainLine_.end(), [positive](const auto& a, const auto& b) {
        return positive ? a->m_ID < b->m_ID : a->m_ID > b->m_ID;
    });
    nowIndex_.clear();
}

bool TovanTransformEffect::HasRepeatID() {
    // Sorting brings equal numbers side by side. The rebuild keeps the direction of a running
    // play, so index_ still points at the same effect while the lists are unchanged.
    Awakes(!(isplaying_ && inverted_));
    for (std::size_t i = 1; i < m_mainLine_.size(); ++i) {
        if (m_mainLine_[i - 1]->m_ID == m_mainLine_[i]->m_ID) return true;
    }
    return false;
}

// [SECTION] Play

void TovanTransformEffect::PlayEffect(bool inverted) {
    if (isplaying_) return;
    inverted_ = inverted;
    Awakes(!inverted);
    // Set before the events are invoked, so a listener that calls PlayEffect here is ignored.
    isplaying_ = true;
    ++play_;
    playStartFrame_ = engine::Time::FrameCount();
    if (!inverted || InvertedABEvent) {
        if (ins_beforePlayingTheEffectEvent) beforePlayingEvent.Invoke();
    } else if (ins_afterPlayingTheEffectEvent) {
        aftorPlayingEvent.Invoke();
    }
    index_ = 0;
    if (inverted) {
        PlayInvertedEffect();
    } else {
        PlayNormalEffect();
    }
}

void TovanTransformEffect::Continue(Effect& designated, uint64_t play, bool forward) {
    // Run-time listeners go; the template's own stay. Attached before the group starts, so a group that
    // ends within its start still leads on.
    designated.nextEffectEvent.RemoveAllListeners();
    engine::Ref<TovanTransformEffect> self(this);
    designated.nextEffectEvent.AddListener([self, play, forward] {
        TovanTransformEffect* player = self.Get();
        if (player == nullptr || player->play_ != play || !player->isplaying_) return;  // stopped since
        // index_ was moved past the group before the group started, so reaching the size means the
        // last group has led on.
        if (player->index_ < int(player->m_mainLine_.size())) {
            if (forward) {
                player->PlayNormalEffect();
            } else {
                player->PlayInvertedEffect();
            }
        } else {
            player->AftorPlaying();
        }
    });
}

void TovanTransformEffect::PlayNormalEffect() {
    const int size = int(m_mainLine_.size());
    if (index_ >= size) return;
    std::vector<int> group{index_};
    // Flags off, on, off, on give the groups {0, 1} and {2, 3}; the leader's own flag is not
    // looked at. Only the leader's end is waited for, so a longer member can still run when the
    // next group starts.
    for (int i = index_ + 1; i < size && m_mainLine_[std::size_t(i)]->PlayAtSameTimeAsBeforeAnim; ++i) group.push_back(i);
    nowIndex_ = group;
    index_ = group.back() + 1;
    const uint64_t play = play_;
    // Holds the effects themselves, since a listener that runs during the start can rebuild
    // m_mainLine_.
    std::vector<std::shared_ptr<Effect>> members;
    for (int i : group) members.push_back(m_mainLine_[std::size_t(i)]);
    Continue(*members.front(), play, true);
    for (const auto& effect : members) {
        if (play_ != play || !isplaying_) return;  // an earlier member's end stopped or finished the play
        effect->PlayEffect(*this, false);
    }
}

void TovanTransformEffect::PlayInvertedEffect() {
    const int size = int(m_mainLine_.size());
    if (index_ >= size) return;
    std::vector<int> group;
    // In descending order flagged members come before their leader: flags on, off, on, off give
    // {0, 1} and {2, 3}. The leader closes the group, and its end leads on.
    int i = index_;
    while (i < size && m_mainLine_[std::size_t(i)]->PlayAtSameTimeAsBeforeAnim) group.push_back(i++);
    if (i < size) group.push_back(i++);
    nowIndex_ = group;
    index_ = i;
    Continue(*m_mainLine_[std::size_t(group.back())], play_, false);
    StartRoutine(WaitDeltaT(group, play_), "TovanTransformEffect.inverted");
}

engine::Routine TovanTransformEffect::WaitDeltaT(std::vector<int> members, uint64_t play) {
    std::vector<std::shared_ptr<Effect>> effects;
    for (int i : members) effects.push_back(m_mainLine_[std::size_t(i)]);
    const float dt = engine::Time::DeltaTime();
    std::stable_sort(effects.begin(), effects.end(),
                     [dt](const auto& a, const auto& b) { return a->GetTime(dt) > b->GetTime(dt); });
    for (std::size_t k = 0; k < effects.size(); ++k) {
        if (play_ != play || !isplaying_) co_return;
        effects[k]->PlayEffect(*this, true);
        if (k + 1 < effects.size()) {
            const float now = engine::Time::DeltaTime();
            // Estimates of 1, 0.6 and 0.2 s start at about 0, 0.4 and 0.8 s, so all three end near
            // 1 s.
            const float wait = effects[k]->GetTime(now) - effects[k + 1]->GetTime(now);
            if (wait > 0.f) co_await engine::WaitSeconds{wait};
        }
    }
}

void TovanTransformEffect::AftorPlaying() {
    if (!inverted_ || InvertedABEvent) {
        if (ins_afterPlayingTheEffectEvent) aftorPlayingEvent.Invoke();
    } else if (ins_beforePlayingTheEffectEvent) {
        beforePlayingEvent.Invoke();
    }
    // Cleared before a replay, because PlayEffect ignores calls while it is set.
    isplaying_ = false;
    index_ = 0;
    if (loop == EffectLoopType::None) return;
    // Ping_Pang turns round after a play, while Loop takes InvertedByAutoPlay whatever direction
    // the last play had.
    const bool next = loop == EffectLoopType::Ping_Pang ? !inverted_ : InvertedByAutoPlay;
    if (engine::Time::FrameCount() != playStartFrame_) {
        PlayEffect(next);
        return;
    }
    // The play ended in the frame it began (a line of zero-length effects): the replay waits a frame,
    // so a loop never recurses within one frame.
    if (!IsActiveAndEnabled()) return;
    engine::Ref<TovanTransformEffect> self(this);
    const uint64_t play = play_;
    // The lambda captures nothing because it is a temporary; the coroutine keeps its own copies of
    // the parameters across the wait.
    StartRoutine([](engine::Ref<TovanTransformEffect> player, uint64_t expected, bool direction) -> engine::Routine {
        co_await engine::WaitNextFrame{};
        if (TovanTransformEffect* p = player.Get(); p != nullptr && p->play_ == expected) p->PlayEffect(direction);
    }(self, play, next), "TovanTransformEffect.replay");
}

void TovanTransformEffect::Stop() {
    StopAllRoutines();
    isplaying_ = false;
    index_ = 0;
    ++play_;
}

void TovanTransformEffect::StopAndToEnd() {
    if (!isplaying_) return;
    StopAllRoutines();
    // Only the group started last is moved to its end, which is progress 1 even in an inverted
    // play. No end event or loop follows.
    for (int i : nowIndex_) {
        if (i >= 0 && i < int(m_mainLine_.size())) m_mainLine_[std::size_t(i)]->ToEnd();
    }
    isplaying_ = false;
    index_ = 0;
    ++play_;
}

void TovanTransformEffect::_________Before(int i) {
    if (i == -1) {
        LOG_INFO(" - Before");
    } else if (i >= 0 && i < int(m_mainLine_.size())) {
        LOG_INFO(m_mainLine_[std::size_t(i)]->m_ID, " - ", m_mainLine_[std::size_t(i)]->m_Name, " - Before");
    }
}

void TovanTransformEffect::_________After(int i) {
    if (i == -1) {
        LOG_INFO(" - After");
    } else if (i >= 0 && i < int(m_mainLine_.size())) {
        LOG_INFO(m_mainLine_[std::size_t(i)]->m_ID, " - ", m_mainLine_[std::size_t(i)]->m_Name, " - After");
    }
}

// [SECTION] Engine moments

void TovanTransformEffect::Start() {
    if (m_playIsOnAwake_) PlayEffect(InvertedByAutoPlay);
}

void TovanTransformEffect::OnEnable() {
    if (m_playIsOnEnable_) PlayEffect(InvertedByAutoPlay);
}

// Stop also clears isplaying_; without that, PlayEffect would be ignored after the next enable.
void TovanTransformEffect::OnDisable() { Stop(); }
