// HeroBase: the base behaviour of the state hooks.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>

#include "battle/anim/HeroAnimBase.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/HeroBase.h"
#include "battle/unit/IBattleField.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "battle/services/HeroStatusBar.h"

namespace {

// What a walk read of each opponent of one list in this frame: the next walk over the same list takes
// the position and edge radius from here while the list entry is the same object, no object was
// destroyed since and the opponent's world position was not worked out again (a move, a scale or a
// change above shows in its position version; a turn alone leaves the position as it was). The edge
// radius then is what EdgeRadius() would give (its frame cache holds while the scale and the parent
// stay), so the pick is the one of reading every opponent.
struct OpponentRead {
    HeroBase* unit = nullptr;  // null: gone when read (a gone object stays gone)
    const engine::Transform* transform = nullptr;
    uint64_t positionVersion = 0;
};

constexpr uint64_t UNREAD = UINT64_MAX;  // no object has this id

struct OpponentReads {
    const HeroList* list = nullptr;
    int frame = -1;
    uint64_t lifeChanges = 0;
    uint64_t watchedMoves = 0;  // engine::Transform::WatchedMoves() when the known reads were last checked
    // Per list entry: the object read (UNREAD before), and beside it what the walks compare, packed so
    // that a walk over a list runs through a few short arrays.
    std::vector<uint64_t> ids;
    std::vector<OpponentRead> reads;
    std::vector<uint8_t> present;  // the entry's unit was there when read
    std::vector<float> x, y, z, radius;

