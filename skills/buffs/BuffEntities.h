#pragma once
// [SECTION] Buff entities
// One component per added buff on the unit's object, applying its buff to the unit's live sheet when
// the buff starts and taking exactly that back when it is released. Ratio entities read the base
// snapshot (BattleHero::BeginFightingAttribute), so ratio buffs never compound. No entity acts per
// frame except the recovery entity's heal routine.
//
// Every entity is destroyed when its buff is released (after its release there is nothing left for it
// to do), and with the unit's object otherwise.

#include "battle/effects/BaseEffect.h"
#include "battle/services/BuffBaseEntity.h"
#include "engine/core/Ref.h"
#include "skills/buffs/Buffs.h"

namespace Buff::Entity {

using namespace Buff::Basic;
using namespace Buff::Derived;
using namespace Buff::DeBuff;

// An entity has nothing to do per frame, so it stays out of the frame's update pass (disabled) and
// its buff skips UpdateAffect. (The recovery entity's heal steps are its UpdateAffect.)
template <class B>
class EntityOf : public BuffBaseEntity, public Interface::IBuffAffectObject<B> {
public:
    EntityOf() { SetEnabled(false); }
    void UpdateAffect(B& /*buff*/) final {}
    bool WantsUpdate() const final { return false; }
};

class AtkBuffEntity : public EntityOf<AtkBuff> {
public:
    void Affect(AtkBuff& buff) override;
    void DisableAffect(AtkBuff& buff) override;
};

class AtkRatioBuffEntity : public EntityOf<AtkRatioBuff> {
public:
    void Affect(AtkRatioBuff& buff) override;
    void DisableAffect(AtkRatioBuff& buff) override;
};

class AtkSpeedBuffEntity : public EntityOf<AtkSpeedBuff> {
public:
    void Affect(AtkSpeedBuff& buff) override;
    void DisableAffect(AtkSpeedBuff& buff) override;
};

class DefRatioBuffEntity : public EntityOf<DefRatioBuff> {
public:
    void Affect(DefRatioBuff& buff) override;
    void DisableAffect(DefRatioBuff& buff) override;
};

// The maximum grows by the percent of the base HP and the HP keeps its share of the maximum. A unit at
// maximum 0 keeps its HP as it is (no share to keep).
class HpBuffEntity : public EntityOf<HpBuff> {
public:
    void Affect(HpBuff& buff) override;
    void DisableAffect(HpBuff& buff) override;
};

class DamageUpEntity : public EntityOf<DamageUpBuff> {
public:
    void Affect(DamageUpBuff& buff) override;
    void DisableAffect(DamageUpBuff& buff) override;
};

class CritBuffEntity : public EntityOf<CritBuff> {
public:
    void Affect(CritBuff& buff) override;
    void DisableAffect(CritBuff& buff) override;
};

// The defence multiplier grows so that the unit takes 1 - p / 100 of the damage. p above MAX_PERCENT
// (where the share would reach nothing and the multiplier infinity) is taken as MAX_PERCENT, logged;
// a negative p raises the damage taken.
class DamageReduceEntity : public EntityOf<DamageReduceBuff> {
public:
    static constexpr float MAX_PERCENT = 95.f;
    void Affect(DamageReduceBuff& buff) override;
    void DisableAffect(DamageReduceBuff& buff) override;
};

class DeBuffReduceEntity : public EntityOf<DeBuffReduce> {
public:
    void Affect(DeBuffReduce& buff) override;
    void DisableAffect(DeBuffReduce& buff) override;
};

class DodgeBuffEntity : public EntityOf<DodgeBuff> {
public:
    void Affect(DodgeBuff& buff) override;
    void DisableAffect(DodgeBuff& buff) override;
};

class HasteBuffEntity : public EntityOf<HasteBuff> {
public:
    void Affect(HasteBuff& buff) override;
    void DisableAffect(HasteBuff& buff) override;
};

// The unit sleeps for the buff's time, with "Dizziness" over its head for as long.
class StunDeBuffEntity : public EntityOf<StunDeBuff> {
public:
    void Affect(StunDeBuff& buff) override;
    void DisableAffect(StunDeBuff& buff) override;
};

// The unit sleeps for the buff's time, with "sleep" at its centre (not attached) for as long.
class SleepDeBuffEntity : public EntityOf<SleepDeBuff> {
public:
    void Affect(SleepDeBuff& buff) override;
    void DisableAffect(SleepDeBuff& buff) override;
};

// Shows "frost_shield" on the unit while the shield lasts. The effect goes back to its pool at the
// release only while it is still this shield's: not parked, not handed to another holder since.
class ShieldBuffEntity : public EntityOf<ShieldBuff> {
public:
    engine::Ref<BaseEffect> effect;
    void Affect(ShieldBuff& buff) override;
    void DisableAffect(ShieldBuff& buff) override;
    bool OwnsEffect() const;

private:
    int effectIssue = -1;
};

class BoundCritBuffEntity : public EntityOf<BoundCritBuff> {
public:
    void Affect(BoundCritBuff& buff) override;
    void DisableAffect(BoundCritBuff& buff) override;
};

// Heals singleRecoveryValue = p / (2 x time) (timed) or p / uses (counted) at once and then every
// intervalTime of game time until the buff is released; a buff with no time or no uses left heals 0 a
// tick. The heal routine is the buff's own per-frame update (so it follows the time scale and stops the
// moment the buff is released); the entity needs no update of its own.
class RecoveryHpEntity : public BuffBaseEntity, public Interface::IBuffAffectObject<RecoveryHpBuff> {
public:
    static constexpr float intervalTime = 0.5f;
    int singleRecoveryValue = 0;
    RecoveryHpBuff* buff = nullptr;  // the buff healed for, while it lasts (it outlives this pointer)

    RecoveryHpEntity() { SetEnabled(false); }
    void Affect(RecoveryHpBuff& buff) override;
    void DisableAffect(RecoveryHpBuff& buff) override;
    void UpdateAffect(RecoveryHpBuff& buff) override;  // the heal routine's step

    int Ticks() const { return ticks; }

private:
    void Tick();
    float sinceTick = 0.f;  // game time since the last tick
    int ticks = 0;
};

}  // namespace Buff::Entity
