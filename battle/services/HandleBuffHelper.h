#pragma once
// [SECTION] Buff hooks of the battle core
// The three calls the battle core makes into the buff engine. They forward to the buff service (the
// seam IBuffService); with none installed its bodies are the behaviour with no buff at work: AddBuff
// appends, UpdateBuffs does nothing, and HandleBuff only marks a skill hit as critical (the flag alone;
// the value is unchanged).

#include <memory>

#include "battle/services/IBuffService.h"
#include "engine/core/Services.h"

class HandleBuffHelper {
public:
    static void AddBuff(BuffList& buffs, BuffBaseEntity* origin, std::shared_ptr<BuffBase> buff) {
        Service().AddBuff(buffs, origin, std::move(buff));
    }
    static void UpdateBuffs(BuffList& buffs) { Service().UpdateBuffs(buffs); }
    static DamageResult HandleBuff(const AttackInfo& attackInfo, DamageResult result) {
        return Service().HandleBuff(attackInfo, result);
    }
    static IBuffService& Service() { return engine::Services::Get<IBuffService>(); }
};
