#pragma once
// [SECTION] Buff engine seam
// What HandleBuffHelper forwards to; the skills layer's buff engine is installed by the composition
// root. The bodies here are the behaviour with no buff engine: AddBuff appends, HandleBuff only marks a
// skill hit as critical (the flag alone). The per-frame update of a list needs no engine: it is the
// buffs' own lifetime rule (UpdateBuffList).

#include <memory>

#include "battle/combat/AttackInfo.h"
#include "battle/combat/DamageResult.h"
#include "battle/services/BuffBase.h"
#include "battle/services/BuffBaseEntity.h"

class HeroBase;

class IBuffService {
public:
    static constexpr const char* kSeamName = "battle.BuffService";
    virtual ~IBuffService() = default;

    // The entry for skills: attaches the entity of the buff's kind to the unit and starts the buff.
    // The unit is valid for this call only.
    virtual void AddBuff(HeroBase* /*unit*/, std::shared_ptr<BuffBase> /*buff*/) {}
    // The list rule, after the unit bound `origin` to itself.
    virtual void AddBuff(BuffList& buffs, BuffBaseEntity* origin, std::shared_ptr<BuffBase> buff) {
        (void)origin;
        if (buff) buffs.push_back(std::move(buff));
    }
    // Both units of the record may be gone; a service must resolve them and skip what is missing.
    virtual DamageResult HandleBuff(const AttackInfo& attackInfo, DamageResult result) {
        if (attackInfo.attackType == AttackType::Skill) result.isCritical = true;
        return result;
    }
};
