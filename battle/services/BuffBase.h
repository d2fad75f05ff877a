#pragma once
// [SECTION] Buff model base
// What every buff is, as the battle core sees it: a kind, a strength (`parameter`), a lifetime rule
// and its bookkeeping. A unit keeps its buffs in a BuffList and hands it to HandleBuffHelper every
// frame and on every hit. The buff engine (skills layer) derives the typed buffs from this class; the
// lifetime rules are here because the list update of every unit needs them.
//
// Lifetime: Permanent is ongoing for good; LimitTime while durationTime > 0 (counted down by Update
// in scaled time); LimitNumber while limitNumber > 0 (spent by TryExpendLimitNumber). Start marks
// it OnGoing, Release marks it Released; a released buff never starts again.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/HeroEnums.h"
#include "engine/core/Time.h"

enum class BuffType : int32_t {
    None = 0,
    Atk = 1,
    AtkRatio = 2,
    AtkSpeed = 3,
    DefRatio = 4,
    Hp = 5,
    DamageUp = 6,
    Crit = 7,
    DamageReduce = 8,
    DeBuffReduce = 9,
    Dodge = 10,
    Stun = 11,
    Sleep = 12,
    Firing = 13,  // no buff class, no entity
    Shield = 14,
    BoundCrit = 15,
    RecoveryHp = 16,
    Haste = 17,
};

enum class DurationType : int32_t { Permanent = 0, LimitTime = 1, LimitNumber = 2 };
enum class CumulativeType : int32_t { CanCumulative = 0, NotCumulative = 1 };
enum class ExpendType : int32_t { NoExpend = 0, ActiveAttackExpend = 1, PassiveDefendExpend = 2, AutoExpend = 3 };
enum class BuffActiveType : int32_t { Active = 0, Passive = 1 };
enum class BuffState : int32_t { OnGoing = 0, Released = 1 };
// BuffSeries (Buff, DeBuff) is the skill table's column (data/tables/HeroEnums.h); no buff reports one.

class IBuffAffectObject;

class BuffBase {
public:
    // The time constructor: limitNumber stays 0.
    BuffBase(float parameter, DurationType durationType, float durationTime)
        : durationType(durationType), parameter(parameter), durationTime(durationTime) {}
    // The count constructor: durationTime stays 0.
    BuffBase(float parameter, DurationType durationType, int limitNumber)
        : durationType(durationType), parameter(parameter), limitNumber(limitNumber) {}
    virtual ~BuffBase() = default;

    DurationType durationType = DurationType::Permanent;
    BuffState buffState = BuffState::OnGoing;
    float parameter = 0.f;
    float durationTime = 0.f;  // seconds left of a LimitTime buff
    float affectTime = 0.f;    // debuff bookkeeping (SetupDeBuffInfo); nothing reads it
    int limitNumber = 0;       // uses left of a LimitNumber buff
    int buffLayer = 0;         // stack layer; nothing reads it
    // Set by a typed buff once started when its Update does nothing while it is permanent (the base
    // lifetime and an entity with nothing to do each frame): the list update passes it over.
    bool idleWhilePermanent = false;

    virtual BuffType type() const = 0;
    virtual BuffActiveType ActiveType() const { return BuffActiveType::Passive; }
    virtual ::CumulativeType CumulativeType() const { return CumulativeType::CanCumulative; }
    virtual ::ExpendType ExpendType() const { return ExpendType::NoExpend; }
    virtual bool IsOnGoing() const {
        switch (durationType) {
            case DurationType::LimitNumber: return limitNumber > 0;
            case DurationType::LimitTime: return durationTime > 0.f;
            case DurationType::Permanent: break;
        }
        return true;
    }
    // The entity that applies this buff; the typed buffs keep it. The entity outlives the call only as
    // long as its unit's object.
    virtual void SetupOrigin(IBuffAffectObject* /*origin*/) {}
    virtual void Start() { buffState = BuffState::OnGoing; }
    virtual void Release() { buffState = BuffState::Released; }
    // Once per frame while ongoing: a timed buff counts down by the scaled frame time, then, still
    // ongoing, OnUpdate. One whose time ran out is released by the list's next update, not here.
    virtual void Update() {
        if (durationType == DurationType::LimitTime) durationTime -= engine::Time::DeltaTime();
        if (IsOnGoing()) OnUpdate();
    }

    bool IsReleased() const { return buffState == BuffState::Released; }
    void SetupDeBuffInfo(float time) { affectTime = time; }
    // Releases the buff when it is no longer ongoing (and not released yet).
    void TryRelease() {
        if (!IsReleased() && !IsOnGoing()) Release();
    }
    // Spends `num` uses of a LimitNumber buff and releases it the moment it runs out; other kinds
    // ignore the call.
    void TryExpendLimitNumber(int num) {
        if (durationType != DurationType::LimitNumber) return;
        const bool wasOnGoing = IsOnGoing();
        limitNumber -= num;
        if (wasOnGoing && !IsOnGoing() && !IsReleased()) Release();
    }

protected:
    virtual void OnUpdate() {}
};

using BuffList = std::vector<std::shared_ptr<BuffBase>>;

// The per-frame update of one unit's list, from its last entry to its first: an entry that is gone or
// released is removed; an ongoing one is updated; one that is no longer ongoing is released and removed.
// Removal from a unit's list happens only here (a hit may release a buff, never remove it). A release
// may touch the list, so the entry is looked up again before it is removed.
inline void UpdateBuffList(BuffList& buffs) {
    for (std::size_t i = buffs.size(); i-- > 0;) {
        if (i >= buffs.size()) continue;  // a release shortened the list
        BuffBase* buff = buffs[i].get();
        if (buff == nullptr || buff->IsReleased()) {
            buffs.erase(buffs.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (buff->idleWhilePermanent && buff->durationType == DurationType::Permanent) {
            continue;  // ongoing for good, and its Update would do nothing
        } else if (buff->IsOnGoing()) {
            buff->Update();
        } else {
            const std::shared_ptr<BuffBase> keep = buffs[i];
            keep->Release();
            const auto at = std::find(buffs.begin(), buffs.end(), keep);
            if (at != buffs.end()) buffs.erase(at);
        }
    }
}
