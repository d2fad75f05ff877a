#pragma once
// [SECTION] The buff classes
// One class per buff kind. Each is a separate entry in a unit's list with its own entity and lifetime
// (every class stacks). Constructors: (parameter, durationType, float durationTime) for time and
// (parameter, durationType, int limitNumber) for count; the one that does not fit the durationType
// makes a buff that ends on its first update. Write the time as a float literal (20.f): an int picks
// the count constructor where a class has both.
//
// What `parameter` means: attack points (AtkBuff), percent of the base attack (AtkRatioBuff),
// attack-speed points, percent of the base defence (DefRatioBuff), percent of the base HP added to the
// maximum (HpBuff), percent added to the damage multiplier, crit-rating points, percent of incoming
// damage removed (DamageReduceBuff), percent a debuff is weakened, dodge points, nothing (stun, sleep:
// durationTime is the length; BoundCritBuff: `number` is how many hits it makes critical), the points
// a shield still absorbs, the total HP a recovery buff restores over its ticks, haste points.

#include "battle/combat/CombatFormula.h"
#include "skills/buffs/BuffBaseT.h"

namespace Buff::Basic {

class AtkBuff : public BuffBase<AtkBuff> {
public:
    AtkBuff(float parameter, DurationType durationType, float durationTime)
        : BuffBase(parameter, durationType, durationTime) {}
    BuffType type() const override { return BuffType::Atk; }
};

class DamageReduceBuff : public BuffBase<DamageReduceBuff> {
public:
    DamageReduceBuff(float parameter, DurationType durationType, float durationTime)
        : BuffBase(parameter, durationType, durationTime) {}
    BuffType type() const override { return BuffType::DamageReduce; }
};

}  // namespace Buff::Basic

namespace Buff::Derived {

using Basic::BuffBase;
using Basic::LimitNumberBuffBase;

// The classes built only with the time constructor.
#define IDLEHERO_TIME_BUFF(Name, Kind, Active)                                          \
    class Name : public BuffBase<Name> {                                                \
    public:                                                                             \
        Name(float parameter, DurationType durationType, float durationTime)            \
            : BuffBase(parameter, durationType, durationTime) {}                        \
        BuffType type() const override { return BuffType::Kind; }                       \
        BuffActiveType ActiveType() const override { return BuffActiveType::Active; }   \
    };

IDLEHERO_TIME_BUFF(AtkRatioBuff, AtkRatio, Passive)
IDLEHERO_TIME_BUFF(DefRatioBuff, DefRatio, Active)
IDLEHERO_TIME_BUFF(HpBuff, Hp, Passive)
IDLEHERO_TIME_BUFF(DamageUpBuff, DamageUp, Passive)
IDLEHERO_TIME_BUFF(CritBuff, Crit, Passive)
IDLEHERO_TIME_BUFF(DodgeBuff, Dodge, Passive)
IDLEHERO_TIME_BUFF(SleepDeBuff, Sleep, Active)

#undef IDLEHERO_TIME_BUFF

class DeBuffReduce : public BuffBase<DeBuffReduce>, public Interface::IResistBuffEntity {
public:
    DeBuffReduce(float parameter, DurationType durationType, float durationTime)
        : BuffBase(parameter, durationType, durationTime) {}
    BuffType type() const override { return BuffType::DeBuffReduce; }
    // Weakens `buff` by this buff's percent: its parameter and its time. Nothing in play calls it.
    ::BuffBase& GetResistBuffResult(::BuffBase& buff) override {
        const float r = parameter / 100.f;
        buff.parameter *= 1.f - r;
        buff.durationTime *= 1.f - r;
        return buff;
    }
};

class ShieldBuff : public BuffBase<ShieldBuff>, public Interface::IHandleLogicAtDefend {
public:
    ShieldBuff(float parameter, DurationType durationType, float durationTime)
        : BuffBase(parameter, durationType, durationTime) {}
    BuffType type() const override { return BuffType::Shield; }
    BuffActiveType ActiveType() const override { return BuffActiveType::Active; }
    ::ExpendType ExpendType() const override { return ExpendType::PassiveDefendExpend; }
    // Soaks the hit with the points left; a hit larger than them passes the rest and breaks the shield.
    DamageResult& HandleDamageResult(DamageResult& result) override {
        if (parameter >= result.damageValue) {
            parameter -= result.damageValue;
            result.damageValue = 0.f;
            return result;
        }
        result.damageValue -= parameter;
        parameter = 0.f;
        durationTime = 0.f;
        TryRelease();
        return result;
    }
};

class BoundCritBuff : public LimitNumberBuffBase<BoundCritBuff>, public Interface::IHandleLogicAtAttack {
public:
    BoundCritBuff(float parameter, int number) : LimitNumberBuffBase(parameter, number) {}
    BuffType type() const override { return BuffType::BoundCrit; }
    BuffActiveType ActiveType() const override { return BuffActiveType::Active; }
    ::ExpendType ExpendType() const override { return ExpendType::ActiveAttackExpend; }
    // A hit that is not critical becomes critical at twice its value.
    DamageResult& HandleDamageResult(DamageResult& result) override {
        if (!result.isCritical) {
            result.isCritical = true;
            result.damageValue = CombatFormula::CalculateCriticalDamage(result.damageValue);
        }
        return result;
    }
};

class RecoveryHpBuff : public BuffBase<RecoveryHpBuff> {
public:
    RecoveryHpBuff(float parameter, DurationType durationType, float durationTime)
        : BuffBase(parameter, durationType, durationTime) {}
    RecoveryHpBuff(float parameter, DurationType durationType, int limitNumber)
        : BuffBase(parameter, durationType, limitNumber) {}
    BuffType type() const override { return BuffType::RecoveryHp; }
    ::ExpendType ExpendType() const override { return ExpendType::AutoExpend; }
};

class HasteBuff : public BuffBase<HasteBuff> {
public:
    HasteBuff(float parameter, DurationType durationType, float durationTime)
        : BuffBase(parameter, durationType, durationTime) {}
    HasteBuff(float parameter, DurationType durationType, int limitNumber)
        : BuffBase(parameter, durationType, limitNumber) {}
    BuffType type() const override { return BuffType::Haste; }
};

}  // namespace Buff::Derived

namespace Buff::DeBuff {

class StunDeBuff : public Basic::BuffBase<StunDeBuff> {
public:
    StunDeBuff(float parameter, DurationType durationType, float durationTime)
        : BuffBase(parameter, durationType, durationTime) {}
    BuffType type() const override { return BuffType::Stun; }
    BuffActiveType ActiveType() const override { return BuffActiveType::Active; }
};

}  // namespace Buff::DeBuff

class AtkSpeedBuff : public Buff::Basic::BuffBase<AtkSpeedBuff> {
public:
    AtkSpeedBuff(float parameter, DurationType durationType, float durationTime)
        : BuffBase(parameter, durationType, durationTime) {}
    BuffType type() const override { return BuffType::AtkSpeed; }
};