    void Reset(std::size_t size) {
        ids.assign(size, UNREAD);
        reads.assign(size, OpponentRead{});
        present.assign(size, 0);
        x.assign(size, 0.f);
        y.assign(size, 0.f);
        z.assign(size, 0.f);
        radius.assign(size, 0.f);
    }
    void Place(std::size_t i, int frame) {
        const OpponentRead& read = reads[i];
        const glm::vec3 p = read.transform->Position();
        x[i] = p.x;
        y[i] = p.y;
        z[i] = p.z;
        radius[i] = read.unit->EdgeRadiusInFrame(frame);
    }
};

struct OpponentReadCache {
    std::array<OpponentReads, 4> lists;
    std::size_t next = 0;
};

// The reads of `list` in this frame (empty when none are kept or they may be stale).
OpponentReads& ReadsFor(const HeroList& list, int frame) {
    static engine::ProcessLocal<OpponentReadCache> cache("HeroBase.opponentReads");
    const uint64_t lifeChanges = engine::detail::objectLifeChanges;
    OpponentReads* found = nullptr;
    for (OpponentReads& reads : cache->lists) {
        if (reads.list == &list) found = &reads;
    }
    if (found == nullptr) {
        found = &cache->lists[cache->next];
        cache->next = (cache->next + 1) % cache->lists.size();
        found->list = &list;
        found->frame = -1;
    }
    if (found->frame != frame || found->lifeChanges != lifeChanges || found->ids.size() != list.size()) {
        found->frame = frame;
        found->lifeChanges = lifeChanges;
        found->Reset(list.size());
    }
    return *found;
}

// The candidate with the smallest distance; ties keep the earlier one. Gone entries are skipped.
// Every unit looking for a target walks every opponent each frame: the walk takes what it can from the
// frame's earlier reads (above) and passes over, without the square root and divisions of the edge
// distance, an opponent whose centre is so far that its edge distance is surely larger than the best so
// far. It starts from the entry the walker picked last time (`hint`), mostly the nearest again, so that
// nearly every other one is passed over at once; ties go by list order, so the pick is the one of
// measuring every entry afresh in order. `hint` gets the index picked.
HeroBase* Nearest(const HeroBase& from, const HeroList& candidates, float* distance, std::size_t& hint) {
    const glm::vec3 origin = from.GetTransform().Position();
    const int frame = engine::Time::FrameCount();
    OpponentReads& cached = ReadsFor(candidates, frame);
    const std::size_t count = candidates.size();

    // Every entry read or checked first (all in this walk, as a walk in list order would).
    // No watched unit moved since the known reads were checked: they hold without a look at each one.
    const uint64_t moves = engine::Transform::WatchedMoves();
    const bool nobodyMoved = cached.watchedMoves == moves;
    cached.watchedMoves = moves;
    const engine::Ref<HeroBase>* entries = candidates.data();
    uint64_t* ids = cached.ids.data();
    uint64_t changedEntries = 0;  // nonzero when an entry is not the object read for it
    for (std::size_t i = 0; i < count; ++i) changedEntries |= ids[i] ^ entries[i].Id();
    for (std::size_t i = 0; (changedEntries != 0 || !nobodyMoved) && i < count; ++i) {
        OpponentRead& read = cached.reads[i];
        if (ids[i] != entries[i].Id()) {
            ids[i] = entries[i].Id();
            read = OpponentRead{};
            read.unit = entries[i].Get();
            cached.present[i] = read.unit != nullptr;
            if (read.unit != nullptr) {
                read.transform = &read.unit->GetSceneObject()->GetTransform();
                read.transform->WatchPosition();
                read.positionVersion = read.transform->PositionVersion();
                cached.Place(i, frame);
            }
        } else if (!nobodyMoved && read.unit != nullptr &&
                   read.transform->PositionVersion() != read.positionVersion) {
            read.positionVersion = read.transform->PositionVersion();
            cached.Place(i, frame);
        }
    }

    const uint8_t* present = cached.present.data();
    const float* xs = cached.x.data();
    const float* ys = cached.y.data();
    const float* zs = cached.z.data();
    const float* radii = cached.radius.data();
    std::size_t best = SIZE_MAX;
    float bestDistance = 0.f;
    float bestRoot = 0.f;    // sqrt(bestDistance)
    bool unordered = false;  // a distance that compares with nothing (NaN): only the plain walk is sure
    const auto consider = [&](std::size_t i) {
        if (present[i] == 0) return;
        const float radius = radii[i];
        if (best != SIZE_MAX) {
            // The edge distance is at least the ground distance to the centre less the radius (the
            // edge lies along the full 3-D direction, whose ground part is no longer than it). With a
            // margin far above the rounding of either side, a centre beyond the best distance plus the
            // radius cannot come out smaller or equal.
            const float dx = xs[i] - origin.x;
            const float dz = zs[i] - origin.z;
            const float ground = dx * dx + dz * dz;
            const float reach = (bestRoot + std::max(radius, 0.f)) * 1.0001f + 1e-18f;
            if (ground > reach * reach) return;
        }
        const float d = HeroBase::EdgeDistancePow2(origin, glm::vec3(xs[i], ys[i], zs[i]), radius);
        if (std::isnan(d)) unordered = true;
        if (best == SIZE_MAX || d < bestDistance || (d == bestDistance && i < best)) {
            best = i;
            bestDistance = d;
            bestRoot = std::sqrt(d);
        }
    };
    const std::size_t first = hint < count ? hint : count;
    if (first < count) consider(first);
    for (std::size_t i = 0; i < count; ++i) {
        if (i != first) consider(i);
    }
    if (unordered && first < count) {
        best = SIZE_MAX;  // again in list order, as a NaN first met stays the pick
        for (std::size_t i = 0; i < count; ++i) consider(i);
    }
    hint = best;
    if (distance != nullptr) *distance = bestDistance;
    return best != SIZE_MAX ? cached.reads[best].unit : nullptr;
}

}  // namespace

float HeroBase::EdgeRadiusInFrame(int frame) const {
    // EdgeRadius() with the transform and its parent read through the object (inline here).
    const engine::SceneObject* object = GetSceneObject();
    const engine::Transform& transform = object->GetTransform();
    const engine::SceneObject* parentObject = object->Parent();
    const engine::Transform* parent = parentObject != nullptr ? &parentObject->GetTransform() : nullptr;
    const EdgeRadiusCache& cache = edgeRadiusCache;
    return cache.frame == frame && cache.localScaleX == transform.LocalScale().x && cache.parent == parent
               ? cache.value
               : RefreshEdgeRadius();
}

void HeroBase::Approach(engine::Transform* point) {
    if (engine::SpriteRenderer* light = heroLightBg.Get()) {
        light->GetSceneObject()->SetActive(false);
        engine::SceneObject* shadow = light->GetSceneObject()->Parent();
        if (auto* shadowSprite = shadow != nullptr ? shadow->GetComponent<engine::SpriteRenderer>() : nullptr) {
            shadowSprite->SetEnabled(true);
        }
    }
    moveTarget = nullptr;
    enemy = nullptr;
    SetState(ERoleState::Approach);
    if (engine::NavMeshAgent* navAgent = agent.Get()) navAgent->SetEnabled(true);
    OnApproachStart(point);
    ApplyHaste();
    if (HeroStatusBar* bar = heroStatusBar.Get()) bar->HideLevelInfo();
}

