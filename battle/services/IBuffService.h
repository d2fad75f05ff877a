#pragma once
// [SECTION] Buff engine service
// What HandleBuffHelper forwards to: a seam the buff engine fills. The bodies here are the behaviour with no buff at work: AddBuff
// appends, UpdateBuffs does nothing, HandleBuff only marks a skill hit as critical (the flag alone).

#include <memory>

#include "battle/combat/AttackInfo.h"
#include "battle/combat/DamageResult.h"
#include "battle/services/BuffBase.h"
#include "battle/services/BuffBaseEntity.h"

class IBuffService {
public:
    static constexpr const char* kSeamName = "battle.BuffService";
    virtual ~IBuffService() = default;
    virtual void AddBuff(BuffList& buffs, BuffBaseEntity* origin, std::shared_ptr<BuffBase> buff) {
        (void)origin;
        if (buff) buffs.push_back(std::move(buff));
    }
    virtual void UpdateBuffs(BuffList& /*buffs*/) {}
    // Both units of the record may be gone; a service must resolve them and skip what is missing.
    virtual DamageResult HandleBuff(const AttackInfo& attackInfo, DamageResult result) {
        if (attackInfo.attackType == AttackType::Skill) result.isCritical = true;
        return result;
    }
};