void HeroBase::OnApproachStart(engine::Transform* /*point*/) {
    if (HeroAnimBase* wrapper = Anim()) wrapper->Approach();
    Towards();
}

void HeroBase::OnApproaching() {
    engine::Transform* target = moveTarget.Get();
    if (target != nullptr && glm::distance(target->Position(), GetTransform().Position()) >= 0.1f) return;
    moveTarget = nullptr;
    SetState(ERoleState::FindTarget);
}

void HeroBase::OnStartFindTarget() {
    if (HeroAnimBase* wrapper = Anim()) wrapper->Idle();
}

void HeroBase::OnFindTarget() {
    HeroList soldiers;
    const HeroList& candidates = AllEnemyView(soldiers);
    float distance = 0.f;
    HeroBase* nearest = Nearest(*this, candidates, &distance, nearestHint);
    if (nearest == nullptr) return;  // nobody left: stay as we are
    enemy = nearest;
    if (!InAttackRange(distance)) {
        moveTarget = &nearest->GetTransform();
        SetState(ERoleState::Moving);
    } else if (m_state != ERoleState::Attacking) {
        SetState(ERoleState::Attacking);
    }
    Towards();
}

void HeroBase::OnStartMove() {
    if (HeroAnimBase* wrapper = Anim()) wrapper->Run();
}

void HeroBase::OnMoving() {
    Towards();
    HeroBase* target = enemy.Get();
    if (target != nullptr && target->State() != ERoleState::Die) {
        const float range = battleHero ? battleHero->AtkRange : 0.f;
        if (Dis_Pow2(*target) < range * range) {
            moveTarget = nullptr;
            SetState(ERoleState::Attacking);
        } else {
            OnFindTarget();
        }
        return;
    }
    moveTarget = nullptr;
    SetState(ERoleState::FindTarget);
}

void HeroBase::OnAttackEnter() {
    if (HeroAnimBase* wrapper = Anim()) wrapper->Attack();
    Towards();
}

void HeroBase::OnAttacking() {
    HeroBase* target = enemy.Get();
    if (target == nullptr || !CanGetHit(target)) {
        moveTarget = nullptr;
        enemy = nullptr;
        SetState(ERoleState::FindTarget);
    }
}

void HeroBase::OnAttackLoopPoint() {
    HeroBase* target = enemy.Get();
    if (target != nullptr && InRange(*target)) {
        AddEnergy(0);
        OnFindTarget();
        HandleSkills();
        return;
    }
    moveTarget = nullptr;
    enemy = nullptr;
    SetState(ERoleState::FindTarget);
}

void HeroBase::OnWining() {
    if (HeroAnimBase* wrapper = Anim()) wrapper->Win();
    SetState(ERoleState::End);
    Towards();
}

void HeroBase::OnLoser() {
    if (HeroAnimBase* wrapper = Anim()) wrapper->Loser();
    SetState(ERoleState::End);
    Towards();
}

void HeroBase::OnDie() {
    if (HeroAnimBase* wrapper = Anim()) wrapper->Die();
    const bool firstDeath = deathReports == 0;
    if (firstDeath) {
        // Reported and destroyed once, however often the state is set to Die again.
        ++deathReports;
        if (IBattleField* field = Field()) field->OnDie(this, IsEnemy());
    }
    SetState(ERoleState::End);
    if (HeroStatusBar* bar = heroStatusBar.Get()) bar->Hide();
    if (firstDeath) engine::SceneObject::Destroy(GetSceneObject(), 1.f);
}

void HeroBase::OnLocation() {
    moveTarget = &GetTransform();
    if (engine::NavMeshAgent* navAgent = agent.Get()) {
        navAgent->SetDestination(locationPosition);
        if (battleHero) navAgent->SetSpeed(battleHero->MoveSpeed);
        if (navAgent->IsStopped()) navAgent->SetIsStopped(false);
    }
    if (HeroAnimBase* wrapper = Anim()) wrapper->Run();
}

void HeroBase::OnLocationIng() {
    if (glm::distance(GetTransform().Position(), locationPosition) <= 3.f) {
        moveTarget = nullptr;
        SetState(ERoleState::FindTarget);
    }
}
